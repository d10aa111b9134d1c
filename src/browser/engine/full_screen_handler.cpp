#include "browser/engine/full_screen_handler.h"

#include <QVariant>
#include <QWebEngineFullScreenRequest>
#include <QWidget>

namespace browser {
namespace {

// The state to return to, kept on the window itself while it is full screen.
const char kStateBeforeFullScreen[] = "tovrinStateBeforeFullScreen";

}  // namespace

void FollowFullScreen(QWidget* window, QWebEngineFullScreenRequest& request) {
    if (!window) {
        request.reject();
        return;
    }
    request.accept();
    if (request.toggleOn()) {
        if (window->isFullScreen()) return;
        window->setProperty(kStateBeforeFullScreen, static_cast<int>(window->windowState()));
        window->setWindowState(window->windowState() | Qt::WindowFullScreen);
        return;
    }
    const QVariant before = window->property(kStateBeforeFullScreen);
    window->setProperty(kStateBeforeFullScreen, QVariant());
    window->setWindowState(before.isValid() ? Qt::WindowStates(before.toInt())
                                            : window->windowState() & ~Qt::WindowFullScreen);
}

}  // namespace browser
