// Colour mixing, clamping and word splitting of the button.
#include "candybutton/color_helpers.h"

namespace candy {

void throwOverflow() { throw OverflowError(); }

// Resolves a system colour reference first, then unpacks 0x00BBGGRR with red in the low byte:
// 0x00336699 gives r 0x99, g 0x66, b 0x33.
void getRgb(std::int32_t& r, std::int32_t& g, std::int32_t& b, ColorValue color) {
    const ColorValue resolved = translateColor(color);
    r = static_cast<std::int32_t>(resolved & 0xFF);
    g = static_cast<std::int32_t>((resolved >> 8) & 0xFF);
    b = static_cast<std::int32_t>((resolved >> 16) & 0xFF);
}

ColorValue blendColors(ColorValue from, ColorValue to, std::int32_t& percentage) {
    // The clamped value is written back to the caller, so 150 becomes 100 and the mix returns
    // `to`.
    percentage = clampValue(percentage, 0, 100);
    return blendExplicit(translateColor(from), translateColor(to), percentage);
}

std::int16_t hiWordSigned(std::int32_t value) { return static_cast<std::int16_t>(value >> 16); }

std::int16_t loWordSigned(std::int32_t value) {
    const std::int32_t low = value & 0xFFFF;
    // Bit 15 set makes the word negative: 0x0001FFFF gives -1.
    return static_cast<std::int16_t>((low & 0x8000) != 0 ? low - 65536 : low);
}

}  // namespace candy
