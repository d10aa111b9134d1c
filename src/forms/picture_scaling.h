#pragma once
// Pictures drawn at their size in pixels on a device with more (or fewer) device pixels per
// pixel than the picture carries.
#include <QImage>
#include <QPainter>

namespace forms {

// Whether drawing `picture` on the painter's device scales it: the device's pixel ratio
// differs from the one the picture carries.
bool isScaledOn(const QPainter& painter, const QImage& picture);

// Turns smooth (bilinear) picture scaling on for `picture` when it is scaled, so a picture
// made in pixels is not blown up block by block on a high-density screen; a picture drawn one
// to one is left to the painter's default.
void smoothWhenScaled(QPainter& painter, const QImage& picture);

}  // namespace forms
