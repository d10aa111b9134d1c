#pragma once
// Colour and geometry arithmetic of the button. Integers are 32-bit; division truncates
// toward zero; reals become integers by rounding half to even; a sum, difference or product
// that leaves the 32-bit range throws OverflowError instead of wrapping.
#include <cstdint>
#include <stdexcept>

#include "candybutton/button_types.h"

namespace candy {

class OverflowError : public std::overflow_error {
public:
    OverflowError() : std::overflow_error("Overflow") {}
};

// Checked 32-bit arithmetic.
std::int32_t Add(std::int32_t a, std::int32_t b);
std::int32_t Sub(std::int32_t a, std::int32_t b);
std::int32_t Mul(std::int32_t a, std::int32_t b);
// Rounds half to even (7.5 -> 8, 6.5 -> 6, -7.5 -> -8); throws OverflowError out of range.
std::int32_t RoundHalfEven(double value);

// Current value of a system colour reference (0x80000000 | index) as 0x00BBGGRR; an explicit
// colour comes back unchanged; an unknown reference gives 0. The table can be refreshed from
// the desktop's palette at the Qt edge.
ColorValue TranslateColor(ColorValue color);
void SetSystemColor(int index, ColorValue rgb);

void GetRGB(std::int32_t& r, std::int32_t& g, std::int32_t& b, ColorValue color);
// Mixes Color1 toward Color2 by Percentage (clamped to 0..100 and written back).
ColorValue BlendColors(ColorValue color1, ColorValue color2, std::int32_t& percentage);
std::int32_t ClampValue(std::int32_t value, std::int32_t low, std::int32_t high);
std::int16_t HiWordSigned(std::int32_t value);
std::int16_t LoWordSigned(std::int32_t value);
bool IsInRoundRect(std::int32_t x, std::int32_t y, std::int32_t left, std::int32_t top,
                   std::int32_t width, std::int32_t height, std::int32_t radius);
bool IsInCornerCircle(std::int32_t p, std::int32_t q, std::int32_t radius);

}  // namespace candy
