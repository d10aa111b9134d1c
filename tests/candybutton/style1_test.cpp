// The flat face of style 1 and the steps it shares with style 0: container fill, shaded bands
// and the cut-corner outline.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "candybutton/face_test_support.h"
#include "candybutton/flat_face_steps.h"

namespace candy {
namespace {

using test::kUntouched;
using test::paintedSet;
using test::renderFace;
using test::samePixels;
using test::toTriple;
using test::Triple;

// The parent back colour. Every pixel the face leaves undrawn is expected to show it.
constexpr ColorValue kContainer = rgb(10, 20, 30);

FaceParams flatParams(int width, int height) {
    FaceParams params;
    params.style = ButtonStyle::Flat;
    params.scaleWidth = width;
    params.scaleHeight = height;
    params.parentBackColor = kContainer;
    // Styles 0 and 1 take no colour from these.
    params.colorButtonUp = rgb(0, 128, 0);
    params.colorButtonHover = rgb(0, 160, 0);
    params.colorButtonDown = rgb(0, 192, 0);
    params.colorBright = rgb(0, 255, 0);
    params.borderBrightness = 40;
    params.cornerRadius = 9;
    return params;
}

// The colours of column x, rows from..to.
std::vector<Triple> column(const PixelCanvas& canvas, int x, int from, int to) {
    std::vector<Triple> colours;
    for (int y = from; y <= to; ++y) colours.push_back(toTriple(canvas.pixel(x, y)));
    return colours;
}

// The colours of drawGradientBand's rows when it is drawn alone (row offset 0).
std::vector<Triple> bandAlone(int first, int last, int divisor, ColorValue start, ColorValue end) {
    PixelCanvas canvas;
    canvas.setBackColor(kUntouched);
    // The canvas is three columns wide and last + 1 rows high. The band draws columns 0 and 1, and
    // the helper reads column 1.
    canvas.resizeCanvas(3, last + 1);
    drawGradientBand(canvas, first, last, divisor, start, end, 0, 0, 2);
    return column(canvas, 1, first, last);
}

TEST(DrawGradientBand, RoundsTiesToEvenAndExtrapolatesPastTheEnd) {
    // Pressed band 2 of an 11-pixel-high button: row 5 is exactly (223.5, 222.5, ...).
    EXPECT_EQ(bandAlone(4, 6, 4, rgb(231, 230, 224), rgb(225, 224, 216)),
              (std::vector<Triple>{{225, 224, 216}, {224, 222, 214}, {222, 221, 212}}));
    // Pressed band 2 of a 23-pixel-high button runs to row 18, past its end colour.
    const auto band = bandAlone(4, 18, 16, rgb(231, 230, 224), rgb(225, 224, 216));
    // Row 4 gets t = 4 / 16. Its red is 231 - 1.5 = 229.5, rounded to the even 230, and its green
    // 228.5 becomes 228.
    EXPECT_EQ(band.front(), (Triple{230, 228, 222}));
    // Row 18 gets t = 18 / 16. Its red is 231 - 6.75 = 224.25, giving 224, one below the end
    // colour.
    EXPECT_EQ(band.back(), (Triple{224, 223, 215}));
}

TEST(DrawGradientBand, DrawsLinesWithoutTheirEndAndNothingForAnEmptyRange) {
    PixelCanvas canvas;
    canvas.setBackColor(kUntouched);
    canvas.resizeCanvas(8, 8);
    // Band rows 0 and 1 land on rows 3 and 4 at offset 3. Each is a line from column 2 to 6 that
    // stops before column 6.
    drawGradientBand(canvas, 0, 1, 1, rgb(0, 0, 0), rgb(200, 100, 0), 3, 2, 6);
    EXPECT_EQ(paintedSet(canvas),
              (std::set<std::pair<int, int>>{
                  {2, 3}, {3, 3}, {4, 3}, {5, 3}, {2, 4}, {3, 4}, {4, 4}, {5, 4}}));
    // Row 4 is band row 1, and t = 1 / 1 there, so it is exactly the end colour.
    EXPECT_EQ(toTriple(canvas.pixel(2, 4)), (Triple{200, 100, 0}));

    PixelCanvas untouched;
    untouched.setBackColor(kUntouched);
    untouched.resizeCanvas(8, 8);
    drawGradientBand(untouched, 4, 3, 3, rgb(0, 0, 0), rgb(9, 9, 9), 0, 0, 7);  // last < first
    drawGradientBand(untouched, 0, 0, 0, rgb(0, 0, 0), rgb(9, 9, 9), 0, 0, 7);  // 0 / 0
    // An inverted range and a zero divisor on a single row must both leave every pixel untouched.
    EXPECT_TRUE(paintedSet(untouched).empty());
}

TEST(DrawRoundedOutline, CutsEachCornerTheSameWayAndPaintsEachPixelOnce) {
    // c: corner pixels, d: diagonals, e: edges; '.' untouched.
    const std::vector<std::string> expected = {
        ".ceeeedc.",  //
        "cd.....dc",  //
        "d.......e",  //
        "e.......e",  //
        "e.......e",  //
        "e.......d",  //
        "cd.....dc",  //
        ".cdeeeec.",
    };
    for (bool leftPixelFirst : {false, true}) {
        PixelCanvas canvas;
        canvas.setBackColor(kUntouched);
        canvas.resizeCanvas(9, 8);
        // 8 and 7 are the last column and the last row of the 9 x 8 canvas.
        drawRoundedOutline(canvas, 8, 7, rgb(1, 0, 0), rgb(2, 0, 0), rgb(3, 0, 0), leftPixelFirst);
        std::vector<std::string> drawn;
        for (int y = 0; y < 8; ++y) {
            std::string row;
            for (int x = 0; x < 9; ++x) {
                const ColorValue c = canvas.pixel(x, y);
                row += c == rgb(1, 0, 0)   ? 'c'
                       : c == rgb(2, 0, 0) ? 'd'
                       : c == rgb(3, 0, 0) ? 'e'
                                           : '.';
            }
            drawn.push_back(row);
        }
        // Both settings of leftPixelFirst must give this same picture.
        EXPECT_EQ(drawn, expected);
    }
}

TEST(Style1, PressedAndHoverBandsDoNotDependOnTheSize) {
    const struct {
        std::int32_t state;
        // band1 lists band 1's four colours from row 1, and band3 the colours of rows bottom - 4
        // to bottom - 1.
        std::vector<Triple> band1, band3;
    } cases[] = {
        {StatePressed,
         {{220, 218, 209}, {224, 222, 214}, {227, 226, 219}, {231, 230, 224}},
         {{225, 224, 216}, {228, 227, 220}, {232, 231, 225}, {235, 234, 229}}},
        {StateHover,
         {{254, 254, 253}, {253, 253, 252}, {253, 253, 250}, {252, 252, 249}},
         {{238, 237, 229}, {230, 228, 219}, {223, 219, 208}, {215, 210, 198}}},
    };
    for (const auto& c : cases) {
        for (int height : {11, 23, 40}) {
            SCOPED_TRACE(testing::Message() << "state " << c.state << ", height " << height);
            const PixelCanvas face = renderFace(flatParams(30, height), c.state);
            const int bottom = height - 1;
            // Row 4 belongs to band 2, drawn after band 1.
            EXPECT_EQ(column(face, 10, 1, 3),
                      std::vector<Triple>(c.band1.begin(), c.band1.begin() + 3));
            EXPECT_EQ(column(face, 10, bottom - 4, bottom - 1), c.band3);
        }
    }
    // Drawn alone on rows 0..3, band 1 ends exactly on its end colour. In the face that row sits
    // one lower, on row 4, where band 2 covers it.
    const auto pressedBand1 = bandAlone(0, 3, 3, rgb(220, 218, 209), rgb(231, 230, 224));
    EXPECT_EQ(pressedBand1.back(), (Triple{231, 230, 224}));
}

TEST(Style1, MiddleBandOfSmallAndLargeButtons) {
    // Worked by hand from the band rule: row i of band 2 has t = i / (bottom - 6).
    const struct {
        std::int32_t state;
        int height, row;
        Triple expected;
    } cases[] = {
        {StatePressed, 11, 4, {225, 224, 216}},  // t = 1: the end colour
        {StatePressed, 11, 5, {224, 222, 214}},
        {StatePressed, 23, 4, {230, 228, 222}},
        {StatePressed, 23, 18, {225, 224, 216}},  // band 3 over band 2
        {StateHover, 11, 4, {238, 237, 229}},
        {StateHover, 11, 5, {234, 233, 224}},   // 234.5 and 233.25
        {StateHover, 23, 4, {248, 248, 244}},   // 248.5, 248.25, 244
        {StateHover, 23, 17, {237, 236, 228}},  // t = 17 / 16, past the end colour
    };
    for (const auto& c : cases) {
        const PixelCanvas face = renderFace(flatParams(30, c.height), c.state);
        // Each case checks one pixel in column 10 against the band rule traced in its comment.
        EXPECT_EQ(toTriple(face.pixel(10, c.row)), c.expected)
            << "state " << c.state << ", height " << c.height << ", row " << c.row;
    }
}

TEST(Style1, NormalFocusedAndUnknownStatesShowOnlyTheContainer) {
    // 0 and 2 are the normal and focused states, and -1 and 5 lie outside the known states. All
    // four must leave every pixel the container colour.
    for (std::int32_t state : {0, 2, -1, 5}) {
        const PixelCanvas face = renderFace(flatParams(17, 9), state);
        for (int y = 0; y < 9; ++y) {
            for (int x = 0; x < 17; ++x) {
                ASSERT_EQ(face.pixel(x, y), kContainer) << state << " at " << x << ", " << y;
            }
        }
    }
}

TEST(Style1, RaisedAndCheckedFacesKeepTheContainerInTheExtremeCorners) {
    for (std::int32_t state : {1, 3, 4}) {
        for (const auto& [w, h] : {std::pair{30, 23}, {7, 6}, {89, 33}}) {
            const PixelCanvas face = renderFace(flatParams(w, h), state);
            EXPECT_EQ(face.pixel(0, 0), kContainer) << state;
            EXPECT_EQ(face.pixel(w - 1, 0), kContainer) << state;
            EXPECT_EQ(face.pixel(w - 1, h - 1), kContainer) << state;
            EXPECT_EQ(face.pixel(0, h - 1), kContainer) << state;
            // The centre differs from the container colour, so these states do draw a face between
            // the corners.
            EXPECT_NE(face.pixel(w / 2, h / 2), kContainer) << state;
        }
    }
}

TEST(Style1, OutlineColoursByState) {
    const struct {
        std::int32_t state;
        Triple corner, diagonal, edge;
    } cases[] = {
        {StatePressed, {215, 215, 204}, {179, 179, 168}, {157, 157, 146}},
        {StateHover, {232, 232, 221}, {216, 216, 205}, {206, 206, 195}},
        {StateChecked, {203, 213, 214}, {152, 175, 190}, {122, 152, 175}},
    };
    for (const auto& c : cases) {
        const PixelCanvas face = renderFace(flatParams(30, 20), c.state);
        EXPECT_EQ(toTriple(face.pixel(1, 0)), c.corner) << c.state;
        // (28, 19) is the bottom row's pixel next to the right extreme corner, a corner pixel of
        // the outline like (1, 0).
        EXPECT_EQ(toTriple(face.pixel(28, 19)), c.corner) << c.state;
        EXPECT_EQ(toTriple(face.pixel(1, 1)), c.diagonal) << c.state;
        EXPECT_EQ(toTriple(face.pixel(15, 0)), c.edge) << c.state;
        EXPECT_EQ(toTriple(face.pixel(0, 10)), c.edge) << c.state;
    }
    const PixelCanvas checked = renderFace(flatParams(30, 20), StateChecked);
    for (const auto& [x, y] : {std::pair{2, 2}, {1, 10}, {15, 18}, {28, 10}}) {
        // Inside the checked outline, pixels near the corners, the edges and the bottom are pure
        // white.
        EXPECT_EQ(toTriple(checked.pixel(x, y)), (Triple{255, 255, 255})) << x << ", " << y;
    }
}

TEST(Style1, WithoutAContainerColourTheFillIsSkipped) {
    FaceParams params = flatParams(20, 12);
    params.parentBackColor.reset();
    // Without a container colour the normal face paints nothing at all, so style 1's normal face
    // is only that fill.
    EXPECT_TRUE(paintedSet(renderFace(params, StateNormal)).empty());
    const PixelCanvas hover = renderFace(params, StateHover);
    EXPECT_EQ(hover.pixel(0, 0), kUntouched);
    // Hover's row 1 is still band 1's first colour, with the corner left untouched.
    EXPECT_EQ(toTriple(hover.pixel(10, 1)), (Triple{254, 254, 253}));
}

TEST(Style1, ColourPropertiesPlayNoPart) {
    FaceParams params = flatParams(25, 15);
    FaceParams other = params;
    // other differs in every colour field, in borderBrightness and in cornerRadius. The faces must
    // still match in all five states.
    other.colorButtonUp = other.colorButtonHover = other.colorButtonDown = rgb(9, 9, 9);
    other.colorBright = rgb(1, 1, 1);
    other.borderBrightness = -80;
    other.cornerRadius = 0;
    for (std::int32_t state : {0, 1, 2, 3, 4}) {
        EXPECT_TRUE(samePixels(renderFace(params, state), renderFace(other, state))) << state;
    }
}

}  // namespace
}  // namespace candy
