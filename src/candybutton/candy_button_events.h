#pragma once
// The events a candy button raises to whoever embeds it. Every handler has an empty default,
// so a listener overrides only what it wants.
#include <QString>

namespace candy {

// A mouse event as the button raises it. The handler may change it: what a mouseMove handler
// leaves in x and y is what the button tests afterwards, and what any handler leaves goes back
// to whoever reported the input.
struct MouseEventArgs {
    short button = 0;     // bits: 1 left, 2 right, 4 middle
    short modifiers = 0;  // handed on unread
    float x = 0;          // in the button's own pixels, origin at its top-left corner
    float y = 0;
};

class CandyButtonEvents {
  public:
    virtual ~CandyButtonEvents() = default;

    virtual void clicked() {}
    virtual void doubleClicked() {}
    virtual void mouseDown(MouseEventArgs& event) { (void)event; }
    virtual void mouseMove(MouseEventArgs& event) { (void)event; }
    virtual void mouseUp(MouseEventArgs& event) { (void)event; }
    virtual void mouseEnter() {}
    virtual void mouseLeave() {}
    // Part of the button's published surface; the button never raises it.
    virtual void status(const QString& status) { (void)status; }
};

}  // namespace candy
