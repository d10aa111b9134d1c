#pragma once
// The page zoom levels a person steps through with Ctrl+plus, Ctrl+minus and the wheel: the
// list the major browsers use, from a quarter to five times the page's size.
namespace browser {

// The level of a page nobody zoomed.
constexpr double kDefaultZoom = 1.0;

// The next level up from `current`, or the largest when there is none. A level between two
// steps (set by hand, or a store written by an older list) goes to the step just above it.
double zoomedIn(double current);
// The next level down from `current`, or the smallest when there is none.
double zoomedOut(double current);
// `current` held to the range of the steps.
double boundedZoom(double current);

// The whole steps (wheel notches) in a wheel turn of `delta` eighths of a degree, with what is
// left of a touchpad's small turns carried in `pending` until they make a notch.
int wheelNotches(int& pending, int delta);

}  // namespace browser
