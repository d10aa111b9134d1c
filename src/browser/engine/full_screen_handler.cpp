#include "browser/engine/full_screen_handler.h"

#include <QShortcut>
#include <QVariant>
#include <QWebEngineFullScreenRequest>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWidget>

#include "browser/engine/engine_edge.h"

namespace browser {
namespace {

// The state to return to, kept on the window itself while it is full screen.
const char kStateBeforeFullScreen[] = "tovrinStateBeforeFullScreen";

}  // namespace

void followFullScreen(QWidget* window, QWebEngineFullScreenRequest& request) {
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

void followFullScreenRequests(QWebEngineView* view) {
    // The page does not end its full screen on Escape by itself; the window has to ask it. The
    // page then sends its own request to leave, which gives the window its state back.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), view);
    escape->setContext(Qt::WindowShortcut);
    escape->setEnabled(false);
    QObject::connect(escape, &QShortcut::activated, view,
                     guardedEngineCallback("leaving full screen", [view] {
                         view->page()->triggerAction(QWebEnginePage::ExitFullScreen);
                     }));
    QObject::connect(view->page(), &QWebEnginePage::fullScreenRequested, view,
                     guardedEngineCallback("a page's full screen",
                                           [view, escape](QWebEngineFullScreenRequest request) {
                                               followFullScreen(view->window(), request);
                                               escape->setEnabled(request.toggleOn() &&
                                                                  view->window() &&
                                                                  view->window()->isFullScreen());
                                           }));
}

}  // namespace browser
