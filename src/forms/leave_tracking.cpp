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

void ForgetRequest(HWND window);

std::unordered_set<HWND>& pending() {
    static std::unordered_set<HWND> requests;
    // A window destroyed while its request waits takes the request with it.
    static const bool listening = (AddWindowGoneListener(&ForgetRequest), true);
    (void)listening;
    return requests;
}

void ForgetRequest(HWND window) { pending().erase(window); }

// Whether the pointer is over the window's visible part. Qt's enter/leave bookkeeping
// already honours the widget mask (the window region).
bool PointerOver(HWND window) {
    const QWidget* widget = WidgetFromHandle(window);
    return widget && widget->isVisible() && widget->underMouse();
}

}  // namespace

bool TrackMouseLeave(HWND window) {
    if (!IsWindow(window)) return false;
    pending().insert(window);
    if (!PointerOver(window)) {
        if (QCoreApplication* app = QCoreApplication::instance()) {
            QMetaObject::invokeMethod(
                app,
                [window]() {
                    CatchAtEventEdge("NotifyPointerLeft", [window] {
                        NotifyPointerLeft(window);
                        return true;
                    });
                },
                Qt::QueuedConnection);
        }
    }
    return true;
}

bool LeaveRequestPending(HWND window) { return pending().count(window) != 0; }

void NotifyPointerLeft(HWND window) {
    if (pending().erase(window) == 0) return;
    if (IsWindow(window)) SendMessage(window, WM_MOUSELEAVE, 0, 0);
}

}  // namespace forms
