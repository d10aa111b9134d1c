// Container fill, shaded bands and cut-corner outline of the flat faces.
#include "candybutton/flat_face_steps.h"

#include "candybutton/color_helpers.h"

namespace candy {
namespace {

// (t * e + s) - (t * s), in this order, rounded half to even.
std::int32_t rampChannel(double t, std::int32_t s, std::int32_t e) {
    // The three products and sums stay separate and in this order: each double result is rounded
    // on its own, so regrouping them could round a channel the other way.
    const double scaledEnd = t * e;
    const double withStart = scaledEnd + s;
    const double scaledStart = t * s;
    return roundHalfEven(withStart - scaledStart);
}

}  // namespace

// Each channel moves from start toward end by t; t = 0 gives start, t = 1 gives end. For start 0
// and end 255 at t = 0.5, 127.5 rounds half to even to 128.
ColorValue rampColor(ColorValue start, ColorValue end, double t) {
    std::int32_t sr, sg, sb, er, eg, eb;
    getRgb(sr, sg, sb, start);
    getRgb(er, eg, eb, end);
    return rgb(rampChannel(t, sr, er), rampChannel(t, sg, eg), rampChannel(t, sb, eb));
}

void fillParentBackColor(PixelCanvas& canvas, const FaceParams& params, std::int32_t right,
                         std::int32_t bottom) {
    // Without a container colour the surface under the face is left untouched.
    if (!params.parentBackColor) return;
    canvas.fillBox(0, 0, right, bottom, *params.parentBackColor);
}

// Draws one horizontal line from x1 to x2 for each i from first to last, at row i + rowOffset,
// coloured at fraction i / divisor. For first 0, last 3 and divisor 3, the fractions are 0, 1/3,
// 2/3 and 1.
void drawGradientBand(PixelCanvas& canvas, std::int32_t first, std::int32_t last,
                      std::int32_t divisor, ColorValue start, ColorValue end,
                      std::int32_t rowOffset, std::int32_t x1, std::int32_t x2) {
    // An empty range draws nothing, and a zero divisor is refused before it can divide.
    if (last < first || divisor == 0) return;
    for (std::int32_t i = first;; ++i) {
        const ColorValue color = rampColor(start, end, static_cast<double>(i) / divisor);
        const std::int32_t row = add(i, rowOffset);
        canvas.drawLine(x1, row, x2, row, color);
        // Breaking at last, rather than testing i <= last, never steps i past last.
        if (i == last) break;
    }
}

void drawRoundedOutline(PixelCanvas& canvas, std::int32_t right, std::int32_t bottom,
                        ColorValue corner, ColorValue diagonal, ColorValue edge,
                        bool leftPixelFirst) {
    const std::int32_t r1 = sub(right, 1);
    const std::int32_t r2 = sub(right, 2);
    const std::int32_t b1 = sub(bottom, 1);
    const std::int32_t b2 = sub(bottom, 2);

    // Only the order of these two writes changes; both pixels get the same corner colour.
    if (leftPixelFirst) {
        canvas.setPixel(0, 1, corner);
        canvas.setPixel(1, 0, corner);
    } else {
        canvas.setPixel(1, 0, corner);
        canvas.setPixel(0, 1, corner);
    }
    // Clockwise from the top-left, each corner gets two corner pixels, a three-pixel diagonal and
    // then the edge leading to the next corner. For right 10, the top edge runs from x 2 to x 8.
    canvas.drawLine(0, 2, 2, 0, diagonal);
    canvas.drawLine(2, 0, r2, 0, edge);

    canvas.setPixel(r1, 0, corner);
    canvas.setPixel(right, 1, corner);
    canvas.drawLine(r2, 0, right, 2, diagonal);
    canvas.drawLine(right, 2, right, b2, edge);

    canvas.setPixel(right, b1, corner);
    canvas.setPixel(r1, bottom, corner);
    canvas.drawLine(right, b2, r2, bottom, diagonal);
    canvas.drawLine(r2, bottom, 2, bottom, edge);

    canvas.setPixel(1, bottom, corner);
    canvas.setPixel(0, b1, corner);
    canvas.drawLine(2, bottom, 0, b2, diagonal);
    canvas.drawLine(0, b2, 0, 2, edge);
}

}  // namespace candy
