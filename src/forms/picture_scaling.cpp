/*
 * Compares a picture's pixel ratio with its target device's ratio and turns on smooth scaling only
 * when they differ.
 */
#include "forms/picture_scaling.h"

#include <QPaintDevice>

namespace forms {

bool isScaledOn(const QPainter& painter, const QImage& picture) {
    const QPaintDevice* device = painter.device();
    // A painter without a device counts as ratio 1.0.
    const double deviceRatio = device != nullptr ? device->devicePixelRatioF() : 1.0;
    return deviceRatio != picture.devicePixelRatio();
}

void smoothWhenScaled(QPainter& painter, const QImage& picture) {
    if (isScaledOn(painter, picture)) painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

}  // namespace forms
