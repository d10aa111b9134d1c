#include "forms/leave_tracking.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QWidget>
#include <unordered_set>

#include "forms/event_edge.h"
#include "forms/window_registry.h"
#include "forms/window_widgets.h"

namespace forms {
namespace {

void forgetRequest(HWND window);

std::unordered_set<HWND>& pending() {
    static std::unordered_set<HWND> requests;
    // A window destroyed while its request waits takes the request with it.
    static const bool kListening = (addWindowGoneListener(&forgetRequest), true);
    (void)kListening;
    return requests;
}

void forgetRequest(HWND window) { pending().erase(window); }

// Whether the pointer is over the window's visible part. Qt's enter/leave bookkeeping
// already honours the widget mask (the window region).
bool pointerOver(HWND window) {
    const QWidget* widget = widgetFromHandle(window);
    return widget && widget->isVisible() && widget->underMouse();
}

}  // namespace

bool trackMouseLeave(HWND window) {
    if (!isWindow(window)) return false;
    pending().insert(window);
    if (!pointerOver(window)) {
        if (QCoreApplication* app = QCoreApplication::instance()) {
            QMetaObject::invokeMethod(
                app,
                [window]() {
                    catchAtEventEdge("NotifyPointerLeft", [window] {
                        notifyPointerLeft(window);
                        return true;
                    });
                },
                Qt::QueuedConnection);
        }
    }
    return true;
}

bool leaveRequestPending(HWND window) { return pending().count(window) != 0; }

void notifyPointerLeft(HWND window) {
    if (pending().erase(window) == 0) return;
    if (isWindow(window)) sendMessage(window, WM_MOUSELEAVE, 0, 0);
}

}  // namespace forms
