#include "browser/form2_window.h"

#include <QEvent>

#include "browser/engine_loader.h"
#include "browser/form2_design.h"
#include "forms/twips.h"

namespace browser {

using forms::TwipsToPixels;

Form2::Window::Window() : forms::Form(Form2Design()) {
    if (const CreateWebBrowserFunction factory = WebBrowserFactory()) {
        webBrowser_ = factory(this);
        QWidget* view = webBrowser_->widget();
        view->setGeometry(TwipsToPixels(kWebBrowserLeft), TwipsToPixels(kWebBrowserTop),
                          TwipsToPixels(kWebBrowserWidth), TwipsToPixels(kWebBrowserHeight));
        QObject::connect(view, &QObject::destroyed, this, [this] { webBrowser_ = nullptr; });
    }
    QObject::connect(this, &forms::Form::Load, this, [this] { onLoad(); });
    QObject::connect(this, &forms::Form::Resize, this, [this] { onResize(); });
}

void Form2::Window::onLoad() {
    forms::AnimateWindow(handle(), 300, forms::AW_CENTER);
    Refresh();
}

void Form2::Window::onResize() {
    if (!webBrowser_) return;
    QWidget* view = webBrowser_->widget();
    // Height first, then width, each from the window's outer size.
    view->resize(view->width(), TwipsToPixels(outerHeight()));
    view->resize(TwipsToPixels(outerWidth()), view->height());
}

// The window's frame becomes known only once the window manager has framed the window; that
// changes the outer size without resizing the client area (so without a Resize), and Qt has no
// event for it. The component is brought up to the outer size at the events that follow it.
bool Form2::Window::event(QEvent* event) {
    const bool handled = forms::Form::event(event);
    switch (event->type()) {
        case QEvent::Move:
        case QEvent::Show:
        case QEvent::WindowActivate:
        case QEvent::UpdateRequest:
            followFrame();
            break;
        default:
            break;
    }
    return handled;
}

void Form2::Window::followFrame() {
    if (!webBrowser_) return;
    const QSize outer(TwipsToPixels(outerWidth()), TwipsToPixels(outerHeight()));
    if (webBrowser_->widget()->size() != outer) onResize();
}

}  // namespace browser
