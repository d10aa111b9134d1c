// Corner radius by style and the rounded window region of a button.
#include "candybutton/button_shape.h"

#include <QRect>
#include <algorithm>
#include <array>
#include <map>

#include "candybutton/color_helpers.h"

namespace candy {

std::optional<std::int32_t> cornerRadiusForStyle(ButtonStyle style, double scaleWidth,
                                                 double scaleHeight) {
    switch (style) {
        case ButtonStyle::Candy2:
        case ButtonStyle::Candy4:
        case ButtonStyle::Candy5:
            return clampValue(roundHalfEven(scaleHeight) / 2, 0, roundHalfEven(scaleWidth) / 2);
        case ButtonStyle::Candy3:
            return 12;
        case ButtonStyle::Rimmed:
            return clampValue(roundHalfEven(scaleHeight) / 3, 0, roundHalfEven(scaleWidth) / 3);
        case ButtonStyle::Raised:
        case ButtonStyle::Flat:
            return std::nullopt;
    }
    return std::nullopt;  // a style number without a face
}

void xorRectIntoRegion(QRegion& region, int x1, int y1, int x2, int y2) {
    const int left = std::min(x1, x2);
    const int top = std::min(y1, y2);
    const int width = sub(std::max(x1, x2), left);
    const int height = sub(std::max(y1, y2), top);
    if (width == 0 || height == 0) {
        return;  // an empty rectangle leaves the region as it is
    }
    region ^= QRegion(QRect(left, top, width, height));
}

namespace {

// Shapes kept per thread; a window of buttons has a handful of sizes.
constexpr std::size_t kTracedShapesKept = 32;

QRegion traceRoundRegion(std::int32_t right, std::int32_t bottom, std::int32_t radius) {
    QRegion region;
    xorRectIntoRegion(region, 0, 0, right, bottom);

    // Each row's outside run in the left half starts at column 0, so the first outside pixel
    // of a row is where the previous row is trimmed: its outside run on the left and the
    // mirrored run on the right are xored away.
    std::int32_t lastX = 0;
    std::int32_t lastY = 0;
    const std::int32_t halfRight = right / 2;
    for (std::int32_t y = 0; y <= bottom; ++y) {
        for (std::int32_t x = 0; x <= halfRight; ++x) {
            if (isInRoundRect(x, y, 0, 0, right, bottom, radius)) {
                continue;
            }
            if (y != lastY) {
                xorRectIntoRegion(region, sub(right, lastX), lastY, sub(right, x), y);
                // On the centre column the two pieces would meet and the xor would bring the
                // centre pixel back.
                if (mul(2, lastX) != right) {
                    lastX = add(lastX, 1);
                }
                xorRectIntoRegion(region, x, y, lastX, lastY);
            }
            lastX = x;
            lastY = y;
        }
    }
    return region;
}

}  // namespace

QRegion buildRoundRegion(std::int32_t right, std::int32_t bottom, std::int32_t radius) {
    // Buttons of one size share one shape: it is traced once and the copies share its
    // rectangles. Tracing takes a row of pixel tests and a region xor for every corner row.
    using Key = std::array<std::int32_t, 3>;
    thread_local std::map<Key, QRegion> traced;
    const Key key{right, bottom, radius};
    if (const auto found = traced.find(key); found != traced.end()) return found->second;
    if (traced.size() >= kTracedShapesKept) traced.clear();
    return traced.emplace(key, traceRoundRegion(right, bottom, radius)).first->second;
}

}  // namespace candy
