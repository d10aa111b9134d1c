#pragma once
// Conversions between Qt's input vocabulary and the message vocabulary: mouse key-state
// flags, button and shift bits of the notifications, virtual-key codes.
#include <Qt>

#include "forms/message_types.h"

namespace forms {

// wParam of a mouse message: MK_* flags of the buttons held and of Shift and Ctrl.
WPARAM mouseKeyState(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);

// Notification button bits (1 left, 2 right, 4 middle) of the buttons named in a key state.
short buttonBitsFromKeyState(WPARAM keyState);
// Notification shift bits (1 shift, 2 ctrl, 4 alt) from a key state; alt is not part of a
// key state and is taken from `alt`.
short shiftBitsFromKeyState(WPARAM keyState, bool alt);
short shiftBitsFromModifiers(Qt::KeyboardModifiers modifiers);

// The down, up and double-click messages of one button; 0 for other buttons.
UINT buttonDownMessage(Qt::MouseButton button);
UINT buttonUpMessage(Qt::MouseButton button);
UINT buttonDoubleClickMessage(Qt::MouseButton button);
// Button bit (1, 2, 4) of a button message; 0 for any other message.
short buttonOfMessage(UINT message);

// The modifiers of the input event whose message is being sent, for as long as an object of
// this class lives. A mouse message's key state carries Shift and Ctrl but not Alt: the
// notifications take Alt from here; a key message carries none, its notifications take all of
// them from here. Outside such a delivery there are none.
class EventModifiers {
  public:
    explicit EventModifiers(Qt::KeyboardModifiers modifiers);
    ~EventModifiers();
    EventModifiers(const EventModifiers&) = delete;
    EventModifiers& operator=(const EventModifiers&) = delete;

    static Qt::KeyboardModifiers current();

  private:
    Qt::KeyboardModifiers m_previous;
};

// The virtual-key code of a Qt key; 0 when the key has none.
int virtualKeyFromQtKey(int qtKey);

}  // namespace forms
