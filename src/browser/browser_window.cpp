#include "browser/browser_window.h"

#include <QElapsedTimer>
#include <stdexcept>

#include "browser/browser_window_form.h"
#include "browser/engine_warming.h"
#include "forms/event_edge.h"

namespace browser {

BrowserWindow& BrowserWindow::instance() {
    static BrowserWindow form;
    return form;
}

void BrowserWindow::show() {
    QElapsedTimer clock;
    clock.start();
    if (!m_window) {
        m_window = new Window();
        qCDebug(lcWarming) << "window built:" << clock.nsecsElapsed() / 1000000.0 << "ms";
        // A closed window is gone for the actions at once, although Qt deletes it later: the
        // next show() builds a new one instead of showing the dying one again.
        Window* window = m_window;
        auto forget = [this, window] {
            if (m_window == window) m_window = nullptr;
        };
        QObject::connect(m_window, &forms::Form::unloaded,
                         forms::guardedCallback("the browser window's unload", forget));
        QObject::connect(m_window, &QObject::destroyed,
                         forms::guardedCallback("the browser window's end", forget));
    }
    m_window->open();
    qCDebug(lcWarming) << "window shown:" << clock.nsecsElapsed() / 1000000.0 << "ms";
}

void BrowserWindow::setWindowState(forms::WindowState state) {
    if (m_window) m_window->setWindowState(state);
}

void BrowserWindow::setOuterWidth(int twips) {
    if (!m_window) throw forms::InvalidStateError("the browser window is not open");
    m_window->setOuterWidth(twips);
}

void BrowserWindow::setOuterHeight(int twips) {
    if (!m_window) throw forms::InvalidStateError("the browser window is not open");
    m_window->setOuterHeight(twips);
}

void BrowserWindow::navigate(const QString& address) {
    if (!m_window) throw forms::InvalidStateError("the browser window is not open");
    // Without its component the window cannot show the page: a failure, not a silent no-op.
    BrowserView* browser = browserView();
    if (!browser) throw std::runtime_error("the browser component could not be loaded");
    browser->navigate(address);
}

forms::Form* BrowserWindow::window() const { return m_window; }

BrowserView* BrowserWindow::browserView() const {
    return m_window ? m_window->browserView() : nullptr;
}

}  // namespace browser
