// Container fill, shaded bands and cut-corner outline of the flat faces.
#include "candybutton/flat_face_steps.h"

#include "candybutton/color_helpers.h"

namespace candy {
namespace {

// (t * e + s) - (t * s), in this order, rounded half to even.
std::int32_t RampChannel(double t, std::int32_t s, std::int32_t e) {
    const double scaledEnd = t * e;
    const double withStart = scaledEnd + s;
    const double scaledStart = t * s;
    return RoundHalfEven(withStart - scaledStart);
}

}  // namespace

ColorValue RampColor(ColorValue start, ColorValue end, double t) {
    std::int32_t sr, sg, sb, er, eg, eb;
    GetRGB(sr, sg, sb, start);
    GetRGB(er, eg, eb, end);
    return Rgb(RampChannel(t, sr, er), RampChannel(t, sg, eg), RampChannel(t, sb, eb));
}

void FillParentBackColor(PixelCanvas& canvas, const FaceParams& params, std::int32_t right,
                         std::int32_t bottom) {
    if (!params.parentBackColor) return;
    canvas.FillBox(0, 0, right, bottom, *params.parentBackColor);
}

void DrawGradientBand(PixelCanvas& canvas, std::int32_t first, std::int32_t last,
                      std::int32_t divisor, ColorValue start, ColorValue end,
                      std::int32_t rowOffset, std::int32_t x1, std::int32_t x2) {
    if (last < first || divisor == 0) return;
    for (std::int32_t i = first;; ++i) {
        const ColorValue color = RampColor(start, end, static_cast<double>(i) / divisor);
        const std::int32_t row = Add(i, rowOffset);
        canvas.DrawLine(x1, row, x2, row, color);
        if (i == last) break;
    }
}

void DrawRoundedOutline(PixelCanvas& canvas, std::int32_t right, std::int32_t bottom,
                        ColorValue corner, ColorValue diagonal, ColorValue edge,
                        bool leftPixelFirst) {
    const std::int32_t r1 = Sub(right, 1);
    const std::int32_t r2 = Sub(right, 2);
    const std::int32_t b1 = Sub(bottom, 1);
    const std::int32_t b2 = Sub(bottom, 2);

    if (leftPixelFirst) {
        canvas.SetPixel(0, 1, corner);
        canvas.SetPixel(1, 0, corner);
    } else {
        canvas.SetPixel(1, 0, corner);
        canvas.SetPixel(0, 1, corner);
    }
    canvas.DrawLine(0, 2, 2, 0, diagonal);
    canvas.DrawLine(2, 0, r2, 0, edge);

    canvas.SetPixel(r1, 0, corner);
    canvas.SetPixel(right, 1, corner);
    canvas.DrawLine(r2, 0, right, 2, diagonal);
    canvas.DrawLine(right, 2, right, b2, edge);

    canvas.SetPixel(right, b1, corner);
    canvas.SetPixel(r1, bottom, corner);
    canvas.DrawLine(right, b2, r2, bottom, diagonal);
    canvas.DrawLine(r2, bottom, 2, bottom, edge);

    canvas.SetPixel(1, bottom, corner);
    canvas.SetPixel(0, b1, corner);
    canvas.DrawLine(2, bottom, 0, b2, diagonal);
    canvas.DrawLine(0, b2, 0, 2, edge);
}

}  // namespace candy
