// The pixel test of a rounded rectangle, shared by the window region and the renderers.
#include <cmath>

#include "candybutton/color_helpers.h"

namespace candy {

// Inside when |q - r| is below the rounded half-chord at offset p: with r = 4 and p = -2, a = 12
// and b = 3, so q = 4 is inside (0 < 3) but q = 1 is not (3 < 3 fails).
bool isInCornerCircle(std::int32_t p, std::int32_t q, std::int32_t radius) {
    const double r = radius;
    const double pp = p;
    const std::int32_t a = roundHalfEven(r * r - pp * pp);
    if (a < 0) return false;
    const std::int32_t b = roundHalfEven(std::sqrt(static_cast<double>(a)));
    return abs(sub(q, radius)) < b;
}

bool isInRoundRect(std::int32_t x, std::int32_t y, std::int32_t left, std::int32_t top,
                   std::int32_t width, std::int32_t height, std::int32_t radius) {
    const std::int32_t r = radius;
    const std::int32_t dx = sub(x, left);
    const std::int32_t dy = sub(y, top);
    const std::int32_t widthLessR = sub(width, r);
    const std::int32_t heightLessR = sub(height, r);
    // The core is tested with strict bounds; each of the four corner tests below shifts dx and dy
    // so the corner's circle centre lands at the same offset.
    if (r < dx && dx < widthLessR && r < dy && dy < heightLessR) return true;

    if (dx < r && dy <= r) return isInCornerCircle(sub(dx, r), dy, r);
    if (dy <= r && dx > widthLessR) return isInCornerCircle(add(sub(dx, width), r), dy, r);
    if (dy >= heightLessR && dx < r) {
        return isInCornerCircle(sub(dx, r), add(sub(dy, height), mul(2, r)), r);
    }
    if (dx > widthLessR && dy >= heightLessR) {
        return isInCornerCircle(add(sub(dx, width), r), add(sub(dy, height), mul(2, r)), r);
    }
    // Outside the corners and the core only the open rectangle counts: dx = 0 or dx = width is
    // out.
    return 0 < dx && dx < width && 0 < dy && dy < height;
}

}  // namespace candy
