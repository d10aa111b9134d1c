// Per-column preparation of the rounded-rectangle test.
#include "candybutton/round_rect_mask.h"

#include <cmath>

namespace candy {
namespace {

// Inputs up to this size keep every intermediate of the test, squares included, far inside
// the 32-bit range, so the cached answers can be computed without checks.
constexpr std::int32_t kSafeExtent = 4096;

bool WithinSafeExtent(std::int32_t value) { return value >= -kSafeExtent && value <= kSafeExtent; }

// The half-chord IsInCornerCircle compares against: 0 where r² - p² < 0.
std::int32_t HalfChord(std::int32_t p, std::int32_t radius) {
    const double a = static_cast<double>(radius) * radius - static_cast<double>(p) * p;
    if (a < 0) return 0;
    return RoundHalfEven(std::sqrt(a));
}

}  // namespace

RoundRectMask::RoundRectMask(std::int32_t left, std::int32_t top, std::int32_t width,
                             std::int32_t height, std::int32_t radius, std::int32_t lastX,
                             std::int32_t lastY)
    : left_(left), top_(top), width_(width), height_(height), radius_(radius) {
    cached_ = WithinSafeExtent(left) && WithinSafeExtent(top) && WithinSafeExtent(width) &&
              WithinSafeExtent(height) && WithinSafeExtent(radius) && lastX >= 0 &&
              lastX <= kSafeExtent && WithinSafeExtent(lastY);
    if (!cached_) return;

    heightLessR_ = height - radius;
    const std::int32_t widthLessR = width - radius;
    columns_.resize(static_cast<std::size_t>(lastX) + 1);
    for (std::int32_t x = 0; x <= lastX; ++x) {
        const std::int32_t dx = x - left;
        Column& column = columns_[static_cast<std::size_t>(x)];
        column.core = radius < dx && dx < widthLessR;
        column.leftCorner = dx < radius;
        column.rightCorner = dx > widthLessR;
        column.band = 0 < dx && dx < width;
        column.chord = 0;
        if (column.leftCorner) {
            column.chord = HalfChord(dx - radius, radius);
        } else if (column.rightCorner) {
            column.chord = HalfChord(dx - width + radius, radius);
        }
    }
}

}  // namespace candy
