#pragma once
// Value types shared by every piece of the candy button.
#include <cstdint>
#include <type_traits>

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

// The look of the face, stored by its number 0 to 6. A stored design may hold any other
// number: such a button keeps it, paints no face and has a rectangular window.
enum class ButtonStyle : std::int32_t {
    Raised = 0,  // a raised push button with a focus or hover frame
    Flat = 1,    // a face only under the pointer, pressed or checked
    Candy2 = 2,  // the glossy candy faces, 2 to 5
    Candy3 = 3,
    Candy4 = 4,
    Candy5 = 5,
    Rimmed = 6,  // a face inside a rim
};

enum ButtonState : std::int32_t {
    StateNormal = 0,
    StatePressed = 1,
    StateFocused = 2,
    StateHover = 3,
    StateChecked = 4,
};

// Which keys press the button. Designed: Enter shows the pressed look and reports a left
// press and release at (0, 0) without a click; every other key, the space bar included, does
// nothing. QtButton: the button's keys are its host's (a Qt button's Space and Enter), and
// the host shows the pressed look through CandyButton::showDown().
enum class KeyboardRule { Designed, QtButton };

// Where the picture goes beside the caption, stored by its number; any other number puts the
// picture at the top-left corner and leaves the caption where it is.
enum class PictureAlignment : std::int32_t {
    Top = 0,
    Bottom = 1,
    Left = 2,
    Right = 3,
};

// The face colour presets, stored by their number; None (and any number without a preset)
// leaves the face colours as they are.
enum class ColorScheme : std::int32_t {
    None = 0,
    Blue = 1,
    Steel = 2,
    Navy = 3,
    Red = 4,
    Green = 5,
    Olive = 6,
};

// The number a style, alignment or scheme is stored and shown as.
template <typename Enum>
requires std::is_enum_v<Enum>
constexpr std::int32_t storedNumber(Enum value) { return static_cast<std::int32_t>(value); }

}  // namespace candy
