#include "browser/form2.h"

#include <stdexcept>

#include "browser/form2_window.h"

namespace browser {

Form2& Form2::instance() {
    static Form2 form;
    return form;
}

void Form2::Show() {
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

void Form2::setWindowState(forms::WindowState state) {
    if (window_) window_->setWindowState(state);
}

void Form2::setOuterWidth(int twips) {
    if (!window_) throw forms::InvalidStateError("the browser window is not open");
    window_->setOuterWidth(twips);
}

void Form2::setOuterHeight(int twips) {
    if (!window_) throw forms::InvalidStateError("the browser window is not open");
    window_->setOuterHeight(twips);
}

void Form2::Navigate(const QString& address) {
    if (!window_) throw forms::InvalidStateError("the browser window is not open");
    // Without its component the window cannot show the page: a failure, not a silent no-op.
    WebBrowser* browser = WebBrowser1();
    if (!browser) throw std::runtime_error("the browser component could not be loaded");
    browser->Navigate(address);
}

forms::Form* Form2::window() const { return window_; }

WebBrowser* Form2::WebBrowser1() const { return window_ ? window_->webBrowser() : nullptr; }

}  // namespace browser
