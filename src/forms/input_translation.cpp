/*
 * Translates between Qt input and the message vocabulary in both directions. Qt buttons and
 * modifiers become MK_* key states and WM_* button messages, and those messages and key states
 * become the 1/2/4 button and shift bits of the notifications. A file-scope modifier value carries
 * the keys of the event being delivered, including Alt, which no key state holds. That value is
 * set for as long as an EventModifiers object lives, and nested objects stack because each one
 * restores what it replaced.
 */
#include "forms/input_translation.h"

namespace forms {
namespace {

// Input events are delivered on the GUI thread only.
Qt::KeyboardModifiers deliveredModifiers = Qt::NoModifier;

}  // namespace

// Saves the value in force, so a message sent during another delivery gives back the outer event's
// modifiers when this object ends.
EventModifiers::EventModifiers(Qt::KeyboardModifiers modifiers) : m_previous(deliveredModifiers) {
    deliveredModifiers = modifiers;
}

// Objects must end in the reverse order of their creation, which scoped locals give; otherwise an
// older value would come back.
EventModifiers::~EventModifiers() { deliveredModifiers = m_previous; }

// Outside any live EventModifiers this is Qt::NoModifier, the starting value.
Qt::KeyboardModifiers EventModifiers::current() { return deliveredModifiers; }

// Alt has no MK_* flag and is dropped; e.g. the left button held with Ctrl gives
// MK_LBUTTON|MK_CONTROL = 0x0009.
WPARAM mouseKeyState(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    WPARAM state = 0;
    if (buttons & Qt::LeftButton) state |= MK_LBUTTON;
    if (buttons & Qt::RightButton) state |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton) state |= MK_MBUTTON;
    if (modifiers & Qt::ShiftModifier) state |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier) state |= MK_CONTROL;
    return state;
}

// e.g. MK_LBUTTON|MK_MBUTTON (0x0011) gives 1|4 = 5; the Shift and Ctrl flags are ignored.
short buttonBitsFromKeyState(WPARAM keyState) {
    short bits = 0;
    if (keyState & MK_LBUTTON) bits |= 1;
    if (keyState & MK_RBUTTON) bits |= 2;
    if (keyState & MK_MBUTTON) bits |= 4;
    return bits;
}

// e.g. MK_SHIFT|MK_CONTROL with alt true gives 1|2|4 = 7.
short shiftBitsFromKeyState(WPARAM keyState, bool alt) {
    short bits = 0;
    if (keyState & MK_SHIFT) bits |= 1;
    if (keyState & MK_CONTROL) bits |= 2;
    if (alt) bits |= 4;
    return bits;
}

short shiftBitsFromModifiers(Qt::KeyboardModifiers modifiers) {
    short bits = 0;
    if (modifiers & Qt::ShiftModifier) bits |= 1;
    if (modifiers & Qt::ControlModifier) bits |= 2;
    if (modifiers & Qt::AltModifier) bits |= 4;
    return bits;
}

// Only left, right and middle are mapped; a 0 result tells the caller to send nothing.
UINT buttonDownMessage(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return WM_LBUTTONDOWN;
        case Qt::RightButton:
            return WM_RBUTTONDOWN;
        case Qt::MiddleButton:
            return WM_MBUTTONDOWN;
        default:
            return 0;
    }
}

UINT buttonUpMessage(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return WM_LBUTTONUP;
        case Qt::RightButton:
            return WM_RBUTTONUP;
        case Qt::MiddleButton:
            return WM_MBUTTONUP;
        default:
            return 0;
    }
}

UINT buttonDoubleClickMessage(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return WM_LBUTTONDBLCLK;
        case Qt::RightButton:
            return WM_RBUTTONDBLCLK;
        case Qt::MiddleButton:
            return WM_MBUTTONDBLCLK;
        default:
            return 0;
    }
}

// Reverses the three button*Message functions, reducing each message to its notification bit.
short buttonOfMessage(UINT message) {
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_LBUTTONDBLCLK:
            return 1;
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
        case WM_RBUTTONDBLCLK:
            return 2;
        case WM_MBUTTONDOWN:
        case WM_MBUTTONUP:
        case WM_MBUTTONDBLCLK:
            return 4;
        default:
            return 0;
    }
}

int virtualKeyFromQtKey(int qtKey) {
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) {
        return qtKey;  // letters and digits share their ASCII codes
    }
    // The F-keys are contiguous in both numberings, so an offset maps them: Key_F5 gives 112 + 4 =
    // 116.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 112 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Tab:
        // Shift+Tab reports as the Tab key; the Shift shows in the modifiers instead.
        case Qt::Key_Backtab:
            return 9;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Shift:
            return 16;
        case Qt::Key_Control:
            return 17;
        case Qt::Key_Alt:
            return 18;
        case Qt::Key_Pause:
            return 19;
        case Qt::Key_CapsLock:
            return 20;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Space:
            return 32;
        case Qt::Key_PageUp:
            return 33;
        case Qt::Key_PageDown:
            return 34;
        case Qt::Key_End:
            return 35;
        case Qt::Key_Home:
            return 36;
        case Qt::Key_Left:
            return 37;
        case Qt::Key_Up:
            return 38;
        case Qt::Key_Right:
            return 39;
        case Qt::Key_Down:
            return 40;
        case Qt::Key_Insert:
            return 45;
        case Qt::Key_Delete:
            return 46;
        // The bridge sends no key message for a key that returns 0.
        default:
            return 0;
    }
}

}  // namespace forms
