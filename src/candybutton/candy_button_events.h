#pragma once
// The events a candy button raises to whoever embeds it. Every handler has an empty default,
// so a listener overrides only what it wants. The mouse events hand their arguments by
// reference: what a mouseMove handler leaves in x and y is what the button tests afterwards.
#include <QString>

namespace candy {

class CandyButtonEvents {
  public:
    virtual ~CandyButtonEvents() = default;

    virtual void clicked() {}
    virtual void doubleClicked() {}
    // Button bits: 1 left, 2 right, 4 middle. The modifiers are handed on unread. x, y in the
    // button's own pixels, origin at its top-left corner.
    virtual void mouseDown(short& button, short& modifiers, float& x, float& y) {
        (void)button, (void)modifiers, (void)x, (void)y;
    }
    virtual void mouseMove(short& button, short& modifiers, float& x, float& y) {
        (void)button, (void)modifiers, (void)x, (void)y;
    }
    virtual void mouseUp(short& button, short& modifiers, float& x, float& y) {
        (void)button, (void)modifiers, (void)x, (void)y;
    }
    virtual void mouseEnter() {}
    virtual void mouseLeave() {}
    // Part of the button's published surface; the button never raises it.
    virtual void status(const QString& status) { (void)status; }
};

}  // namespace candy
