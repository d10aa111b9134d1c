#pragma once
// What candy-render writes: the face as PNG or PPM, or the window region as text.
#include <QImage>
#include <QRegion>
#include <QString>
#include <optional>

namespace candy::render {

// The face with alpha 0 outside the region (a rectangular window keeps every pixel).
QImage clippedFace(const QImage& face, const std::optional<QRegion>& region);

// Binary P6 of the face's pixels.
QByteArray ppmBytes(const QImage& face);

// One line per row 0..height-1, "y: first-last" or "y: empty" (a broken row lists each run);
// "rectangular" when there is no region.
QString regionText(const std::optional<QRegion>& region, int width, int height);

}  // namespace candy::render
