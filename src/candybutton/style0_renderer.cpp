// Style 0: the raised push button with a focus or hover frame.
#include "candybutton/color_helpers.h"
#include "candybutton/flat_face_steps.h"

namespace candy {
namespace {

struct FrameColors {
    ColorValue row1;
    ColorValue row2;
    ColorValue stripStart;
    ColorValue stripEnd;
    ColorValue rowBottom2;  // row bottom - 2
    ColorValue rowBottom1;  // row bottom - 1
};

constexpr FrameColors kFocusFrame = {Rgb(206, 231, 255), Rgb(188, 212, 246), Rgb(188, 212, 246),
                                     Rgb(137, 173, 228), Rgb(137, 173, 228), Rgb(105, 130, 238)};
constexpr FrameColors kHoverFrame = {Rgb(255, 240, 202), Rgb(253, 216, 137), Rgb(253, 216, 137),
                                     Rgb(248, 178, 48),  Rgb(248, 178, 48),  Rgb(229, 151, 0)};

constexpr ColorValue kOutlineCorner = Rgb(122, 149, 168);
constexpr ColorValue kOutlineDiagonal = Rgb(37, 87, 131);
constexpr ColorValue kOutlineEdge = Rgb(0, 60, 116);

// Two pixels wide inside the outline: full rows 1, 2, bottom - 2 and bottom - 1, and side
// strips between them shaded by the row's share of the whole height.
void DrawFocusFrame(PixelCanvas& canvas, std::int32_t right, std::int32_t bottom,
                    const FrameColors& colors) {
    canvas.DrawLine(0, 1, right, 1, colors.row1);
    canvas.DrawLine(0, 2, right, 2, colors.row2);
    const std::int32_t lastStripRow = Sub(bottom, 3);
    if (lastStripRow >= 3) {
        const std::int32_t rightStrip = Sub(right, 2);
        for (std::int32_t i = 3; i <= lastStripRow; ++i) {
            const double t = static_cast<double>(i) / bottom;
            const ColorValue color = RampColor(colors.stripStart, colors.stripEnd, t);
            canvas.DrawLine(0, i, 3, i, color);
            canvas.DrawLine(rightStrip, i, right, i, color);
        }
    }
    canvas.DrawLine(0, Sub(bottom, 2), right, Sub(bottom, 2), colors.rowBottom2);
    canvas.DrawLine(0, Sub(bottom, 1), right, Sub(bottom, 1), colors.rowBottom1);
}

}  // namespace

void DrawStyle0(PixelCanvas& canvas, const FaceParams& params, std::int32_t state) {
    const std::int32_t bottom = Sub(params.scaleHeight, 1);
    const std::int32_t right = Sub(params.scaleWidth, 1);
    FillParentBackColor(canvas, params, right, bottom);

    if (state == StatePressed) {
        DrawGradientBand(canvas, 0, 3, 3, Rgb(209, 204, 193), Rgb(229, 228, 221), 1, 0, right);
        DrawGradientBand(canvas, 4, Sub(bottom, 4), Sub(bottom, 6), Rgb(229, 228, 221),
                         Rgb(226, 226, 218), 0, 0, right);
        // Five rows over a divisor of 3: the last one runs past the end colour.
        DrawGradientBand(canvas, 0, 4, 3, Rgb(226, 226, 218), Rgb(242, 241, 238), Sub(bottom, 4), 0,
                         right);
    } else {
        DrawGradientBand(canvas, 0, Sub(bottom, 3), Sub(bottom, 3), Rgb(255, 255, 255),
                         Rgb(236, 235, 230), 0, 1, right);
        DrawGradientBand(canvas, 0, 3, 3, Rgb(236, 235, 230), Rgb(214, 208, 197), Sub(bottom, 4), 0,
                         right);
    }

    if (state == StateFocused) {
        DrawFocusFrame(canvas, right, bottom, kFocusFrame);
    } else if (state == StateHover) {
        DrawFocusFrame(canvas, right, bottom, kHoverFrame);
    }

    DrawRoundedOutline(canvas, right, bottom, kOutlineCorner, kOutlineDiagonal, kOutlineEdge,
                       /*leftPixelFirst=*/true);
}

}  // namespace candy
