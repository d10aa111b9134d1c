// The rimmed face of style 6, with the launcher's green colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "candybutton/face_test_support.h"

namespace candy {
namespace {

using test::launcherParams;
using test::mirroredRegion;
using test::paintedSet;
using test::renderFace;
using test::samePixels;
using test::toTriple;
using test::Triple;

// Samples single pixels of the normal face of an 89 by 33 button and compares each with an exact
// colour triple. Column 44 runs down the middle from outline to outline. The failure message names
// the pixel, so a wrong colour points straight at its row.
TEST(Style6, NormalFaceOfAnEightyNineByThirtyThreeButton) {
    const PixelCanvas face = renderFace(launcherParams(6, 89, 33), StateNormal);
    const struct {
        int x, y;
        Triple expected;
    } cases[] = {
        {44, 1, {0, 64, 0}},       // outline
        {44, 2, {0, 238, 0}},      // body near the top
        {44, 3, {235, 245, 235}},  // crescent
        {44, 4, {230, 243, 230}}, {44, 5, {222, 239, 222}}, {44, 6, {0, 206, 0}},
        {44, 10, {0, 174, 0}},    {44, 16, {0, 128, 0}},  // middle row: the base colour
        {44, 24, {0, 191, 0}},    {44, 30, {0, 238, 0}},    {44, 31, {0, 64, 0}},
        {1, 16, {0, 64, 0}},      {10, 3, {235, 245, 235}}, {6, 4, {0, 223, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toTriple(face.pixel(c.x, c.y)), c.expected) << "(" << c.x << ", " << c.y << ")";
    }
}

TEST(Style6, CrescentCurlsDownAtBothEnds) {
    const PixelCanvas face = renderFace(launcherParams(6, 89, 33), StateNormal);
    // Crescent pixels are whitish: the body and outline have no red.
    const auto crescentRows = [&](int x) {
        std::vector<int> rows;
        for (int y = 0; y <= 32; ++y) {
            const ColorValue color = face.pixel(x, y);
            if (color != test::kUntouched && toTriple(color)[0] > 0) rows.push_back(y);
        }
        return rows;
    };
    // In the middle column the crescent is three rows deep, 3 to 5. Near the left end, at column
    // 5, it reaches down to row 8. Column 83 mirrors column 5.
    EXPECT_EQ(crescentRows(44), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(crescentRows(5).back(), 8);
    EXPECT_EQ(crescentRows(88 - 5), crescentRows(5));
    // Scans every column from 0 to 88, so row 8 must be the deepest crescent pixel anywhere, not
    // only at column 5.
    int lowest = 0;
    for (int x = 0; x <= 88; ++x) {
        for (int y : crescentRows(x)) lowest = std::max(lowest, y);
    }
    EXPECT_EQ(lowest, 8);
}

// Hover, pressed and checked each change the outline at row 1, the crescent at row 3 and the base
// at row 16; checked matches pressed.
TEST(Style6, HoverAndPressedFacesUseTheirBaseColours) {
    const struct {
        std::int32_t state;
        Triple row1, row3, row16;
    } cases[] = {
        {StateHover, {0, 80, 0}, {235, 248, 235}, {0, 160, 0}},
        {StatePressed, {0, 96, 0}, {235, 250, 235}, {0, 192, 0}},
        {StateChecked, {0, 96, 0}, {235, 250, 235}, {0, 192, 0}},
    };
    for (const auto& c : cases) {
        const PixelCanvas face = renderFace(launcherParams(6, 89, 33), c.state);
        EXPECT_EQ(toTriple(face.pixel(44, 1)), c.row1) << c.state;
        EXPECT_EQ(toTriple(face.pixel(44, 3)), c.row3) << c.state;
        EXPECT_EQ(toTriple(face.pixel(44, 16)), c.row16) << c.state;
    }
    const FaceParams params = launcherParams(6, 89, 33);
    // Focus alone changes no pixel, and checked draws exactly as pressed.
    EXPECT_TRUE(samePixels(renderFace(params, StateFocused), renderFace(params, StateNormal)));
    EXPECT_TRUE(samePixels(renderFace(params, StateChecked), renderFace(params, StatePressed)));
}

TEST(Style6, PaintsExactlyTheWindowRegion) {
    // Painted pixels must equal this stepped region exactly. A gap inside or a stray pixel outside
    // both fail.
    const auto region = mirroredRegion(32, {{1, 1, 8, 80},
                                            {2, 2, 6, 82},
                                            {3, 3, 5, 83},
                                            {4, 5, 3, 85},
                                            {6, 6, 2, 86},
                                            {7, 16, 1, 87}});
    EXPECT_EQ(paintedSet(renderFace(launcherParams(6, 89, 33), StateNormal)), region);
}

TEST(Style6, BorderBrightnessPlaysNoPart) {
    FaceParams params = launcherParams(6, 89, 33);
    const PixelCanvas plain = renderFace(params, StateNormal);
    // Setting borderBrightness to 70 must leave every pixel of this style unchanged.
    params.borderBrightness = 70;
    EXPECT_TRUE(samePixels(renderFace(params, StateNormal), plain));
}

TEST(Style6, UnknownStatesAndTinySizesPaintNothing) {
    // States -1 and 5 lie outside the known states, so they paint nothing.
    for (std::int32_t state : {-1, 5}) {
        EXPECT_TRUE(paintedSet(renderFace(launcherParams(6, 89, 33), state)).empty());
    }
    // A width or height of 1 or 2 leaves the face empty.
    for (const auto& [w, h] : {std::pair{89, 1}, {89, 2}, {1, 33}, {2, 33}}) {
        EXPECT_TRUE(paintedSet(renderFace(launcherParams(6, w, h), StateNormal)).empty())
            << w << "x" << h;
    }
}

}  // namespace
}  // namespace candy
