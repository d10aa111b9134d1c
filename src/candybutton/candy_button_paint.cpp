// The paint pipeline and the window shape of CandyButton.
#include <optional>

#include "candybutton/button_shape.h"
#include "candybutton/candy_button.h"
#include "candybutton/caption_layout.h"
#include "candybutton/color_helpers.h"
#include "candybutton/face_renderers.h"

namespace candy {

void CandyButton::Redraw(ButtonState& state) {
    if (m_checked) state = StateChecked;

    FaceParams params;
    params.style = m_style;
    params.colorButtonUp = m_colorButtonUp;
    params.colorButtonHover = m_colorButtonHover;
    params.colorButtonDown = m_colorButtonDown;
    params.colorBright = m_colorBright;
    params.borderBrightness = m_borderBrightness;
    params.cornerRadius = m_cornerRadius;
    params.scaleWidth = RoundHalfEven(m_host.ScaleWidth());
    params.scaleHeight = RoundHalfEven(m_host.ScaleHeight());
    params.parentBackColor = m_host.ParentBackColor();

    // No step catches: a failing step leaves the previous face and an uncleared Canvas.
    m_lastPaintState = state;
    m_host.FaceRendering(state);
    DrawFace(m_canvas, params, state);
    drawIconWithCaption(state);
    m_canvas.ClearCanvas();
}

void CandyButton::RepaintAtDeviceRatio() {
    if (m_faceImage.isNull() || m_faceImage.devicePixelRatio() == m_host.DevicePixelRatio()) {
        return;
    }
    // The same look again: hover, focus and pressed flags have not changed.
    ButtonState state = m_lastPaintState;
    Redraw(state);
}

void CandyButton::drawIconWithCaption(std::int32_t state) {
    CaptionInputs inputs;
    inputs.caption = m_caption;
    inputs.picture = m_picture;
    inputs.pictureAlignment = m_pictureAlignment;
    inputs.foreColor = m_foreColor;
    inputs.cornerRadius = m_cornerRadius;
    inputs.scaleWidth = m_host.ScaleWidth();
    inputs.scaleHeight = m_host.ScaleHeight();
    // Asked on every paint: the window may have moved to a screen of another density.
    m_canvas.setDevicePixelRatio(m_host.DevicePixelRatio());
    DrawCaptionAndPicture(m_canvas, inputs, state);

    m_faceImage = m_canvas.CanvasImage();
    m_host.FacePublished(m_faceImage);
}

void CandyButton::Reshape() {
    const double scaleWidth = m_host.ScaleWidth();
    const double scaleHeight = m_host.ScaleHeight();

    if (const auto radius = CornerRadiusForStyle(m_style, scaleWidth, scaleHeight)) {
        const std::int32_t right = RoundHalfEven(scaleWidth - 1);
        const std::int32_t bottom = RoundHalfEven(scaleHeight - 1);
        m_cornerRadius = *radius;
        m_host.setWindowRegion(BuildRoundRegion(right, bottom, m_cornerRadius), true);
    } else {
        // Rectangular again; the last radius stays, as the margin of a side picture.
        m_host.setWindowRegion(std::nullopt, true);
    }

    m_canvas.ClearCanvas();
    m_canvas.ResizeCanvas(RoundHalfEven(scaleWidth), RoundHalfEven(scaleHeight));
    Paint(StateNormal);
}

}  // namespace candy
