#pragma once
// The colour-scheme presets of the button: the four face colours of schemes 1 to 6.
#include <cstdint>
#include <optional>

#include "candybutton/button_types.h"

namespace candy {

struct SchemeColors {
    ColorValue colorButtonUp;
    ColorValue colorButtonHover;
    ColorValue colorButtonDown;
    ColorValue colorBright;
};

// The preset of ColorScheme::Blue to ColorScheme::Olive; nullopt for any other number,
// ColorScheme::None included.
std::optional<SchemeColors> schemeColorsFor(ColorScheme scheme);

}  // namespace candy
