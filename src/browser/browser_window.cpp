#include "browser/browser_window.h"

#include <stdexcept>

#include "browser/browser_window_form.h"

namespace browser {

BrowserWindow& BrowserWindow::instance() {
    static BrowserWindow form;
    return form;
}

void BrowserWindow::Show() {
    if (!window_) {
        window_ = new Window();
        // A closed window is gone for the actions at once, although Qt deletes it later: the
        // next Show builds a new one instead of showing the dying one again.
        Window* window = window_;
        auto forget = [this, window] {
            if (window_ == window) window_ = nullptr;
        };
        QObject::connect(window_, &forms::Form::Unloaded, forget);
        QObject::connect(window_, &QObject::destroyed, forget);
    }
    window_->Show();
}

void BrowserWindow::setWindowState(forms::WindowState state) {
    if (window_) window_->setWindowState(state);
}

void BrowserWindow::setOuterWidth(int twips) {
    if (!window_) throw forms::InvalidStateError("the browser window is not open");
    window_->setOuterWidth(twips);
}

void BrowserWindow::setOuterHeight(int twips) {
    if (!window_) throw forms::InvalidStateError("the browser window is not open");
    window_->setOuterHeight(twips);
}

void BrowserWindow::Navigate(const QString& address) {
    if (!window_) throw forms::InvalidStateError("the browser window is not open");
    // Without its component the window cannot show the page: a failure, not a silent no-op.
    BrowserView* browser = browserView();
    if (!browser) throw std::runtime_error("the browser component could not be loaded");
    browser->Navigate(address);
}

forms::Form* BrowserWindow::window() const { return window_; }

BrowserView* BrowserWindow::browserView() const {
    return window_ ? window_->browserView() : nullptr;
}

}  // namespace browser
