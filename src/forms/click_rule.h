#pragma once
// When a control reports Click. A left press followed by a left release over the control is a
// click; the second press of a double-click reports DblClick instead of MouseDown, and its
// release gives MouseUp without a second Click. Right and middle presses never click.
namespace forms {

class ClickRule {
  public:
    static constexpr int LeftButton = 1;

    // A button went down (an ordinary press, not the second press of a double-click).
    void buttonDown(int button) {
        if (button == LeftButton) leftArmed_ = true;
    }
    // The second press of a left double-click.
    void doubleClick() { leftArmed_ = false; }
    // A button went up. Returns whether Click follows the MouseUp.
    bool buttonUp(int button, bool overControl) {
        if (button != LeftButton) return false;
        const bool click = leftArmed_ && overControl;
        leftArmed_ = false;
        return click;
    }

  private:
    bool leftArmed_ = false;
};

}  // namespace forms
