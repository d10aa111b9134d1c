// Style 0: the raised push button with a focus or hover frame.
#include "candybutton/color_helpers.h"
#include "candybutton/flat_face_steps.h"

namespace candy {
namespace {

// The six colours of the two-pixel frame: the two top rows, the start and end of the side-strip
// ramp, and the two rows just above the bottom row.
struct FrameColors {
    ColorValue row1;
    ColorValue row2;
    ColorValue stripStart;
    ColorValue stripEnd;
    ColorValue rowBottom2;  // row bottom - 2
    ColorValue rowBottom1;  // row bottom - 1
};

// In both tables the strip ramps from the second row's colour to the colour of row bottom - 2, so
// the sides join the full rows without a step.
constexpr FrameColors kFocusFrame = {rgb(206, 231, 255), rgb(188, 212, 246), rgb(188, 212, 246),
                                     rgb(137, 173, 228), rgb(137, 173, 228), rgb(105, 130, 238)};
constexpr FrameColors kHoverFrame = {rgb(255, 240, 202), rgb(253, 216, 137), rgb(253, 216, 137),
                                     rgb(248, 178, 48),  rgb(248, 178, 48),  rgb(229, 151, 0)};

constexpr ColorValue kOutlineCorner = rgb(122, 149, 168);
constexpr ColorValue kOutlineDiagonal = rgb(37, 87, 131);
constexpr ColorValue kOutlineEdge = rgb(0, 60, 116);

// Two pixels wide inside the outline: full rows 1, 2, bottom - 2 and bottom - 1, and side
// strips between them shaded by the row's share of the whole height.
void drawFocusFrame(PixelCanvas& canvas, std::int32_t right, std::int32_t bottom,
                    const FrameColors& colors) {
    canvas.drawLine(0, 1, right, 1, colors.row1);
    canvas.drawLine(0, 2, right, 2, colors.row2);
    // The strips cover rows 3 to bottom - 3 and are skipped when bottom is below 6, which also
    // keeps the division by bottom below away from zero.
    const std::int32_t lastStripRow = sub(bottom, 3);
    if (lastStripRow >= 3) {
        const std::int32_t rightStrip = sub(right, 2);
        for (std::int32_t i = 3; i <= lastStripRow; ++i) {
            // The ramp position is the row's share of the whole height, not of the strip. For
            // example, with bottom = 20, row 3 gets t = 0.15 and row 17 gets t = 0.85, so neither
            // end colour is reached exactly.
            const double t = static_cast<double>(i) / bottom;
            const ColorValue color = rampColor(colors.stripStart, colors.stripEnd, t);
            canvas.drawLine(0, i, 3, i, color);
            canvas.drawLine(rightStrip, i, right, i, color);
        }
    }
    // The bottom rows start below the last strip row, so they do not overlap the strips.
    canvas.drawLine(0, sub(bottom, 2), right, sub(bottom, 2), colors.rowBottom2);
    canvas.drawLine(0, sub(bottom, 1), right, sub(bottom, 1), colors.rowBottom1);
}

}  // namespace

void drawStyle0(PixelCanvas& canvas, const FaceParams& params, std::int32_t state) {
    // These are the indices of the last row and column of the scaled face.
    const std::int32_t bottom = sub(params.scaleHeight, 1);
    const std::int32_t right = sub(params.scaleWidth, 1);
    // The container colour goes down first; every later step paints over it.
    fillParentBackColor(canvas, params, right, bottom);

    // Only the gradient bands depend on pressed versus not pressed. The frame and outline below
    // are chosen separately.
    if (state == StatePressed) {
        drawGradientBand(canvas, 0, 3, 3, rgb(209, 204, 193), rgb(229, 228, 221), 1, 0, right);
        drawGradientBand(canvas, 4, sub(bottom, 4), sub(bottom, 6), rgb(229, 228, 221),
                         rgb(226, 226, 218), 0, 0, right);
        // Five rows over a divisor of 3: the last one runs past the end colour.
        drawGradientBand(canvas, 0, 4, 3, rgb(226, 226, 218), rgb(242, 241, 238), sub(bottom, 4), 0,
                         right);
    } else {
        drawGradientBand(canvas, 0, sub(bottom, 3), sub(bottom, 3), rgb(255, 255, 255),
                         rgb(236, 235, 230), 0, 1, right);
        drawGradientBand(canvas, 0, 3, 3, rgb(236, 235, 230), rgb(214, 208, 197), sub(bottom, 4), 0,
                         right);
    }

    // Only focused and hover get a frame, and it is drawn before the outline so the outline stays
    // on top.
    if (state == StateFocused) {
        drawFocusFrame(canvas, right, bottom, kFocusFrame);
    } else if (state == StateHover) {
        drawFocusFrame(canvas, right, bottom, kHoverFrame);
    }

    drawRoundedOutline(canvas, right, bottom, kOutlineCorner, kOutlineDiagonal, kOutlineEdge,
                       /*leftPixelFirst=*/true);
}

}  // namespace candy
