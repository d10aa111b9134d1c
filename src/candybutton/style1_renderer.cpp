// Style 1: the flat button that shows a face only under the pointer, pressed or checked.
#include "candybutton/color_helpers.h"
#include "candybutton/flat_face_steps.h"

namespace candy {
namespace {

struct RaisedColors {
    ColorValue band1Start, band1End;
    ColorValue band2Start, band2End;
    ColorValue band3Start, band3End;
    ColorValue corner, diagonal, edge;
};

constexpr RaisedColors kPressed = {Rgb(220, 218, 209), Rgb(231, 230, 224), Rgb(231, 230, 224),
                                   Rgb(225, 224, 216), Rgb(225, 224, 216), Rgb(235, 234, 229),
                                   Rgb(215, 215, 204), Rgb(179, 179, 168), Rgb(157, 157, 146)};

constexpr RaisedColors kHover = {Rgb(254, 254, 253), Rgb(252, 252, 249), Rgb(252, 252, 249),
                                 Rgb(238, 237, 229), Rgb(238, 237, 229), Rgb(215, 210, 198),
                                 Rgb(232, 232, 221), Rgb(216, 216, 205), Rgb(206, 206, 195)};

constexpr ColorValue kCheckedFace = Rgb(255, 255, 255);
constexpr ColorValue kCheckedCorner = Rgb(203, 213, 214);
constexpr ColorValue kCheckedDiagonal = Rgb(152, 175, 190);
constexpr ColorValue kCheckedEdge = Rgb(122, 152, 175);

void DrawRaisedFace(PixelCanvas& canvas, std::int32_t right, std::int32_t bottom,
                    const RaisedColors& colors) {
    DrawGradientBand(canvas, 0, 3, 3, colors.band1Start, colors.band1End, 1, 0, right);
    DrawGradientBand(canvas, 4, Sub(bottom, 4), Sub(bottom, 6), colors.band2Start, colors.band2End,
                     0, 0, right);
    DrawGradientBand(canvas, 0, 3, 3, colors.band3Start, colors.band3End, Sub(bottom, 4), 0, right);
    DrawRoundedOutline(canvas, right, bottom, colors.corner, colors.diagonal, colors.edge);
}

}  // namespace

void DrawStyle1(PixelCanvas& canvas, const FaceParams& params, std::int32_t state) {
    const std::int32_t bottom = Sub(params.scaleHeight, 1);
    const std::int32_t right = Sub(params.scaleWidth, 1);
    FillParentBackColor(canvas, params, right, bottom);
    switch (state) {
        case StatePressed:
            DrawRaisedFace(canvas, right, bottom, kPressed);
            break;
        case StateHover:
            DrawRaisedFace(canvas, right, bottom, kHover);
            break;
        case StateChecked:
            canvas.FillBox(1, 1, Sub(right, 1), Sub(bottom, 1), kCheckedFace);
            DrawRoundedOutline(canvas, right, bottom, kCheckedCorner, kCheckedDiagonal,
                               kCheckedEdge);
            break;
        default:
            // Normal, focused and any other state: the container's colour only.
            break;
    }
}

}  // namespace candy
