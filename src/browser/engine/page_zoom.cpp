/*
 * Zooms a view's page in steps, stores each new level under the page's host, and shows the level
 * over the page for a moment. Keys, the wheel and reset all go through change(), which sets the
 * factor, stores it and shows the overlay. loadingChanged and urlChanged put the stored level of
 * the new host back through applyStoredLevel(). The overlay is a label on the view, hidden again
 * by a single-shot timer.
 */
#include "browser/engine/page_zoom.h"

#include <QLabel>
#include <QTimer>
#include <QWebEngineLoadingInfo>
#include <QWebEngineView>
#include <chrono>
#include <cmath>

#include "browser/engine/engine_edge.h"
#include "browser/engine/zoom_levels.h"
#include "browser/engine/zoom_store.h"

namespace browser {
namespace {

// How long the level stays over the page after a change.
constexpr std::chrono::milliseconds kOverlayTime{1500};
// The overlay's distance from the top of the view, in pixels.
constexpr int kOverlayTop = 12;

}  // namespace

PageZoom::PageZoom(QWebEngineView* view, ZoomStore& store)
    : QObject(view),
      m_view(view),
      m_store(store),
      m_overlay(new QLabel(view)),
      m_hide(new QTimer(this)) {
    m_overlay->setObjectName(QStringLiteral("zoomLevel"));
    m_overlay->setAlignment(Qt::AlignCenter);
    m_overlay->setStyleSheet(QStringLiteral(
        "QLabel { background: rgba(40, 40, 40, 220); color: white; border-radius: 6px;"
        " padding: 6px 14px; font-size: 16px; }"));
    // The overlay lets the mouse through to the page beneath it.
    m_overlay->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_overlay->hide();
    // Single-shot and restarted on each change, so rapid steps keep the overlay up until 1.5 s
    // after the last one.
    m_hide->setSingleShot(true);
    m_hide->setInterval(kOverlayTime);
    connect(m_hide, &QTimer::timeout, m_overlay, &QWidget::hide);
    // The engine starts every new document at its own level: the site's level goes back on as
    // soon as the page commits, and again when it has loaded in case the engine reset it.
    connect(view->page(), &QWebEnginePage::loadingChanged, this,
            guardedEngineCallback("a page's zoom", [this](const QWebEngineLoadingInfo& info) {
                // A failed load keeps the level it had.
                if (info.status() != QWebEngineLoadingInfo::LoadFailedStatus) applyStoredLevel();
            }));
    connect(view->page(), &QWebEnginePage::urlChanged, this,
            guardedEngineCallback("a page's zoom", [this](const QUrl&) { applyStoredLevel(); }));
}

void PageZoom::zoomIn() { change(zoomedIn(m_view->zoomFactor())); }

void PageZoom::zoomOut() { change(zoomedOut(m_view->zoomFactor())); }

void PageZoom::reset() { change(kDefaultZoom); }

void PageZoom::turn(int delta) {
    // Each notch that wheelNotches yields for this delta and m_pendingWheel is one zoom step, in
    // the direction of its sign.
    for (int notches = wheelNotches(m_pendingWheel, delta); notches != 0;) {
        if (notches > 0) {
            zoomIn();
            --notches;
        } else {
            zoomOut();
            ++notches;
        }
    }
}

void PageZoom::change(double level) {
    m_view->setZoomFactor(level);
    m_store.setLevel(m_view->url().host(), level);
    showLevel(level);
}

void PageZoom::applyStoredLevel() {
    const double level = m_store.level(m_view->url().host());
    // The tolerance skips setting a factor that already matches, such as 1.25 against 1.2500001.
    if (std::abs(m_view->zoomFactor() - level) > 1e-3) m_view->setZoomFactor(level);
}

void PageZoom::showLevel(double level) {
    // A level of 1.25 reads "125%", and 0.9 reads "90%".
    m_overlay->setText(QStringLiteral("%1%").arg(std::lround(level * 100)));
    m_overlay->adjustSize();
    // Centred across the view: in a view 800 wide, an overlay 100 wide sits at x 350, y 12.
    m_overlay->move((m_view->width() - m_overlay->width()) / 2, kOverlayTop);
    m_overlay->raise();
    m_overlay->show();
    m_hide->start();
}

}  // namespace browser
