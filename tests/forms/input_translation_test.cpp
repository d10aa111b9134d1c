/*
 * Checks the pure conversions from Qt key codes, mouse buttons and modifiers into virtual key
 * codes, key-state flags, button-message numbers and the button and shift bits of mouse events,
 * plus the click rule. The bits used throughout are 1, 2 and 4: for buttons left, right and
 * middle, and for shift state Shift, Ctrl and Alt. ClickRule is fed presses, releases and
 * double-clicks in order, and reports a click only when a left press is followed by a left release
 * over the control.
 */
#include "forms/input_translation.h"

#include <gtest/gtest.h>

#include "forms/click_rule.h"

namespace forms {
namespace {

TEST(InputTranslation, VirtualKeyCodes) {
    struct Case {
        int qtKey;
        int vk;
    };
    // Letters and digits map to their own character codes, Return and Enter both to 13, and an
    // unknown key to 0.
    const Case cases[] = {{Qt::Key_Return, 13}, {Qt::Key_Enter, 13}, {Qt::Key_Space, 32},
                          {Qt::Key_Escape, 27}, {Qt::Key_Tab, 9},    {Qt::Key_A, 'A'},
                          {Qt::Key_Z, 'Z'},     {Qt::Key_0, '0'},    {Qt::Key_9, '9'},
                          {Qt::Key_Left, 37},   {Qt::Key_Up, 38},    {Qt::Key_Right, 39},
                          {Qt::Key_Down, 40},   {Qt::Key_F1, 112},   {Qt::Key_F12, 123},
                          {Qt::Key_Delete, 46}, {Qt::Key_unknown, 0}};
    for (const Case& c : cases) EXPECT_EQ(virtualKeyFromQtKey(c.qtKey), c.vk) << c.qtKey;
}

TEST(InputTranslation, KeyStateFlagsAndNotificationBits) {
    const WPARAM state = mouseKeyState(Qt::LeftButton | Qt::MiddleButton, Qt::ShiftModifier);
    EXPECT_EQ(state, MK_LBUTTON | MK_MBUTTON | MK_SHIFT);
    // The key state carries left and middle, giving button bits 1 | 4; the Shift flag does not
    // count as a button.
    EXPECT_EQ(buttonBitsFromKeyState(state), 1 | 4);
    EXPECT_EQ(shiftBitsFromKeyState(state, false), 1);
    // The true flag adds 4, the same bit Alt gives below; Ctrl adds 2, and the right button is
    // ignored here.
    EXPECT_EQ(shiftBitsFromKeyState(MK_CONTROL | MK_RBUTTON, true), 2 | 4);
    EXPECT_EQ(buttonBitsFromKeyState(MK_RBUTTON | MK_CONTROL), 2);
    EXPECT_EQ(shiftBitsFromModifiers(Qt::ControlModifier | Qt::AltModifier), 2 | 4);
    // Left button alone, nothing else: exactly 1, which leave tracking relies on.
    EXPECT_EQ(mouseKeyState(Qt::LeftButton, Qt::NoModifier), 1u);
}

TEST(InputTranslation, ButtonMessages) {
    EXPECT_EQ(buttonDownMessage(Qt::RightButton), WM_RBUTTONDOWN);
    EXPECT_EQ(buttonUpMessage(Qt::MiddleButton), WM_MBUTTONUP);
    EXPECT_EQ(buttonDoubleClickMessage(Qt::LeftButton), WM_LBUTTONDBLCLK);
    // A button with no message returns 0.
    EXPECT_EQ(buttonDownMessage(Qt::BackButton), 0u);
    for (UINT m : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK})
        EXPECT_EQ(buttonOfMessage(m), 1);
    for (UINT m : {WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK})
        EXPECT_EQ(buttonOfMessage(m), 2);
    for (UINT m : {WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK})
        EXPECT_EQ(buttonOfMessage(m), 4);
    // A move belongs to no button.
    EXPECT_EQ(buttonOfMessage(WM_MOUSEMOVE), 0);
}

TEST(ClickRule, OnlyACompletedLeftPressOverTheControlClicks) {
    ClickRule rule;
    // A fresh rule has seen no press, so it gives no click.
    EXPECT_FALSE(ClickRule().buttonUp(1, true)) << "a release before any press";
    rule.buttonDown(1);
    EXPECT_TRUE(rule.buttonUp(1, true));
    // The previous click used up the press.
    EXPECT_FALSE(rule.buttonUp(1, true)) << "a release without a press";

    rule.buttonDown(1);
    // Released outside, the press gives no click and is used up all the same.
    EXPECT_FALSE(rule.buttonUp(1, false)) << "released outside";

    rule.buttonDown(2);
    // Right and middle presses never click, even released over the control.
    EXPECT_FALSE(rule.buttonUp(2, true));
    rule.buttonDown(4);
    EXPECT_FALSE(rule.buttonUp(4, true));

    // Double-click: the second press does not arm another click.
    rule.buttonDown(1);
    EXPECT_TRUE(rule.buttonUp(1, true));
    rule.doubleClick();
    // After doubleClick the release is not a click.
    EXPECT_FALSE(rule.buttonUp(1, true));
}

}  // namespace
}  // namespace forms
