// The paint pipeline and the window shape of CandyButton.
#include <optional>

#include "candybutton/button_shape.h"
#include "candybutton/candy_button.h"
#include "candybutton/caption_layout.h"
#include "candybutton/color_helpers.h"
#include "candybutton/face_renderers.h"

namespace candy {

void CandyButton::redraw(ButtonState& state) {
    if (m_checked) state = StateChecked;

    FaceParams params;
    params.style = m_style;
    params.colorButtonUp = m_colorButtonUp;
    params.colorButtonHover = m_colorButtonHover;
    params.colorButtonDown = m_colorButtonDown;
    params.colorBright = m_colorBright;
    params.borderBrightness = m_borderBrightness;
    params.cornerRadius = m_cornerRadius;
    params.scaleWidth = roundHalfEven(m_host.scaleWidth());
    params.scaleHeight = roundHalfEven(m_host.scaleHeight());
    params.parentBackColor = m_host.parentBackColor();

    // No step catches: a failing step leaves the previous face and an uncleared Canvas, which
    // the next paint clears. Between paints the Canvas is stowed (see PixelCanvas::stow).
    m_lastPaintState = state;
    m_canvas.unstow();
    m_host.faceRendering(state);
    drawFace(m_canvas, params, state);
    drawIconWithCaption(state);
    m_canvas.stow();
}

void CandyButton::repaintAtDeviceRatio() {
    if (m_faceImage.isNull() || m_faceImage.devicePixelRatio() == m_host.devicePixelRatio()) {
        return;
    }
    // The same look again: hover, focus and pressed flags have not changed.
    ButtonState state = m_lastPaintState;
    redraw(state);
}

void CandyButton::drawIconWithCaption(std::int32_t state) {
    CaptionInputs inputs;
    inputs.caption = m_caption;
    inputs.picture = m_picture;
    inputs.pictureAlignment = m_pictureAlignment;
    inputs.foreColor = m_foreColor;
    inputs.cornerRadius = m_cornerRadius;
    inputs.scaleWidth = m_host.scaleWidth();
    inputs.scaleHeight = m_host.scaleHeight();
    // Asked on every paint: the window may have moved to a screen of another density.
    m_canvas.setDevicePixelRatio(m_host.devicePixelRatio());
    drawCaptionAndPicture(m_canvas, inputs, state);

    m_faceImage = m_canvas.canvasImage();
    m_host.facePublished(m_faceImage);
}

void CandyButton::reshape() {
    const double scaleWidth = m_host.scaleWidth();
    const double scaleHeight = m_host.scaleHeight();

    if (const auto radius = cornerRadiusForStyle(m_style, scaleWidth, scaleHeight)) {
        const std::int32_t right = roundHalfEven(scaleWidth - 1);
        const std::int32_t bottom = roundHalfEven(scaleHeight - 1);
        m_cornerRadius = *radius;
        m_host.setWindowRegion(buildRoundRegion(right, bottom, m_cornerRadius), true);
    } else {
        // Rectangular again; the last radius stays, as the margin of a side picture.
        m_host.setWindowRegion(std::nullopt, true);
    }

    m_canvas.clearCanvas();
    m_canvas.resizeCanvas(roundHalfEven(scaleWidth), roundHalfEven(scaleHeight));
    paint(StateNormal);
}

}  // namespace candy
