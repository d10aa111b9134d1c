#pragma once
// The face renderers of the seven styles. Each paints the face of one button state on a
// PixelCanvas from the inputs gathered in FaceParams; nothing else is read or kept.
#include <optional>

#include "candybutton/button_types.h"
#include "candybutton/pixel_canvas.h"

namespace candy {

struct FaceParams {
    ButtonStyle style = ButtonStyle::Raised;
    ColorValue colorButtonUp = 0;
    ColorValue colorButtonHover = 0;
    ColorValue colorButtonDown = 0;
    ColorValue colorBright = 0;
    std::int32_t borderBrightness = 0;  // -100..100 when set through its setter
    std::int32_t cornerRadius = 0;      // m_cornerRadius as last set by the region builder
    int scaleWidth = 0;                 // the control's inner size in pixels
    int scaleHeight = 0;
    // The container's BackColor; nullopt when the container has none (the fill is skipped).
    std::optional<ColorValue> parentBackColor;
};

void drawStyle0(PixelCanvas& canvas, const FaceParams& params, std::int32_t state);
void drawStyle1(PixelCanvas& canvas, const FaceParams& params, std::int32_t state);
void drawStyle2To5(PixelCanvas& canvas, const FaceParams& params, std::int32_t state);
void drawStyle6(PixelCanvas& canvas, const FaceParams& params, std::int32_t state);

// Sends the state to the renderer of params.style; any other style paints nothing.
void drawFace(PixelCanvas& canvas, const FaceParams& params, std::int32_t state);

}  // namespace candy
