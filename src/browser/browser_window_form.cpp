#include "browser/browser_window_form.h"

#include <QEvent>

#include "browser/browser_window_design.h"
#include "browser/engine_loader.h"
#include "browser/engine_warming.h"
#include "forms/event_edge.h"
#include "forms/twips.h"

namespace browser {

using forms::twipsToPixels;

BrowserWindow::Window::Window() : forms::Form(browserWindowDesign()) {
    EngineWarming::instance().windowBuilt();
    if (const CreateBrowserViewFunction factory = browserViewFactory()) {
        m_browserView = factory(this, &forms::logEscapedException);
        m_view = m_browserView->widget();
        m_view->setGeometry(twipsToPixels(kWebBrowserLeft), twipsToPixels(kWebBrowserTop),
                            twipsToPixels(kWebBrowserWidth), twipsToPixels(kWebBrowserHeight));
    }
    QObject::connect(this, &forms::Form::loaded, this,
                     forms::guardedCallback("the browser window's load", [this] { onLoad(); }));
    QObject::connect(this, &forms::Form::resized, this,
                     forms::guardedCallback("the browser window's resize", [this] { onResize(); }));
}

void BrowserWindow::Window::onLoad() {
    forms::animateWindow(handle(), 300, forms::AW_CENTER);
    refresh();
}

void BrowserWindow::Window::onResize() {
    if (!m_view) return;
    // Height first, then width, each from the window's outer size.
    m_view->resize(m_view->width(), twipsToPixels(outerHeight()));
    m_view->resize(twipsToPixels(outerWidth()), m_view->height());
}

// The window's frame becomes known only once the window manager has framed the window; that
// changes the outer size without resizing the client area (so without a resized()), and Qt has no
// event for it. The component is brought up to the outer size at the events that follow it.
bool BrowserWindow::Window::event(QEvent* event) {
    const bool handled = forms::Form::event(event);
    switch (event->type()) {
        case QEvent::Move:
        case QEvent::Show:
        case QEvent::WindowActivate:
        case QEvent::UpdateRequest:
            forms::catchAtEventEdge("the browser window's frame", [this] {
                followFrame();
                return true;
            });
            break;
        default:
            break;
    }
    return handled;
}

void BrowserWindow::Window::followFrame() {
    if (!m_view) return;
    const QSize outer(twipsToPixels(outerWidth()), twipsToPixels(outerHeight()));
    if (m_view->size() != outer) onResize();
}

}  // namespace browser
