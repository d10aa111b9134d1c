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
namespace {

constexpr ColorValue kWhite = Rgb(255, 255, 255);
constexpr ColorValue kBlack = Rgb(0, 0, 0);

}  // namespace

void PaintRimFace(PixelCanvas& canvas, std::int32_t originX, std::int32_t originY,
                  std::int32_t right, std::int32_t bottom, ColorValue base,
                  const FaceParams& params, FaceRecorder* recorder) {
    const std::int32_t r = params.cornerRadius;
    const ColorValue baseRgb = TranslateColor(base);
    const ColorValue brightRgb = TranslateColor(params.colorBright);
    const ColorValue outline = BlendExplicit(kBlack, baseRgb, 50);

    const std::int32_t half = right / 2;
    const RoundRectMask interior(1, 1, Sub(right, 2), Sub(bottom, 2), r, half, bottom);
    const RoundRectMask ring(0, 0, right, bottom, r, half, bottom);
    // The crescent: the band between two equal rounded rectangles, the second one lower.
    const std::int32_t crescentWidth = Sub(right, r);
    const std::int32_t crescentHeight = Sub(Mul(2, r), 1);
    const std::int32_t crescentRadius = Mul(2, r) / 3;
    const RoundRectMask upper(4, 2, crescentWidth, crescentHeight, crescentRadius, half, bottom);
    const RoundRectMask lower(4, r / 2, crescentWidth, crescentHeight, crescentRadius, half,
                              bottom);

    MirroredRow row(originX, right, half, recorder);
    std::vector<ColumnRun> interiorRuns, ringRuns, ringOnlyRuns, paintedRuns, upperRuns;
    const std::uint32_t outlineArgb = PixelCanvas::ToArgb(outline);
    ColorValue rim = 0;
    for (std::int32_t y = 0; y <= bottom; ++y) {
        if (y < r) {
            std::int32_t pct = Mul(y, 30) / r;
            rim = BlendColors(kWhite, baseRgb, pct);
        }
        std::int32_t shade = Abs(Mul(Sub(Mul(2, y), bottom), 100) / bottom);
        const ColorValue body = BlendColors(baseRgb, brightRgb, shade);

        interior.RowRuns(y, interiorRuns);
        ring.RowRuns(y, ringRuns);
        if (interiorRuns.empty() && ringRuns.empty()) continue;

        // Interior pixels win over ring pixels; the crescent lies in the upper rectangle and
        // not in the lower one.
        SubtractRuns(ringRuns, interiorRuns, ringOnlyRuns);
        for (const ColumnRun& run : ringOnlyRuns) row.Fill(run.first, run.last, outlineArgb);
        const std::uint32_t bodyArgb = PixelCanvas::ToArgb(body);
        for (const ColumnRun& run : interiorRuns) row.Fill(run.first, run.last, bodyArgb);
        if (!interiorRuns.empty()) {
            upper.RowRuns(y, upperRuns);
            const std::uint32_t rimArgb = PixelCanvas::ToArgb(rim);
            for (const ColumnRun& u : upperRuns) {
                for (const ColumnRun& i : interiorRuns) {
                    const std::int32_t last = std::min(u.last, i.last);
                    for (std::int32_t x = std::max(u.first, i.first); x <= last; ++x) {
                        if (!lower.Contains(x, y)) row.Set(x, rimArgb);
                    }
                }
            }
        }
        const std::int32_t py = Add(originY, y);
        UniteRuns(ringRuns, interiorRuns, paintedRuns);
        row.Write(canvas, py, paintedRuns);
    }
}

void DrawStyle6(PixelCanvas& canvas, const FaceParams& params, std::int32_t state) {
    const std::optional<ColouredFace> face = ColouredFaceFor(canvas, params, state);
    if (!face) return;
    const std::int32_t right = face->right;
    const std::int32_t bottom = face->bottom;
    const ColorValue base = face->base;
    // A face painted before with the same inputs is copied back; this face reads neither the
    // border brightness nor the control's height.
    const FaceKey key = ColouredFaceKey(canvas, params, *face, 0, 0);
    PaintKeptFace(key, canvas, [&](FaceRecorder* recorder) {
        PaintRimFace(canvas, 0, 0, right, bottom, base, params, recorder);
    });
}

}  // namespace candy
