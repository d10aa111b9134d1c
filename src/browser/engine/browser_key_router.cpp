/*
 * Routes browser shortcut keys and Ctrl+wheel turns on a QWebEngineView's engine widget to zoom,
 * find bar, printer and navigation actions. The router watches the view itself only to notice a
 * new engine widget, the view's focus proxy, and install itself on it. Key presses are mapped
 * through browserKeyFor; an event stops here only when an action ran, otherwise the page gets it.
 * The page's load signals keep m_loading so that Escape can stop a load.
 */
#include "browser/engine/browser_key_router.h"

#include <QKeyEvent>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <QWheelEvent>

#include "browser/engine/browser_keys.h"
#include "browser/engine/browser_profile.h"
#include "browser/engine/engine_edge.h"
#include "browser/engine/find_bar.h"
#include "browser/engine/page_printer.h"
#include "browser/engine/page_zoom.h"
#include "browser/engine/zoom_store.h"

namespace browser {

// The router is a child of the view; zoom, find bar and printer are held by reference and must
// live as long as it does.
BrowserKeyRouter::BrowserKeyRouter(QWebEngineView* view, PageZoom& zoom, FindBar& findBar,
                                   PagePrinter& printer)
    : QObject(view), m_view(view), m_zoom(zoom), m_findBar(findBar), m_printer(printer) {
    connect(view->page(), &QWebEnginePage::loadStarted, this, [this] { m_loading = true; });
    connect(view->page(), &QWebEnginePage::loadFinished, this, [this] { m_loading = false; });
    // The engine's widget comes (and comes anew after a renderer's end) as a child of the view.
    view->installEventFilter(this);
    watchEngineWidget();
}

void BrowserKeyRouter::watchEngineWidget() {
    // Runs again on every ChildAdded and ChildPolished; Qt keeps one entry per filter on an
    // object, so repeats do not double the events.
    if (QWidget* engineWidget = m_view->focusProxy()) engineWidget->installEventFilter(this);
}

bool BrowserKeyRouter::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_view) {
        if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildPolished) {
            watchEngineWidget();
        }
        // Events on the view itself always pass on.
        return false;
    }
    // An earlier engine widget that still carries the filter is ignored; only the current focus
    // proxy is handled.
    if (watched != m_view->focusProxy()) return false;
    switch (event->type()) {
        case QEvent::KeyPress:
            return catchAtEngineEdge("a browser key",
                                     [&] { return handleKey(*static_cast<QKeyEvent*>(event)); });
        case QEvent::Wheel:
            return catchAtEngineEdge(
                "a browser wheel", [&] { return handleWheel(*static_cast<QWheelEvent*>(event)); });
        default:
            return false;
    }
}

bool BrowserKeyRouter::handleKey(const QKeyEvent& key) {
    // Keys without a mapping go to the page unchanged.
    const std::optional<BrowserKey> action = browserKeyFor(key.key(), key.modifiers());
    if (!action) return false;
    switch (*action) {
        case BrowserKey::ZoomIn:
            m_zoom.zoomIn();
            break;
        case BrowserKey::ZoomOut:
            m_zoom.zoomOut();
            break;
        case BrowserKey::ZoomReset:
            m_zoom.reset();
            break;
        case BrowserKey::Find:
            m_findBar.open();
            break;
        case BrowserKey::FindNext:
        case BrowserKey::FindPrevious:
            // F3 with the bar closed opens it on the last search, as Ctrl+F does.
            if (m_findBar.isHidden()) {
                m_findBar.open();
            } else if (*action == BrowserKey::FindNext) {
                m_findBar.findNext();
            } else {
                m_findBar.findPrevious();
            }
            break;
        case BrowserKey::Back:
            m_view->back();
            break;
        case BrowserKey::Forward:
            m_view->forward();
            break;
        case BrowserKey::Reload:
            m_view->reload();
            break;
        case BrowserKey::ReloadBypassingCache:
            m_view->page()->triggerAction(QWebEnginePage::ReloadAndBypassCache);
            break;
        case BrowserKey::Stop:
            // The find bar's Escape first; otherwise Escape stops a loading page, and is the
            // page's own when nothing loads.
            if (m_findBar.isVisible()) {
                m_findBar.close();
            } else if (m_loading) {
                m_view->stop();
            } else {
                // Nothing to close or stop: the page receives Escape.
                return false;
            }
            break;
        case BrowserKey::Print:
            m_printer.askAndPrint();
            break;
    }
    // Every other mapped action consumes the key.
    return true;
}

bool BrowserKeyRouter::handleWheel(const QWheelEvent& wheel) {
    // Without Ctrl the wheel scrolls the page; with it, the vertical angle delta, 120 for one
    // usual notch, goes to the zoom.
    if (!wheel.modifiers().testFlag(Qt::ControlModifier)) return false;
    m_zoom.turn(wheel.angleDelta().y());
    return true;
}

ZoomStore& profileZoomStore() {
    // A function-local static: one store per process, made on the first call at zoom.json in the
    // shared profile's persistent storage path.
    static ZoomStore store(sharedProfile()->persistentStoragePath() + QStringLiteral("/zoom.json"));
    return store;
}

void addBrowserKeys(QWebEngineView* view) {
    // Built before the router, which takes references to all three.
    auto* zoom = new PageZoom(view, profileZoomStore());
    auto* findBar = new FindBar(view);
    auto* printer = new PagePrinter(view);
    new BrowserKeyRouter(view, *zoom, *findBar, *printer);
}

}  // namespace browser
