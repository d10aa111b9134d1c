#pragma once
// The properties whose changes a candy button tells its host about. Every host handles them in
// a switch without a default, so a property added here is a compile error until each host has
// decided what its change means.
#include <cstdint>

namespace candy {

enum class CandyProperty : std::int8_t {
    Caption,
    Font,
    ForeColor,
    Picture,
    PictureAlignment,
    Style,
    Checked,
    ColorScheme,
    ColorButtonUp,
    ColorButtonHover,
    ColorButtonDown,
    ColorBright,
    BorderBrightness,
};

}  // namespace candy
