#pragma once
// The base colour of the coloured faces (styles 2 to 6) for a paint state.
#include <cstdint>
#include <optional>

#include "candybutton/color_helpers.h"
#include "candybutton/face_cache.h"
#include "candybutton/face_renderers.h"

namespace candy {

// Normal and focused: colorButtonUp; hover: colorButtonHover; pressed and checked:
// colorButtonDown; no colour for any other state (nothing is painted).
inline std::optional<ColorValue> baseColorForState(const FaceParams& params, std::int32_t state) {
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

// What a coloured face is painted from: its base colour and its last column and row.
struct ColouredFace {
    ColorValue base;
    std::int32_t right;
    std::int32_t bottom;
};

// The base colour and extent of a coloured face, or nullopt when nothing is painted: a state
// without a colour, or a face under three pixels in either direction (no visible pixel, and
// at one pixel the glow and shade arithmetic would divide by zero). The width is the surface's
// in the hover state and the control's otherwise (the two are kept equal).
inline std::optional<ColouredFace> colouredFaceFor(const PixelCanvas& canvas,
                                                   const FaceParams& params, std::int32_t state) {
    const std::optional<ColorValue> base = baseColorForState(params, state);
    if (!base) return std::nullopt;
    const std::int32_t bottom = sub(params.scaleHeight, 1);
    const std::int32_t width = state == StateHover ? canvas.width() : params.scaleWidth;
    const std::int32_t right = sub(width, 1);
    if (right < 2 || bottom < 2) return std::nullopt;
    return ColouredFace{*base, right, bottom};
}

// The key of a coloured face in the face store: every input the painter reads. A painter that
// does not read the border brightness or the control's height passes 0 for it.
inline FaceKey colouredFaceKey(const PixelCanvas& canvas, const FaceParams& params,
                               const ColouredFace& face, std::int32_t borderBrightness,
                               std::int32_t scaleHeight) {
    return FaceKey{storedNumber(params.style),
                   static_cast<std::int32_t>(translateColor(face.base)),
                   static_cast<std::int32_t>(translateColor(params.colorBright)),
                   borderBrightness,
                   params.cornerRadius,
                   face.right,
                   face.bottom,
                   scaleHeight,
                   canvas.width(),
                   canvas.height()};
}

}  // namespace candy
