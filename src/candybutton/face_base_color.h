#pragma once
// The base colour of the coloured faces (styles 2 to 6) for a paint state.
#include <cstdint>
#include <optional>

#include "candybutton/face_renderers.h"

namespace candy {

// Normal and focused: ColorButtonUp; hover: ColorButtonHover; pressed and checked:
// ColorButtonDown; no colour for any other state (nothing is painted).
inline std::optional<ColorValue> BaseColorForState(const FaceParams& params, std::int32_t state) {
    switch (state) {
        case StateNormal:
        case StateFocused:
            return params.colorButtonUp;
        case StateHover:
            return params.colorButtonHover;
        case StatePressed:
        case StateChecked:
            return params.colorButtonDown;
        default:
            return std::nullopt;
    }
}

}  // namespace candy
