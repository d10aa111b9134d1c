// How CandyButton answers the host's mouse, keyboard, focus, size and show notifications:
// the flags it changes, the look it paints and the events it raises around the paint.
#include "candybutton/candy_button.h"

namespace candy {
namespace {

constexpr short kEnterKey = 13;
constexpr short kLeftButton = 1;

}  // namespace

void CandyButton::OnShow() { Paint(StateNormal); }

void CandyButton::OnResize() { Reshape(); }

void CandyButton::OnMouseDown(short& button, short& modifiers, float& x, float& y) {
    m_focusLook = true;
    Paint(StatePressed);
    m_host.MouseDown(button, modifiers, x, y);
}

void CandyButton::OnMouseUp(short& button, short& modifiers, float& x, float& y) {
    if (!m_checked) {
        if (m_hovering) {
            Paint(StateHover);
        } else if (m_focusLook) {
            Paint(StateFocused);
        }
    }
    m_host.MouseUp(button, modifiers, x, y);
}

void CandyButton::OnMouseMove(short& button, short& modifiers, float& x, float& y) {
    m_host.MouseMove(button, modifiers, x, y);
    // Whatever the handler left in the arguments decides. The bounds are inclusive.
    const bool outside = x < 0 || x > m_host.ScaleWidth() || y < 0 || y > m_host.ScaleHeight();
    if (outside && button == kLeftButton) {
        m_hovering = false;
        Paint(StateNormal);
    }
}

void CandyButton::OnClick() { m_host.clicked(); }

void CandyButton::OnDblClick() {
    Paint(StatePressed);
    m_host.doubleClicked();
}

// The Enter key acts as a left press and release at (0, 0); it never raises Click.
void CandyButton::OnKeyDown(short& key, short& modifiers) {
    (void)modifiers;
    if (key != kEnterKey) return;
    short button = kLeftButton;
    short noModifiers = 0;
    float x = 0;
    float y = 0;
    OnMouseDown(button, noModifiers, x, y);
}

void CandyButton::OnKeyUp(short& key, short& modifiers) {
    (void)modifiers;
    if (key != kEnterKey) return;
    short button = kLeftButton;
    short noModifiers = 0;
    float x = 0;
    float y = 0;
    OnMouseUp(button, noModifiers, x, y);
}

void CandyButton::OnGotFocus() {
    m_focusLook = true;
    if (!m_checked && !m_hovering) Paint(StateFocused);
}

void CandyButton::OnLostFocus() {
    m_focusLook = false;
    if (!m_checked) Paint(StateNormal);
}

}  // namespace candy
