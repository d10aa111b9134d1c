#pragma once
// When a control reports onClick(). A left press followed by a left release over the control
// is a click; the second press of a double-click reports onDblClick() instead of onMouseDown(),
// and its release gives onMouseUp() without a second onClick(). Right and middle presses never
// click.
namespace forms {

class ClickRule {
  public:
    static constexpr int kLeftButton = 1;

    // A button went down (an ordinary press, not the second press of a double-click).
    void buttonDown(int button) {
        if (button == kLeftButton) m_leftArmed = true;
    }
    // The second press of a left double-click.
    void doubleClick() { m_leftArmed = false; }
    // A button went up. Returns whether onClick() follows the onMouseUp().
    bool buttonUp(int button, bool overControl) {
        if (button != kLeftButton) return false;
        const bool click = m_leftArmed && overControl;
        m_leftArmed = false;
        return click;
    }

  private:
    bool m_leftArmed = false;
};

}  // namespace forms
