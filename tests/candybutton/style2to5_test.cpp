// The candy faces of styles 2 to 5, with the launcher's green colours.
#include <gtest/gtest.h>

#include "candybutton/face_test_support.h"
#include "candybutton/gloss_face.h"

namespace candy {
namespace {

using test::launcherParams;
using test::mirroredRegion;
using test::paintedSet;
using test::renderFace;
using test::samePixels;
using test::toTriple;
using test::Triple;

// One expected pixel: its position and colour.
struct PixelCase {
    int x, y;
    Triple expected;
};

// Checks each listed pixel separately and names the failing position, so one wrong pixel does not
// hide the others.
void expectPixels(const PixelCanvas& canvas, std::initializer_list<PixelCase> cases) {
    for (const PixelCase& c : cases) {
        EXPECT_EQ(toTriple(canvas.pixel(c.x, c.y)), c.expected) << "(" << c.x << ", " << c.y << ")";
    }
}

TEST(GlossParams, FollowTheStyleTable) {
    // The last two arguments are the width and height used by launcherParams. Here glossLeft is
    // half the second argument, 16 / 2 = 8.
    const GlossParams s2 = makeGlossParams(ButtonStyle::Candy2, 16, 89, 33);
    EXPECT_EQ(s2.glossLeft, 8);
    EXPECT_EQ(s2.glossTop, 1);
    EXPECT_EQ(s2.glossRadius, 8);
    EXPECT_EQ(s2.glossHeight, 16);
    // 121 equals 89 + 2 * 16. Style 3's 73 below likewise equals 49 + 2 * 12.
    EXPECT_EQ(s2.glossWidth, 121);
    EXPECT_EQ(s2.glowSpreadY, 60);
    // Half-even rounding of the gloss's left edge: 7.5 -> 8, 6.5 -> 6; -7.5 -> -8.
    EXPECT_EQ(makeGlossParams(ButtonStyle::Candy2, 15, 89, 31).glossLeft, 8);
    EXPECT_EQ(makeGlossParams(ButtonStyle::Candy2, 13, 89, 27).glossLeft, 6);
    // Style 5 negates the same half-even half: -7.5 becomes -8 and -6.5 becomes -6.
    EXPECT_EQ(makeGlossParams(ButtonStyle::Candy5, 15, 89, 31).glossLeft, -8);
    EXPECT_EQ(makeGlossParams(ButtonStyle::Candy5, 13, 89, 27).glossLeft, -6);
    EXPECT_EQ(makeGlossParams(ButtonStyle::Candy5, 16, 89, 33).glossTop, -18);
    EXPECT_EQ(makeGlossParams(ButtonStyle::Candy5, 16, 89, 33).glossHeight, 33);
    EXPECT_EQ(makeGlossParams(ButtonStyle::Candy5, 16, 89, 33).glowSpreadX, 80);
    EXPECT_EQ(makeGlossParams(ButtonStyle::Candy4, 16, 89, 33).glossLeft, 4);
    EXPECT_EQ(makeGlossParams(ButtonStyle::Candy4, 16, 89, 33).glossHeight, 14);
    // Style 3's vertical spread: 100 - 700 / H, half-even, at most 80.
    EXPECT_EQ(makeGlossParams(ButtonStyle::Candy3, 12, 49, 73).glowSpreadY, 80);
    // 700 / 8 = 87.5, so 12.5 rounds to the even 12.
    EXPECT_EQ(makeGlossParams(ButtonStyle::Candy3, 12, 49, 8).glowSpreadY, 12);
    // 700 / 28 = 25 exactly, which gives 75.
    EXPECT_EQ(makeGlossParams(ButtonStyle::Candy3, 12, 49, 28).glowSpreadY, 75);
    EXPECT_EQ(makeGlossParams(ButtonStyle::Candy3, 12, 49, 37).glowSpreadY, 80);  // 81 capped
    EXPECT_EQ(makeGlossParams(ButtonStyle::Candy3, 12, 49, 40).glossWidth, 73);
    // A style value outside 2..5 gives a zero gloss width and a zero spread.
    const GlossParams none = makeGlossParams(static_cast<ButtonStyle>(7), 16, 89, 33);
    EXPECT_EQ(none.glossWidth, 0);
    EXPECT_EQ(none.glowSpreadY, 0);
}

TEST(Style2, NormalFaceOfALauncherButton) {
    // The arguments are style 2 at width 89 and height 33.
    const PixelCanvas face = renderFace(launcherParams(2, 89, 33), StateNormal);
    expectPixels(face, {
                           {44, 1, {0, 128, 0}},      // ring
                           {44, 2, {240, 248, 240}},  // gloss
                           {44, 5, {217, 236, 217}},
                           {44, 16, {128, 192, 128}},  // last gloss row
                           {44, 30, {0, 253, 0}},      // glow
                           {44, 31, {0, 128, 0}},      // ring
                           {2, 16, {0, 128, 0}},       // shadowed body
                           {10, 12, {161, 209, 161}},  // gloss zone
                       });
}

TEST(Style2, HoverAndPressedFacesUseTheirBaseColours) {
    const struct {
        std::int32_t state;
        Triple row2, row16, row30;
    } cases[] = {
        {StateHover, {240, 250, 240}, {128, 208, 128}, {0, 254, 0}},
        {StatePressed, {240, 252, 240}, {128, 224, 128}, {0, 254, 0}},
        {StateChecked, {240, 252, 240}, {128, 224, 128}, {0, 254, 0}},
    };
    // Hover, pressed and checked each brighten the gloss and glow rows. Pressed and checked give
    // identical colours.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        const PixelCanvas face = renderFace(launcherParams(2, 89, 33), c.state);
        expectPixels(face, {{44, 2, c.row2}, {44, 16, c.row16}, {44, 30, c.row30}});
    }
}

TEST(Style2, PaintsExactlyTheWindowRegion) {
    const auto region = mirroredRegion(32, {{1, 1, 13, 75},
                                            {2, 2, 10, 78},
                                            {3, 3, 8, 80},
                                            {4, 4, 7, 81},
                                            {5, 5, 5, 83},
                                            {6, 7, 4, 84},
                                            {8, 8, 3, 85},
                                            {9, 10, 2, 86},
                                            {11, 16, 1, 87}});
    // The painted set must equal the region in every state, so only the colours depend on the
    // state.
    for (std::int32_t state : {0, 1, 2, 3, 4}) {
        EXPECT_EQ(paintedSet(renderFace(launcherParams(2, 89, 33), state)), region) << state;
    }
}

TEST(Style3, NormalFaceAndRegionOfALauncherButton) {
    const PixelCanvas face = renderFace(launcherParams(3, 49, 73), StateNormal);
    expectPixels(face, {
                           {24, 2, {227, 242, 227}},
                           {24, 5, {182, 219, 182}},
                           {24, 7, {153, 205, 153}},  // 70 * 7 / 12 = 40: the slope shows
                           {24, 36, {0, 224, 0}},
                           {24, 70, {0, 255, 0}},
                       });
    // Row ranges reach 36 of the mirrored height 72. The final range, 8..36, spans columns 1 to 47
    // of the 49.
    const auto region = mirroredRegion(72, {{1, 1, 9, 39},
                                            {2, 2, 7, 41},
                                            {3, 3, 5, 43},
                                            {4, 4, 4, 44},
                                            {5, 5, 3, 45},
                                            {6, 7, 2, 46},
                                            {8, 36, 1, 47}});
    EXPECT_EQ(paintedSet(face), region);
}

TEST(Style4, GlossEndsAboveTheMiddle) {
    const PixelCanvas face = renderFace(launcherParams(4, 89, 33), StateNormal);
    // Row 13: 70 * 13 / 16 = 56, where a slope of 71 would give 57.
    expectPixels(face,
                 {{44, 2, {235, 245, 235}}, {44, 13, {113, 184, 113}}, {44, 16, {0, 184, 0}}});
    // Gloss pixels are whitish (red above 0); the body has no red at all.
    for (int y = 2; y <= 16; ++y) {
        // In column 44, red above 0 marks gloss. It must appear exactly on rows 2 to 13.
        EXPECT_EQ(toTriple(face.pixel(44, y))[0] > 0, y <= 13) << y;
    }
}

TEST(Style5, GlossFromAboveCoversRowsTwoToFourteen) {
    const PixelCanvas face = renderFace(launcherParams(5, 89, 33), StateNormal);
    // Column 44 on row 16 shows the glow over the body, while column 2 keeps the plain base 0,
    // 128, 0.
    expectPixels(face, {{44, 16, {0, 184, 0}}, {2, 16, {0, 128, 0}}});
    for (int y = 2; y <= 31; ++y) {
        // The gloss from above ends on row 14. Rows 15 to 31 of the centre column have no red.
        EXPECT_EQ(toTriple(face.pixel(44, y))[0] > 0, y <= 14) << y;
    }
}

TEST(Style5, GlowFactorIsKeptInSinglePrecision) {
    // kX = 20 / 88 differs between float and double; on this face the row-16 glow of the
    // columns 4 and 8 from the centre rounds differently in the two precisions.
    const PixelCanvas face = renderFace(launcherParams(5, 89, 33), StateNormal);
    int differing = 0;
    const double kXDouble = 20.0 / 88.0;
    // The factor is rounded to float and widened back to double, which gives the value used in
    // single precision.
    const double kXFloat = static_cast<float>(20.0 / 88.0);
    const double kY = 30.0 / 64.0;
    for (int x = 17; x <= 44; ++x) {
        // Row 16 is 16 rows above row 32, so dy is -16 * 30 / 64 = -7.5 and dy squared is 56.25.
        const double dy = kY * (16 - 32);
        const double dxD = kXDouble * (x - 44);
        const double dxF = kXFloat * (x - 44);
        const std::int32_t pDouble = roundHalfEven(dxD * dxD + dy * dy);
        const std::int32_t pFloat = roundHalfEven(dxF * dxF + dy * dy);
        std::int32_t pct = pFloat;
        // The expected pixel blends the glow colour 0, 255, 0 with the base 0, 128, 0 by the
        // single-precision percentage.
        const ColorValue expected = blendColors(rgb(0, 255, 0), rgb(0, 128, 0), pct);
        EXPECT_EQ(face.pixel(x, 16), expected) << x;
        if (pDouble != pFloat) ++differing;
    }
    // Without at least one differing column in 17..44, the test could not tell which precision the
    // face uses.
    EXPECT_GT(differing, 0) << "no column tells the two precisions apart";
}

TEST(Style2, BorderBrightnessLightensOrDarkensTheRing) {
    const struct {
        std::int32_t brightness;
        Triple ring;
    } cases[] = {{50, {127, 191, 127}},
                 {-50, {0, 64, 0}},
                 {100, {255, 255, 255}},
                 {-100, {0, 0, 0}},
                 {0, {0, 128, 0}}};
    for (const auto& c : cases) {
        FaceParams params = launcherParams(2, 89, 33);
        params.borderBrightness = c.brightness;
        const PixelCanvas face = renderFace(params, StateNormal);
        // The ring is sampled at top, bottom, left and right.
        expectPixels(face, {{44, 1, c.ring}, {44, 31, c.ring}, {1, 16, c.ring}, {87, 16, c.ring}});
    }
}

TEST(Style2To5, FocusedLooksNormalAndCheckedLooksPressed) {
    for (int style : {2, 3, 4, 5}) {
        SCOPED_TRACE(style);
        const FaceParams params = launcherParams(style, 61, 29);
        EXPECT_TRUE(samePixels(renderFace(params, StateFocused), renderFace(params, StateNormal)));
        EXPECT_TRUE(samePixels(renderFace(params, StateChecked), renderFace(params, StatePressed)));
        // Hover differs from normal, which shows that samePixels can tell two faces apart.
        EXPECT_FALSE(samePixels(renderFace(params, StateHover), renderFace(params, StateNormal)));
    }
}

TEST(Style2To5, UnknownStatesAndTinySizesPaintNothing) {
    for (int style : {2, 3, 4, 5}) {
        for (std::int32_t state : {-1, 5, 100}) {
            EXPECT_TRUE(paintedSet(renderFace(launcherParams(style, 89, 33), state)).empty());
        }
        // Widths or heights of 0, 1 or 2 leave the canvas untouched in every style.
        for (const auto& [w, h] : {std::pair{1, 33}, {89, 1}, {2, 33}, {89, 2}, {0, 0}}) {
            EXPECT_TRUE(paintedSet(renderFace(launcherParams(style, w, h), StateNormal)).empty())
                << style << ": " << w << "x" << h;
        }
    }
}

TEST(Style2, SystemColourPropertiesAreResolved) {
    FaceParams params = launcherParams(2, 89, 33);
    params.colorButtonUp = 0x80000005u;  // window white
    params.colorBright = 0x80000008u;    // window text black
    const PixelCanvas face = renderFace(params, StateNormal);
    // Both system colours are resolved before drawing. The ring takes colorButtonUp's white, and
    // row 30's glow comes out near colorBright's black.
    expectPixels(face, {{44, 1, {255, 255, 255}}, {44, 30, {5, 5, 5}}});
}

}  // namespace
}  // namespace candy
