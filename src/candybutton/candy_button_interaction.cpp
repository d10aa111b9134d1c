// How CandyButton answers the host's mouse, keyboard, focus, size and show notifications:
// the flags it changes, the look it paints and the events it raises around the paint.
#include "candybutton/candy_button.h"

namespace candy {
namespace {

constexpr short kEnterKey = 13;
constexpr short kLeftButton = 1;

// Raises a mouse event with the reported values; what the handler leaves goes back into them.
template <typename Raise>
void raiseMouseEvent(Raise raise, short& button, short& modifiers, float& x, float& y) {
    MouseEventArgs event{button, modifiers, x, y};
    raise(event);
    button = event.button;
    modifiers = event.modifiers;
    x = event.x;
    y = event.y;
}

}  // namespace

void CandyButton::onShow() { paint(StateNormal); }

void CandyButton::onResize() { reshape(); }

void CandyButton::onMouseDown(short& button, short& modifiers, float& x, float& y) {
    m_focusLook = true;
    paint(StatePressed);
    raiseMouseEvent([this](MouseEventArgs& e) { m_host.mouseDown(e); }, button, modifiers, x, y);
}

void CandyButton::onMouseUp(short& button, short& modifiers, float& x, float& y) {
    if (!m_checked) {
        if (m_hovering) {
            paint(StateHover);
        } else if (m_focusLook) {
            paint(StateFocused);
        }
    }
    raiseMouseEvent([this](MouseEventArgs& e) { m_host.mouseUp(e); }, button, modifiers, x, y);
}

void CandyButton::onMouseMove(short& button, short& modifiers, float& x, float& y) {
    raiseMouseEvent([this](MouseEventArgs& e) { m_host.mouseMove(e); }, button, modifiers, x, y);
    // Whatever the handler left in the arguments decides. The bounds are inclusive.
    const bool outside = x < 0 || x > m_host.scaleWidth() || y < 0 || y > m_host.scaleHeight();
    if (outside && button == kLeftButton) {
        m_hovering = false;
        paint(StateNormal);
    }
}

void CandyButton::onClick() { m_host.clicked(); }

void CandyButton::onDblClick() {
    paint(StatePressed);
    m_host.doubleClicked();
}

// The Enter key acts as a left press and release at (0, 0); it never raises clicked().
void CandyButton::onKeyDown(short& key, short& modifiers) {
    (void)modifiers;
    if (m_keyboardRule != KeyboardRule::Designed || key != kEnterKey) return;
    short button = kLeftButton;
    short noModifiers = 0;
    float x = 0;
    float y = 0;
    onMouseDown(button, noModifiers, x, y);
}

void CandyButton::onKeyUp(short& key, short& modifiers) {
    (void)modifiers;
    if (m_keyboardRule != KeyboardRule::Designed || key != kEnterKey) return;
    short button = kLeftButton;
    short noModifiers = 0;
    float x = 0;
    float y = 0;
    onMouseUp(button, noModifiers, x, y);
}

ButtonState CandyButton::restingState() const {
    if (m_hovering) return StateHover;
    return m_focusLook ? StateFocused : StateNormal;
}

void CandyButton::showDown(bool down) {
    const ButtonState look = down ? StatePressed : restingState();
    // A checked button looks checked whatever it is told.
    if (m_lastPaintState == (m_checked ? StateChecked : look)) return;
    paint(look);
}

void CandyButton::onGotFocus() {
    m_focusLook = true;
    if (!m_checked && !m_hovering) paint(StateFocused);
}

void CandyButton::onLostFocus() {
    m_focusLook = false;
    if (!m_checked) paint(StateNormal);
}

}  // namespace candy
