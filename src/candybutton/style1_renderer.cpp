// Style 1: the flat button that shows a face only under the pointer, pressed or checked.
#include "candybutton/color_helpers.h"
#include "candybutton/flat_face_steps.h"

namespace candy {
namespace {

// The nine colours of a raised face: the start and end of each of three gradient bands, then the
// outline's corner, diagonal and edge tones.
struct RaisedColors {
    ColorValue band1Start, band1End;
    ColorValue band2Start, band2End;
    ColorValue band3Start, band3End;
    ColorValue corner, diagonal, edge;
};

// In both tables each band starts on the colour the band before ends on, so the three bands join
// without a step.
constexpr RaisedColors kPressed = {rgb(220, 218, 209), rgb(231, 230, 224), rgb(231, 230, 224),
                                   rgb(225, 224, 216), rgb(225, 224, 216), rgb(235, 234, 229),
                                   rgb(215, 215, 204), rgb(179, 179, 168), rgb(157, 157, 146)};

constexpr RaisedColors kHover = {rgb(254, 254, 253), rgb(252, 252, 249), rgb(252, 252, 249),
                                 rgb(238, 237, 229), rgb(238, 237, 229), rgb(215, 210, 198),
                                 rgb(232, 232, 221), rgb(216, 216, 205), rgb(206, 206, 195)};

constexpr ColorValue kCheckedFace = rgb(255, 255, 255);
constexpr ColorValue kCheckedCorner = rgb(203, 213, 214);
constexpr ColorValue kCheckedDiagonal = rgb(152, 175, 190);
constexpr ColorValue kCheckedEdge = rgb(122, 152, 175);

void drawRaisedFace(PixelCanvas& canvas, std::int32_t right, std::int32_t bottom,
                    const RaisedColors& colors) {
    // The top band, middle band and bottom band are painted in that order, and the outline goes
    // over all three.
    drawGradientBand(canvas, 0, 3, 3, colors.band1Start, colors.band1End, 1, 0, right);
    drawGradientBand(canvas, 4, sub(bottom, 4), sub(bottom, 6), colors.band2Start, colors.band2End,
                     0, 0, right);
    drawGradientBand(canvas, 0, 3, 3, colors.band3Start, colors.band3End, sub(bottom, 4), 0, right);
    // This call leaves the outline's last parameter at its default, where style 0 passes true.
    drawRoundedOutline(canvas, right, bottom, colors.corner, colors.diagonal, colors.edge);
}

}  // namespace

void drawStyle1(PixelCanvas& canvas, const FaceParams& params, std::int32_t state) {
    const std::int32_t bottom = sub(params.scaleHeight, 1);
    const std::int32_t right = sub(params.scaleWidth, 1);
    // The container colour is filled for every state, so states with no case below show only that
    // colour.
    fillParentBackColor(canvas, params, right, bottom);
    switch (state) {
        case StatePressed:
            drawRaisedFace(canvas, right, bottom, kPressed);
            break;
        case StateHover:
            drawRaisedFace(canvas, right, bottom, kHover);
            break;
        case StateChecked:
            // The checked fill is inset one pixel on every side, leaving the outermost rows and
            // columns to the outline drawn next.
            canvas.fillBox(1, 1, sub(right, 1), sub(bottom, 1), kCheckedFace);
            drawRoundedOutline(canvas, right, bottom, kCheckedCorner, kCheckedDiagonal,
                               kCheckedEdge);
            break;
        default:
            // Normal, focused and any other state: the container's colour only.
            break;
    }
}

}  // namespace candy
