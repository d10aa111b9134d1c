// The paint pipeline and the window shape of CandyButton.
#include <optional>

#include "candybutton/button_shape.h"
#include "candybutton/candy_button.h"
#include "candybutton/caption_layout.h"
#include "candybutton/color_helpers.h"
#include "candybutton/face_renderers.h"

namespace candy {

void CandyButton::Redraw(ButtonState& state) {
    if (m_Checked) state = StateChecked;

    FaceParams params;
    params.style = m_Style;
    params.colorButtonUp = m_ColorButtonUp;
    params.colorButtonHover = m_ColorButtonHover;
    params.colorButtonDown = m_ColorButtonDown;
    params.colorBright = m_ColorBright;
    params.borderBrightness = m_BorderBrightness;
    params.cornerRadius = m_CornerRadius;
    params.scaleWidth = RoundHalfEven(m_Host.ScaleWidth());
    params.scaleHeight = RoundHalfEven(m_Host.ScaleHeight());
    params.parentBackColor = m_Host.ParentBackColor();

    // No step catches: a failing step leaves the previous face and an uncleared Canvas.
    m_LastPaintState = state;
    m_Host.FaceRendering(state);
    DrawFace(m_Canvas, params, state);
    DrawIconWCaption(state);
    m_Canvas.ClearCanvas();
}

void CandyButton::RepaintAtDeviceRatio() {
    if (m_FaceImage.isNull() || m_FaceImage.devicePixelRatio() == m_Host.DevicePixelRatio()) {
        return;
    }
    // The same look again: hover, focus and pressed flags have not changed.
    ButtonState state = m_LastPaintState;
    Redraw(state);
}

void CandyButton::DrawIconWCaption(std::int32_t vState) {
    CaptionInputs inputs;
    inputs.caption = m_Caption;
    inputs.picture = m_Picture;
    inputs.pictureAlignment = m_PictureAlignment;
    inputs.foreColor = m_ForeColor;
    inputs.cornerRadius = m_CornerRadius;
    inputs.scaleWidth = m_Host.ScaleWidth();
    inputs.scaleHeight = m_Host.ScaleHeight();
    // Asked on every paint: the window may have moved to a screen of another density.
    m_Canvas.setDevicePixelRatio(m_Host.DevicePixelRatio());
    DrawCaptionAndPicture(m_Canvas, inputs, vState);

    m_FaceImage = m_Canvas.CanvasImage();
    m_Host.FacePublished(m_FaceImage);
}

void CandyButton::Reshape() {
    const double scaleWidth = m_Host.ScaleWidth();
    const double scaleHeight = m_Host.ScaleHeight();

    if (const auto radius = CornerRadiusForStyle(m_Style, scaleWidth, scaleHeight)) {
        const std::int32_t right = RoundHalfEven(scaleWidth - 1);
        const std::int32_t bottom = RoundHalfEven(scaleHeight - 1);
        m_CornerRadius = *radius;
        m_Host.SetWindowRgn(BuildRoundRegion(right, bottom, m_CornerRadius), true);
    } else {
        // Rectangular again; the last radius stays, as the margin of a side picture.
        m_Host.SetWindowRgn(std::nullopt, true);
    }

    m_Canvas.ClearCanvas();
    m_Canvas.ResizeCanvas(RoundHalfEven(scaleWidth), RoundHalfEven(scaleHeight));
    Paint(StateNormal);
}

}  // namespace candy
