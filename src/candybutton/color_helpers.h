#pragma once
// Colour and geometry arithmetic of the button. Integers are 32-bit; division truncates
// toward zero; reals become integers by rounding half to even; a sum, difference or product
// that leaves the 32-bit range throws OverflowError instead of wrapping.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "candybutton/button_types.h"

namespace candy {

class OverflowError : public std::overflow_error {
  public:
    OverflowError() : std::overflow_error("Overflow") {}
};

[[noreturn]] void throwOverflow();

// Checked 32-bit arithmetic. Inline: the renderers use it per pixel.
inline std::int32_t add(std::int32_t a, std::int32_t b) {
    std::int32_t result;
    if (__builtin_add_overflow(a, b, &result)) throwOverflow();
    return result;
}
inline std::int32_t sub(std::int32_t a, std::int32_t b) {
    std::int32_t result;
    if (__builtin_sub_overflow(a, b, &result)) throwOverflow();
    return result;
}
inline std::int32_t mul(std::int32_t a, std::int32_t b) {
    std::int32_t result;
    if (__builtin_mul_overflow(a, b, &result)) throwOverflow();
    return result;
}
// |value|; the absolute value of the smallest integer does not exist and overflows.
inline std::int32_t abs(std::int32_t value) {
    if (value == INT32_MIN) throwOverflow();
    return value < 0 ? -value : value;
}
// Rounds half to even (7.5 -> 8, 6.5 -> 6, -7.5 -> -8); throws OverflowError out of range,
// NaN included. Relies on the default floating-point rounding mode (to nearest, ties even).
inline std::int32_t roundHalfEven(double value) {
    // Adding and removing 1.5 * 2^52 rounds to an integer in the current rounding mode
    // (to nearest, ties to even) without a library call; exact for |value| < 2^51.
    constexpr double kMagic = 6755399441055744.0;
    if (value > -2147483648.5 && value < 2147483647.5) {
        const double shifted = value + kMagic;
        return static_cast<std::int32_t>(shifted - kMagic);
    }
    const double rounded = std::rint(value);
    if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0)) throwOverflow();
    return static_cast<std::int32_t>(rounded);
}

// Current value of a system colour reference (0x80000000 | index) as 0x00BBGGRR; an explicit
// colour comes back unchanged; an unknown reference gives 0. The table can be refreshed from
// the desktop's palette at the Qt edge.
ColorValue translateColor(ColorValue color);
void setSystemColor(int index, ColorValue rgb);

// The mix of blendColors for two explicit colours and a percentage already within 0..100.
inline ColorValue blendExplicit(ColorValue color1, ColorValue color2, std::int32_t percentage) {
    const std::int32_t r1 = color1 & 0xFF, g1 = (color1 >> 8) & 0xFF, b1 = (color1 >> 16) & 0xFF;
    const std::int32_t r2 = color2 & 0xFF, g2 = (color2 >> 8) & 0xFF, b2 = (color2 >> 16) & 0xFF;
    const std::int32_t r = r1 + ((r2 - r1) * percentage) / 100;
    const std::int32_t g = g1 + ((g2 - g1) * percentage) / 100;
    const std::int32_t b = b1 + ((b2 - b1) * percentage) / 100;
    return static_cast<ColorValue>(r + 256 * g + 65536 * b);
}

void getRgb(std::int32_t& r, std::int32_t& g, std::int32_t& b, ColorValue color);
// Mixes `from` toward `to` by `percentage` (clamped to 0..100 and written back).
ColorValue blendColors(ColorValue from, ColorValue to, std::int32_t& percentage);
// std::clamp, also for bounds the wrong way round (low > high), where std::clamp is undefined:
// cornerRadiusForStyle clamps to half of whatever width it is given, and nothing there keeps a
// width from being negative. A value below low then gives low, any other value high.
inline std::int32_t clampValue(std::int32_t value, std::int32_t low, std::int32_t high) {
    if (high < low) return value < low ? low : high;
    return std::clamp(value, low, high);
}
std::int16_t hiWordSigned(std::int32_t value);
std::int16_t loWordSigned(std::int32_t value);
bool isInRoundRect(std::int32_t x, std::int32_t y, std::int32_t left, std::int32_t top,
                   std::int32_t width, std::int32_t height, std::int32_t radius);
bool isInCornerCircle(std::int32_t p, std::int32_t q, std::int32_t radius);

}  // namespace candy
