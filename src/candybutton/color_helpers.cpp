// Colour mixing, clamping and word splitting of the button.
#include "candybutton/color_helpers.h"

namespace candy {

void ThrowOverflow() { throw OverflowError(); }

void GetRGB(std::int32_t& r, std::int32_t& g, std::int32_t& b, ColorValue color) {
    const ColorValue resolved = TranslateColor(color);
    r = static_cast<std::int32_t>(resolved & 0xFF);
    g = static_cast<std::int32_t>((resolved >> 8) & 0xFF);
    b = static_cast<std::int32_t>((resolved >> 16) & 0xFF);
}

ColorValue BlendColors(ColorValue from, ColorValue to, std::int32_t& percentage) {
    percentage = ClampValue(percentage, 0, 100);
    return BlendExplicit(TranslateColor(from), TranslateColor(to), percentage);
}

std::int16_t HiWordSigned(std::int32_t value) { return static_cast<std::int16_t>(value >> 16); }

std::int16_t LoWordSigned(std::int32_t value) {
    const std::int32_t low = value & 0xFFFF;
    return static_cast<std::int16_t>((low & 0x8000) != 0 ? low - 65536 : low);
}

}  // namespace candy
