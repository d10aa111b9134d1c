#pragma once
// Value types shared by every piece of the candy button.
#include <cstdint>

namespace candy {

// 0x00BBGGRR for an explicit colour (red in the lowest byte); with the top bit set, a
// reference to a system colour (0x80000000 | index), resolved when it is used.
using ColorValue = std::uint32_t;

constexpr ColorValue rgb(int r, int g, int b) {
    return static_cast<ColorValue>(r) | (static_cast<ColorValue>(g) << 8) |
           (static_cast<ColorValue>(b) << 16);
}
constexpr bool isSystemColor(ColorValue c) { return (c & 0x80000000u) != 0; }

inline constexpr ColorValue kWhite = rgb(255, 255, 255);
inline constexpr ColorValue kBlack = rgb(0, 0, 0);

// The system colour the container's background uses by default: the button-face grey.
inline constexpr ColorValue kSystemButtonFace = 0x8000000Fu;

// `Style`: 0..6, referred to by number; any other value paints no face.
using ButtonStyle = std::int32_t;

enum ButtonState : std::int32_t {
    StateNormal = 0,
    StatePressed = 1,
    StateFocused = 2,
    StateHover = 3,
    StateChecked = 4,
};

enum PictureAlignment : std::int32_t {
    AlignTop = 0,
    AlignBottom = 1,
    AlignLeft = 2,
    AlignRight = 3,
};

enum ColorScheme : std::int32_t {
    SchemeNone = 0,
    SchemeBlue = 1,
    SchemeSteel = 2,
    SchemeNavy = 3,
    SchemeRed = 4,
    SchemeGreen = 5,
    SchemeOlive = 6,
};

}  // namespace candy
