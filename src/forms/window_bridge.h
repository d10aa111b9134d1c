#pragma once
// WindowBridge: gives a Qt widget a window handle and a window procedure. Qt's input, focus,
// size and visibility events become messages sent to the handle; the messages that reach the
// end of the procedure chain become the classic control notifications (ControlNotifications),
// with the click rule of a control: a left press and release over the window region clicks.
//
// forms::Control is built on it, and so is any other widget that wants to be a window with a
// procedure others can intercept.
#include <QRegion>
#include <optional>

#include "forms/click_rule.h"
#include "forms/message_types.h"
#include "forms/window_registry.h"

class QEvent;
class QMouseEvent;
class QWidget;

namespace forms {

// Sends a Qt mouse event to `window` as its mouse message: key state in wParam, position in
// lParam. The press that completes a double-click sends nothing; the double-click event that
// follows reports it.
void sendMouseMessage(HWND window, const QMouseEvent& mouse);

// The notifications of a control. Mouse coordinates are the control's pixels; button bits 1
// left, 2 right, 4 middle; shift bits 1 shift, 2 ctrl, 4 alt; key codes are virtual-key
// numbers. Arguments are passed by reference as the framework hands them on.
class ControlNotifications {
  public:
    virtual ~ControlNotifications() = default;
    virtual void onMouseDown(short& button, short& modifiers, float& x, float& y) = 0;
    virtual void onMouseMove(short& button, short& modifiers, float& x, float& y) = 0;
    virtual void onMouseUp(short& button, short& modifiers, float& x, float& y) = 0;
    virtual void onClick() = 0;
    virtual void onDblClick() = 0;
    virtual void onKeyDown(short& key, short& modifiers) = 0;
    virtual void onKeyUp(short& key, short& modifiers) = 0;
    virtual void onGotFocus() = 0;
    virtual void onLostFocus() = 0;
    virtual void onResize() = 0;
    virtual void onShow() = 0;
};

class WindowBridge {
  public:
    // Registers a window whose messages end at `target` and attaches `widget` to its handle.
    // Both must outlive the bridge.
    WindowBridge(QWidget& widget, WindowTarget& target);
    ~WindowBridge();
    WindowBridge(const WindowBridge&) = delete;
    WindowBridge& operator=(const WindowBridge&) = delete;

    HWND handle() const { return m_handle; }

    // The window region, for the click's hit test; the widget's mask is the caller's.
    void setRegion(std::optional<QRegion> region) { m_region = std::move(region); }
    const std::optional<QRegion>& region() const { return m_region; }
    // Whether a point of the widget lies in its rectangle and its window region.
    bool contains(const QPoint& at) const;

    // Sends the message of a Qt event to the handle. Returns true when the event is taken;
    // false when the widget's own event handling should run as well (focus, size, visibility,
    // Tab and events without a message).
    bool translate(QEvent* event);

    // The default end of the procedure chain: turns a message into a notification.
    LRESULT notify(ControlNotifications& notifications, UINT message, WPARAM wParam, LPARAM lParam);

  private:
    QWidget& m_widget;
    HWND m_handle = 0;
    std::optional<QRegion> m_region;
    ClickRule m_clicks;
};

}  // namespace forms
