/*
 * Bridges a Qt widget to a registered window handle. translate turns the widget's events into WM_*
 * messages through sendMessage, and notify turns those messages into ControlNotifications calls.
 * Mouse and key messages are sent while an EventModifiers object holds the event's modifiers, so
 * notify can read Alt, and every key modifier, from EventModifiers::current. Click detection is
 * left to m_clicks, which is fed by the down, up and double-click messages.
 */
#include "forms/window_bridge.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "forms/input_translation.h"
#include "forms/leave_tracking.h"
#include "forms/window_widgets.h"

namespace forms {
namespace {

// Any type other than the three button events maps to WM_MOUSEMOVE; a button other than left,
// right or middle gives 0.
UINT mouseMessageOf(const QMouseEvent& mouse) {
    switch (mouse.type()) {
        case QEvent::MouseButtonPress:
            return buttonDownMessage(mouse.button());
        case QEvent::MouseButtonRelease:
            return buttonUpMessage(mouse.button());
        case QEvent::MouseButtonDblClick:
            return buttonDoubleClickMessage(mouse.button());
        default:
            return WM_MOUSEMOVE;
    }
}

// The held keys as a key notification reports them: those of the event, except that the event
// of a modifier key already carries that key's new state (so on X11), while the notification
// gives its state before the event, up when pressed and held when released.
Qt::KeyboardModifiers modifiersBeforeKey(const QKeyEvent& key) {
    // e.g. pressing Shift alone arrives with ShiftModifier set; clearing it makes onKeyDown report
    // shift bits 0, and releasing Shift sets it again so onKeyUp reports 1.
    Qt::KeyboardModifier own = Qt::NoModifier;
    switch (key.key()) {
        case Qt::Key_Shift:
            own = Qt::ShiftModifier;
            break;
        case Qt::Key_Control:
            own = Qt::ControlModifier;
            break;
        case Qt::Key_Alt:
            own = Qt::AltModifier;
            break;
        default:
            return key.modifiers();
    }
    Qt::KeyboardModifiers held = key.modifiers();
    held.setFlag(own, key.type() == QEvent::KeyRelease);
    return held;
}

}  // namespace

void sendMouseMessage(HWND window, const QMouseEvent& mouse) {
    // A press from which Qt also made a double-click event is dropped, so the second press reaches
    // the window only as the WM_*DBLCLK message.
    if (mouse.type() == QEvent::MouseButtonPress &&
        (mouse.flags() & Qt::MouseEventCreatedDoubleClick)) {
        return;
    }
    const UINT message = mouseMessageOf(mouse);
    if (message == 0) return;
    const QPoint at = mouse.position().toPoint();
    // Held across sendMessage so notify can take Alt, which the key state lacks.
    const EventModifiers modifiers(mouse.modifiers());
    sendMessage(window, message, mouseKeyState(mouse.buttons(), mouse.modifiers()),
                makeMouseLParam(at.x(), at.y()));
}

WindowBridge::WindowBridge(QWidget& widget, WindowTarget& target)
    : m_widget(widget), m_handle(registerWindow(&target)) {
    // The destructor undoes these steps in reverse, detaching the widget before unregistering.
    attachWidget(m_handle, &m_widget);
}

WindowBridge::~WindowBridge() {
    detachWidget(m_handle);
    unregisterWindow(m_handle);
}

bool WindowBridge::contains(const QPoint& at) const {
    // With no region every point of the widget rectangle counts; with one, a point must lie in
    // both.
    return m_widget.rect().contains(at) && (!m_region || m_region->contains(at));
}

bool WindowBridge::translate(QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // Accepted and reported handled so the event does not travel on to the parent widget.
            mouse->accept();
            sendMouseMessage(m_handle, *mouse);
            return true;
        }
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            auto* key = static_cast<QKeyEvent*>(event);
            const int vk = virtualKeyFromQtKey(key->key());
            if (vk != 0) {
                const EventModifiers modifiers(modifiersBeforeKey(*key));
                sendMessage(m_handle, event->type() == QEvent::KeyPress ? WM_KEYDOWN : WM_KEYUP,
                            static_cast<WPARAM>(vk), 0);
            }
            // Tab keeps moving the focus; every other key is the control's.
            if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return false;
            key->accept();
            return true;
        }
        case QEvent::FocusIn:
            sendMessage(m_handle, WM_SETFOCUS, 0, 0);
            // Focus, size, show and leave events return false so Qt's own handling still runs
            // after the message.
            return false;
        case QEvent::FocusOut:
            sendMessage(m_handle, WM_KILLFOCUS, 0, 0);
            return false;
        case QEvent::Resize:
            // e.g. a size of 200 by 100 packs as 0x006400C8.
            sendMessage(m_handle, WM_SIZE, 0, makeSizeLParam(m_widget.width(), m_widget.height()));
            return false;
        case QEvent::Show:
            sendMessage(m_handle, WM_SHOWWINDOW, 1, 0);
            return false;
        case QEvent::Hide:
            sendMessage(m_handle, WM_SHOWWINDOW, 0, 0);
            return false;
        case QEvent::Leave:
            // Consumes a pending leave request, if there is one, which sends WM_MOUSELEAVE back to
            // this window.
            notifyPointerLeft(m_handle);
            return false;
        default:
            return false;
    }
}

LRESULT WindowBridge::notify(ControlNotifications& n, UINT message, WPARAM wParam, LPARAM lParam) {
    const bool alt = EventModifiers::current() & Qt::AltModifier;
    auto mouseArgs = [&](short& modifiers, float& x, float& y) {
        modifiers = shiftBitsFromKeyState(wParam, alt);
        x = static_cast<float>(mouseX(lParam));
        y = static_cast<float>(mouseY(lParam));
    };
    // For WM_MOUSEMOVE this bit is replaced by the held buttons taken from the key state.
    short button = buttonOfMessage(message);
    short modifiers = 0;
    float x = 0;
    float y = 0;
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_RBUTTONDBLCLK:  // only the left button double-clicks; others press again
        case WM_MBUTTONDBLCLK:
            mouseArgs(modifiers, x, y);
            m_clicks.buttonDown(button);
            n.onMouseDown(button, modifiers, x, y);
            return 0;
        case WM_LBUTTONDBLCLK:
            // No onMouseDown comes before onDblClick, and no mouse arguments are decoded.
            m_clicks.doubleClick();
            n.onDblClick();
            return 0;
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
        case WM_MBUTTONUP: {
            mouseArgs(modifiers, x, y);
            const bool over = contains(QPoint(mouseX(lParam), mouseY(lParam)));
            const short released = button;
            n.onMouseUp(button, modifiers, x, y);
            // onMouseUp always runs; m_clicks then decides from the button and whether the release
            // was over the widget if onClick follows.
            if (m_clicks.buttonUp(released, over)) n.onClick();
            return 0;
        }
        case WM_MOUSEMOVE:
            mouseArgs(modifiers, x, y);
            button = buttonBitsFromKeyState(wParam);
            n.onMouseMove(button, modifiers, x, y);
            return 0;
        case WM_KEYDOWN:
        case WM_KEYUP: {
            // wParam holds the code from translate, e.g. 13 for Return; key messages carry no
            // modifiers, so every modifier comes from EventModifiers.
            short key = static_cast<short>(wParam);
            modifiers = shiftBitsFromModifiers(EventModifiers::current());
            if (message == WM_KEYDOWN) {
                n.onKeyDown(key, modifiers);
            } else {
                n.onKeyUp(key, modifiers);
            }
            return 0;
        }
        case WM_SETFOCUS:
            n.onGotFocus();
            return 0;
        case WM_KILLFOCUS:
            n.onLostFocus();
            return 0;
        case WM_SIZE:
            n.onResize();
            return 0;
        case WM_SHOWWINDOW:
            // A hide (wParam 0) gives no notification.
            if (wParam) n.onShow();
            return 0;
        default:
            return 0;
    }
}

}  // namespace forms
