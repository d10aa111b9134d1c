#include "forms/leave_tracking.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QWidget>
#include <unordered_set>

#include "forms/window_registry.h"
#include "forms/window_widgets.h"

namespace forms {
namespace {

std::unordered_set<HWND>& pending() {
    static std::unordered_set<HWND> requests;
    return requests;
}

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
                app, [window]() { NotifyPointerLeft(window); }, Qt::QueuedConnection);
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
