// The coloured faces are painted a row at a time from precomputed runs and tables. This
// compares them, pixel for pixel, with the plain pixel-by-pixel painting they stand for.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "candybutton/face_test_support.h"
#include "candybutton/gloss_face.h"

namespace candy {
namespace {

using test::kUntouched;
using test::launcherParams;
using test::renderFace;

// The mix worked out by hand rather than by the button's own blendColors, so that a fault there
// shows up here: the percentage clamped to 0..100, each channel moved from a toward b by that
// share with the quotient truncated toward zero. The colours here are all explicit.
constexpr ColorValue blend(ColorValue a, ColorValue b, std::int32_t pct) {
    pct = std::clamp(pct, 0, 100);
    ColorValue mixed = 0;
    for (const int shift : {0, 8, 16}) {
        const int from = static_cast<int>((a >> shift) & 0xFF);
        const int to = static_cast<int>((b >> shift) & 0xFF);
        mixed |= static_cast<ColorValue>(from + ((to - from) * pct) / 100) << shift;
    }
    return mixed;
}
static_assert(blend(rgb(0, 0, 0), rgb(255, 255, 255), 50) == rgb(127, 127, 127));
static_assert(blend(rgb(255, 255, 255), rgb(0, 0, 0), 50) == rgb(128, 128, 128));
static_assert(blend(rgb(0, 255, 0), rgb(0, 128, 0), 56) == rgb(0, 184, 0));
static_assert(blend(rgb(1, 2, 3), rgb(9, 8, 7), 150) == rgb(9, 8, 7));
static_assert(blend(rgb(1, 2, 3), rgb(9, 8, 7), -5) == rgb(1, 2, 3));

ColorValue baseFor(const FaceParams& p, std::int32_t state) {
    if (state == StateHover) return p.colorButtonHover;
    if (state == StatePressed || state == StateChecked) return p.colorButtonDown;
    return p.colorButtonUp;
}

// Styles 2 to 5, one pixel at a time, tests and blends exactly as described for the face, on a
// surface of the control's size unless another is given. The hover face spans the surface,
// the others the control.
PixelCanvas plainGlossFace(const FaceParams& p, std::int32_t state, int surfaceWidth = 0,
                           int surfaceHeight = 0) {
    PixelCanvas canvas;
    canvas.setBackColor(kUntouched);
    canvas.resizeCanvas(surfaceWidth > 0 ? surfaceWidth : p.scaleWidth,
                        surfaceHeight > 0 ? surfaceHeight : p.scaleHeight);
    const std::int32_t right = (state == StateHover ? canvas.width() : p.scaleWidth) - 1;
    const std::int32_t bottom = p.scaleHeight - 1;
    const std::int32_t r = p.cornerRadius;
    const GlossParams g = makeGlossParams(p.style, r, p.scaleWidth, p.scaleHeight);
    const ColorValue base = baseFor(p, state);
    const float kY = static_cast<float>((100 - g.glowSpreadY) / static_cast<double>(2 * bottom));
    const float kX = static_cast<float>((100 - g.glowSpreadX) / static_cast<double>(right));
    const ColorValue border = p.borderBrightness >= 0 ? blend(base, kWhite, p.borderBrightness)
                                                      : blend(base, kBlack, -p.borderBrightness);
    ColorValue glossColor = 0;
    for (std::int32_t y = 0; y <= bottom; ++y) {
        for (std::int32_t x = 0; x <= right / 2; ++x) {
            ColorValue color;
            if (isInRoundRect(x, y, 1, 1, right - 2, bottom - 2, r)) {
                if (g.glossTop < y && y < g.glossTop + g.glossHeight && r != 0) {
                    glossColor = blend(kWhite, base, g.glossBasePct + (g.glossSlopePct * y) / r);
                }
                if (isInRoundRect(x, y, g.glossLeft, g.glossTop, g.glossWidth, g.glossHeight,
                                  g.glossRadius)) {
                    color = glossColor;
                } else {
                    // NOLINTNEXTLINE(bugprone-integer-division): the centre column is whole
                    const double a = static_cast<double>(kX) * (x - right / 2);
                    const double b = static_cast<double>(kY) * (y - bottom);
                    color = blend(p.colorBright, base, roundHalfEven(a * a + b * b));
                    if (x < r) color = blend(kBlack, color, ((x + (3 * y) / 2) * 70) / r);
                }
            } else if (isInRoundRect(x, y, 0, 0, right, bottom, r)) {
                color = border;
            } else {
                continue;
            }
            canvas.setPixel(x, y, color);
            canvas.setPixel(right - x, y, color);
        }
    }
    return canvas;
}

// Style 6, one pixel at a time.
PixelCanvas plainRimFace(const FaceParams& p, std::int32_t state) {
    PixelCanvas canvas;
    canvas.setBackColor(kUntouched);
    canvas.resizeCanvas(p.scaleWidth, p.scaleHeight);
    const std::int32_t right = p.scaleWidth - 1, bottom = p.scaleHeight - 1;
    const std::int32_t r = p.cornerRadius;
    const ColorValue base = baseFor(p, state);
    const ColorValue outline = blend(kBlack, base, 50);
    ColorValue rim = 0;
    for (std::int32_t y = 0; y <= bottom; ++y) {
        if (y < r) rim = blend(kWhite, base, (y * 30) / r);
        const std::int32_t shade = std::abs(((2 * y - bottom) * 100) / bottom);
        for (std::int32_t x = 0; x <= right / 2; ++x) {
            ColorValue color;
            if (isInRoundRect(x, y, 1, 1, right - 2, bottom - 2, r)) {
                const bool a = isInRoundRect(x, y, 4, 2, right - r, 2 * r - 1, (2 * r) / 3);
                const bool b = isInRoundRect(x, y, 4, r / 2, right - r, 2 * r - 1, (2 * r) / 3);
                color = a && !b ? rim : blend(base, p.colorBright, shade);
            } else if (isInRoundRect(x, y, 0, 0, right, bottom, r)) {
                color = outline;
            } else {
                continue;
            }
            canvas.setPixel(x, y, color);
            canvas.setPixel(right - x, y, color);
        }
    }
    return canvas;
}

std::string firstDifference(const PixelCanvas& a, const PixelCanvas& b) {
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
            }
        }
    }
    return {};
}

TEST(FaceReference, CandyFacesMatchPlainPaintingPixelForPixel) {
    for (int style = 2; style <= 5; ++style) {
        for (int width = 3; width <= 48; width += 2) {
            for (int height = 3; height <= 40; height += 1) {
                for (std::int32_t state : {0, 1, 3}) {
                    FaceParams params = launcherParams(style, width, height);
                    params.borderBrightness = (width * 7 + height) % 201 - 100;
                    ASSERT_EQ(
                        firstDifference(renderFace(params, state), plainGlossFace(params, state)),
                        "")
                        << "style " << style << " state " << state << " " << width << "x" << height;
                }
            }
        }
    }
}

// Colours of every kind of mix: bright above and below the base, channels at the ends of
// their range, and dark borders as well as light ones.
struct FaceColours {
    ColorValue up, hover, down, bright;
    std::int32_t borderBrightness;
};
constexpr FaceColours kColourSets[] = {
    {rgb(0, 128, 0), rgb(0, 160, 0), rgb(0, 192, 0), rgb(0, 255, 0), 0},
    {rgb(200, 30, 90), rgb(255, 255, 255), rgb(0, 0, 0), rgb(10, 240, 130), 37},
    {rgb(255, 0, 255), rgb(1, 2, 254), rgb(128, 127, 129), rgb(0, 0, 0), -64},
    {rgb(17, 200, 255), rgb(250, 5, 60), rgb(99, 99, 99), rgb(255, 255, 0), 100},
};

FaceParams colouredParams(int style, int width, int height, const FaceColours& c) {
    FaceParams params = launcherParams(style, width, height);
    params.colorButtonUp = c.up;
    params.colorButtonHover = c.hover;
    params.colorButtonDown = c.down;
    params.colorBright = c.bright;
    params.borderBrightness = c.borderBrightness;
    return params;
}

TEST(FaceReference, CandyFacesOfEveryWidthColourAndStateMatchPlainPainting) {
    // Even and odd widths, the launcher's two button shapes among them; each size is painted
    // in every colour set and state in turn, so that what the painter keeps while the shape
    // stays is used, and the shape then changes under it.
    std::vector<std::pair<int, int>> sizes = {{89, 33}, {49, 73}, {90, 33}, {50, 73}, {89, 33}};
    for (int width = 3; width <= 36; ++width) sizes.push_back({width, 3 + (width * 5) % 31});
    for (int style = 2; style <= 5; ++style) {
        for (const auto& [width, height] : sizes) {
            for (const FaceColours& colours : kColourSets) {
                for (std::int32_t state : {0, 1, 2, 3, 4}) {
                    const FaceParams params = colouredParams(style, width, height, colours);
                    ASSERT_EQ(
                        firstDifference(renderFace(params, state), plainGlossFace(params, state)),
                        "")
                        << "style " << style << " state " << state << " " << width << "x" << height
                        << " border " << colours.borderBrightness;
                }
            }
        }
    }
}

TEST(FaceReference, FacesOfOneSizeInTurnMatchPlainPainting) {
    // One size throughout, while the radius, the style (and with it the gloss zone) or the
    // colours change from one face to the next.
    for (const auto& [width, height] : {std::pair{89, 33}, {49, 73}, {24, 24}}) {
        for (std::int32_t radius : {16, 12, 5, 16, 0, 30}) {
            for (int style : {2, 3, 4, 5, 2}) {
                for (const FaceColours& colours : {kColourSets[2], kColourSets[0]}) {
                    FaceParams params = colouredParams(style, width, height, colours);
                    params.cornerRadius = radius;
                    ASSERT_EQ(firstDifference(renderFace(params, 0), plainGlossFace(params, 0)), "")
                        << "style " << style << " radius " << radius << " " << width << "x"
                        << height;
                }
            }
        }
    }
}

TEST(FaceReference, FacesOfSeveralShapesInTurnMatchPlainPainting) {
    // Shapes painted round and round, a face of each in turn: first a few, so that each face
    // is of a shape painted a few faces before, then more than the painter keeps, so that
    // shapes are given up and made again. Radii and styles vary with the size too.
    for (const int shapeCount : {2, 3, 7, 12}) {
        for (int round = 0; round < 3; ++round) {
            for (int shape = 0; shape < shapeCount; ++shape) {
                const int style = 2 + shape % 4;
                const FaceParams params = colouredParams(style, 40 + shape, 20 + (shape % 3) * 7,
                                                         kColourSets[(shape + round) % 4]);
                const std::int32_t state = (shape + round) % 5;
                ASSERT_EQ(firstDifference(renderFace(params, state), plainGlossFace(params, state)),
                          "")
                    << shapeCount << " shapes, round " << round << ": style " << style << " state "
                    << state << " " << params.scaleWidth << "x" << params.scaleHeight;
            }
        }
    }
}

TEST(FaceReference, FacesOfOneHeightAndManyWidthsInTurnMatchPlainPainting) {
    // A row of buttons of one height: wider and narrower in turn, even and odd, so that the
    // painter takes the shape it keeps for the wide ones and moves their middle column, and
    // narrow ones, whose left and right corners meet, have shapes of their own.
    const int widths[] = {89, 57, 120, 90, 24, 61, 17, 30, 88, 200, 31, 29, 89};
    for (int style = 2; style <= 5; ++style) {
        for (const int height : {33, 73, 20}) {
            for (const int width : widths) {
                for (std::int32_t state : {0, 1}) {
                    const FaceParams params = colouredParams(style, width, height, kColourSets[1]);
                    ASSERT_EQ(
                        firstDifference(renderFace(params, state), plainGlossFace(params, state)),
                        "")
                        << "style " << style << " state " << state << " " << width << "x" << height;
                }
            }
        }
    }
}

TEST(FaceReference, NarrowAndWideFacesOfOneHeightInTurnMatchPlainPainting) {
    // Buttons of one height share the rows kept for the first of them, cut at or stretched to
    // each one's middle: narrow ones, whose corners reach the middle, between wide ones, even
    // and odd, from the narrowest face painted on. Radii from none to beyond half the height;
    // a narrow face painted first makes the rows from a wider reference.
    const int widths[] = {17, 49, 3, 28, 80, 18, 4, 26, 27, 25, 29, 5, 120, 16, 24, 6, 17};
    for (int style = 2; style <= 5; ++style) {
        for (const int height : {73, 33, 12}) {
            for (const std::optional<std::int32_t> radius :
                 {std::optional<std::int32_t>{}, {0}, {3}, {12}, {20}}) {
                for (const int width : widths) {
                    FaceParams params = colouredParams(style, width, height, kColourSets[2]);
                    if (radius) params.cornerRadius = *radius;
                    ASSERT_EQ(firstDifference(renderFace(params, 0), plainGlossFace(params, 0)), "")
                        << "style " << style << " radius " << params.cornerRadius << " " << width
                        << "x" << height;
                }
            }
        }
    }
}

TEST(FaceReference, CandyFacesOnASurfaceOfAnotherSizeMatchPlainPainting) {
    // A face wider or taller than its surface is cut off at the edges; on a larger surface
    // the pixels around it are left alone.
    const std::pair<int, int> surfaces[] = {{20, 33}, {88, 33}, {89, 20}, {120, 50}, {1, 1}};
    for (int style = 2; style <= 5; ++style) {
        for (const auto& [surfaceWidth, surfaceHeight] : surfaces) {
            for (std::int32_t state : {0, 1, 3}) {
                const FaceParams params = colouredParams(style, 89, 33, kColourSets[1]);
                PixelCanvas canvas;
                canvas.setBackColor(kUntouched);
                canvas.resizeCanvas(surfaceWidth, surfaceHeight);
                drawFace(canvas, params, state);
                ASSERT_EQ(firstDifference(
                              canvas, plainGlossFace(params, state, surfaceWidth, surfaceHeight)),
                          "")
                    << "style " << style << " state " << state << " on " << surfaceWidth << "x"
                    << surfaceHeight;
            }
        }
    }
}

TEST(FaceReference, RimFacesMatchPlainPaintingPixelForPixel) {
    for (int width = 3; width <= 60; width += 2) {
        for (int height = 3; height <= 50; ++height) {
            for (std::int32_t state : {0, 1, 3}) {
                const FaceParams params = launcherParams(6, width, height);
                ASSERT_EQ(firstDifference(renderFace(params, state), plainRimFace(params, state)),
                          "")
                    << "state " << state << " " << width << "x" << height;
            }
        }
    }
}

TEST(FaceReference, UnusualRadiiMatchPlainPaintingToo) {
    // Radii the region builder never chooses: none, negative, beyond half the size.
    for (int style : {2, 3, 4, 5, 6}) {
        for (std::int32_t radius : {-3, 0, 1, 2, 25}) {
            for (const auto& [width, height] : {std::pair{30, 20}, {9, 31}, {45, 12}}) {
                FaceParams params = launcherParams(style, width, height);
                params.cornerRadius = radius;
                const PixelCanvas plain =
                    style == 6 ? plainRimFace(params, 0) : plainGlossFace(params, 0);
                ASSERT_EQ(firstDifference(renderFace(params, 0), plain), "")
                    << "style " << style << " radius " << radius << " " << width << "x" << height;
            }
        }
    }
}

}  // namespace
}  // namespace candy
