// Style 6: the rimmed face.
#include <algorithm>
#include <optional>
#include <vector>

#include "candybutton/color_helpers.h"
#include "candybutton/face_base_color.h"
#include "candybutton/face_cache.h"
#include "candybutton/mirrored_row.h"
#include "candybutton/rim_face.h"
#include "candybutton/round_rect_mask.h"

namespace candy {

// Paints each row from y = 0 to bottom: outline colour on ring pixels outside the interior, then
// the body gradient on interior pixels, then the rim colour on the crescent's interior pixels.
// Only the union of ring and interior runs is written to the canvas.
void paintRimFace(PixelCanvas& canvas, std::int32_t originX, std::int32_t originY,
                  std::int32_t right, std::int32_t bottom, ColorValue base,
                  const FaceParams& params, FaceRecorder* recorder) {
    const std::int32_t r = params.cornerRadius;
    const ColorValue baseRgb = translateColor(base);
    const ColorValue brightRgb = translateColor(params.colorBright);
    const ColorValue outline = blendExplicit(kBlack, baseRgb, 50);

    const std::int32_t half = right / 2;
    // The interior is inset by one pixel on every side, so the ring pixels it leaves are a
    // one-pixel outline.
    const RoundRectMask interior(1, 1, sub(right, 2), sub(bottom, 2), r, half, bottom);
    const RoundRectMask ring(0, 0, right, bottom, r, half, bottom);
    // The crescent: the band between two equal rounded rectangles, the second one lower.
    const std::int32_t crescentWidth = sub(right, r);
    // For r = 9 the crescent is right - 9 wide and 17 high with corner radius 6, and the lower
    // copy starts at y = 4 against y = 2.
    const std::int32_t crescentHeight = sub(mul(2, r), 1);
    const std::int32_t crescentRadius = mul(2, r) / 3;
    const RoundRectMask upper(4, 2, crescentWidth, crescentHeight, crescentRadius, half, bottom);
    const RoundRectMask lower(4, r / 2, crescentWidth, crescentHeight, crescentRadius, half,
                              bottom);

    MirroredRow row(originX, right, half, recorder);
    std::vector<ColumnRun> interiorRuns, ringRuns, ringOnlyRuns, paintedRuns, upperRuns;
    const std::uint32_t outlineArgb = PixelCanvas::toArgb(outline);
    // The rim colour is recomputed only while y < r, so later rows keep the last value; with r =
    // 10, pct runs from 0 at y = 0 to 27 at y = 9.
    ColorValue rim = 0;
    for (std::int32_t y = 0; y <= bottom; ++y) {
        if (y < r) {
            std::int32_t pct = mul(y, 30) / r;
            rim = blendColors(kWhite, baseRgb, pct);
        }
        // The blend amount is 100 at the top and bottom rows and 0 at the middle; with bottom =
        // 20, y = 0 gives 100, y = 10 gives 0 and y = 20 gives 100.
        std::int32_t shade = abs(mul(sub(mul(2, y), bottom), 100) / bottom);
        const ColorValue body = blendColors(baseRgb, brightRgb, shade);

        interior.rowRuns(y, interiorRuns);
        ring.rowRuns(y, ringRuns);
        // Rows outside both masks write nothing.
        if (interiorRuns.empty() && ringRuns.empty()) continue;

        // Interior pixels win over ring pixels; the crescent lies in the upper rectangle and
        // not in the lower one.
        subtractRuns(ringRuns, interiorRuns, ringOnlyRuns);
        for (const ColumnRun& run : ringOnlyRuns) row.fill(run.first, run.last, outlineArgb);
        const std::uint32_t bodyArgb = PixelCanvas::toArgb(body);
        for (const ColumnRun& run : interiorRuns) row.fill(run.first, run.last, bodyArgb);
        // The crescent is drawn only where a row has interior pixels, so it never covers the
        // outline.
        if (!interiorRuns.empty()) {
            upper.rowRuns(y, upperRuns);
            const std::uint32_t rimArgb = PixelCanvas::toArgb(rim);
            for (const ColumnRun& u : upperRuns) {
                for (const ColumnRun& i : interiorRuns) {
                    // Each upper run is clipped to each interior run, and pixels the lower
                    // rectangle contains are skipped.
                    const std::int32_t last = std::min(u.last, i.last);
                    for (std::int32_t x = std::max(u.first, i.first); x <= last; ++x) {
                        if (!lower.contains(x, y)) row.set(x, rimArgb);
                    }
                }
            }
        }
        const std::int32_t py = add(originY, y);
        uniteRuns(ringRuns, interiorRuns, paintedRuns);
        row.write(canvas, py, paintedRuns);
    }
}

void drawStyle6(PixelCanvas& canvas, const FaceParams& params, std::int32_t state) {
    const std::optional<ColouredFace> face = colouredFaceFor(canvas, params, state);
    // With no coloured face, nothing is drawn.
    if (!face) return;
    const std::int32_t right = face->right;
    const std::int32_t bottom = face->bottom;
    const ColorValue base = face->base;
    // A face painted before with the same inputs is copied back; this face reads neither the
    // border brightness nor the control's height.
    const FaceKey key = colouredFaceKey(canvas, params, *face, 0, 0);
    paintKeptFace(key, canvas, [&](FaceRecorder* recorder) {
        paintRimFace(canvas, 0, 0, right, bottom, base, params, recorder);
    });
}

}  // namespace candy
