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

// The preset of scheme 1 (SchemeBlue) to 6 (SchemeOlive); nullopt for any other number,
// SchemeNone included.
std::optional<SchemeColors> schemeColorsFor(std::int32_t scheme);

}  // namespace candy
