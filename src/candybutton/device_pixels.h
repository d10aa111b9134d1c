#pragma once
// Lengths and positions of a face in device pixels, for screens with more than one device
// pixel to a pixel of the layout (a device pixel ratio of 1.25, 1.5, 2 ...). A face keeps its
// layout in pixels; only its published image is made of device pixels.
#include <cmath>

namespace candy {

// The ratio that leaves a face exactly as it is painted in pixels.
inline constexpr double kUnscaledRatio = 1.0;

// Whether a ratio asks for a device-resolution face at all. Ratios that are not positive
// numbers are treated as 1.
inline bool isScaledRatio(double ratio) {
    return std::isfinite(ratio) && ratio > 0 && ratio != kUnscaledRatio;
}

// Device pixels that cover `length` pixels: partly covered device pixels count, so the face
// reaches the control's last device column and row.
inline int deviceLength(int length, double ratio) {
    // The small allowance keeps 89 x 1.1 (97.9000...01 in doubles) from becoming 99.
    return static_cast<int>(std::ceil(static_cast<double>(length) * ratio - 1e-9));
}

// A position in pixels as a position in device pixels.
inline double devicePosition(double position, double ratio) { return position * ratio; }

}  // namespace candy
