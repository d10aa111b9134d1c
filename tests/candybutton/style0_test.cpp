// The raised push-button face of style 0 with its focus and hover frames.
#include <gtest/gtest.h>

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

// kContainer is the parent back colour. Pixels outside the button's shape are expected to keep it.
constexpr ColorValue kContainer = rgb(10, 20, 30);

// Only the style, the size and the container colour are set. All other fields keep their
// FaceParams defaults.
FaceParams style0Params(int width, int height) {
    FaceParams params;
    params.style = ButtonStyle::Raised;
    params.scaleWidth = width;
    params.scaleHeight = height;
    params.parentBackColor = kContainer;
    return params;
}

// Returns rows from..to inclusive of column x, as Triples, so they compare directly with the
// listed colours.
std::vector<Triple> column(const PixelCanvas& canvas, int x, int from, int to) {
    std::vector<Triple> colours;
    for (int y = from; y <= to; ++y) colours.push_back(toTriple(canvas.pixel(x, y)));
    return colours;
}

// The same colours appear at heights 12, 23 and 40. This shows the top and bottom bands are fixed
// rows counted from each edge and are not stretched with the height.
TEST(Style0, PressedAndRaisedBandsDoNotDependOnTheSize) {
    for (int height : {12, 23, 40}) {
        SCOPED_TRACE(height);
        // bottom is the index of the last row.
        const int bottom = height - 1;
        const PixelCanvas pressed = renderFace(style0Params(30, height), StatePressed);
        // P1 rows 1 to 3 (row 4 belongs to P2), P3 rows bottom - 4 to bottom.
        EXPECT_EQ(column(pressed, 10, 1, 3),
                  (std::vector<Triple>{{209, 204, 193}, {216, 212, 202}, {222, 220, 212}}));
        EXPECT_EQ(column(pressed, 10, bottom - 4, bottom - 1),
                  (std::vector<Triple>{
                      {226, 226, 218}, {231, 231, 225}, {237, 236, 231}, {242, 241, 238}}));
        // The fifth row of P3 lies on the outline's row except at the extreme corners.
        EXPECT_EQ(toTriple(pressed.pixel(0, bottom)), (Triple{247, 246, 245}));

        // Going down, the raised face's bottom band darkens from 236 to 214 in red, where the
        // pressed band lightens.
        const PixelCanvas raised = renderFace(style0Params(30, height), StateNormal);
        EXPECT_EQ(column(raised, 10, bottom - 4, bottom - 1),
                  (std::vector<Triple>{
                      {236, 235, 230}, {229, 226, 219}, {221, 217, 208}, {214, 208, 197}}));
    }
}

TEST(Style0, RaisedFaceOfATwelvePixelButton) {
    // N1 alone: rows 0 to 8; row 1's green is exactly 252.5.
    PixelCanvas band;
    // kUntouched as the back colour makes any pixel the band did not paint detectable.
    band.setBackColor(kUntouched);
    band.resizeCanvas(4, 12);
    // Rows 0..8 with divisor 8 give t = row / 8, so row 8 is exactly the end colour. Row 1's red
    // is 255 - 19 / 8 = 252.625, which rounds to 253. The last three arguments keep offset 0 and
    // draw columns 1 and 2.
    drawGradientBand(band, 0, 8, 8, rgb(255, 255, 255), rgb(236, 235, 230), 0, 1, 3);
    const std::vector<Triple> n1 = {{255, 255, 255}, {253, 252, 252}, {250, 250, 249},
                                    {248, 248, 246}, {246, 245, 242}, {243, 242, 239},
                                    {241, 240, 236}, {238, 238, 233}, {236, 235, 230}};
    EXPECT_EQ(column(band, 1, 0, 8), n1);
    // The line starts at column 1, so column 0 keeps the back colour.
    EXPECT_EQ(band.pixel(0, 0), kUntouched);  // N1 starts at x = 1

    // In the face, N2 repaints rows 7 and 8 and the outline row 0.
    const PixelCanvas face = renderFace(style0Params(30, 12), StateNormal);
    // Rows 1 to 6 of the face equal the lone band's rows 1 to 6, so nothing else paints over them.
    EXPECT_EQ(column(face, 10, 1, 6), std::vector<Triple>(n1.begin() + 1, n1.begin() + 7));
    // Row 7 holds 236, 235, 230 here instead of N1's 238, 238, 233, because N2 has repainted it.
    EXPECT_EQ(toTriple(face.pixel(10, 7)), (Triple{236, 235, 230}));
    // The outline colour 0, 60, 116 covers row 0 away from the corners.
    EXPECT_EQ(toTriple(face.pixel(10, 0)), (Triple{0, 60, 116}));
}

TEST(Style0, PressedMiddleBandOfATwentyThreePixelButton) {
    const PixelCanvas face = renderFace(style0Params(30, 23), StatePressed);
    // Rows 4 to 18 at height 23 come from the middle band.
    EXPECT_EQ(toTriple(face.pixel(10, 4)), (Triple{228, 228, 220}));
    EXPECT_EQ(toTriple(face.pixel(10, 8)), (Triple{228, 227, 220}));  // from (227.5, 227, 219.5)
    // Row 18 is bottom - 4. It shows P3's first colour, the same as in the size test above, so P3
    // is drawn over the middle band.
    EXPECT_EQ(toTriple(face.pixel(10, 18)), (Triple{226, 226, 218}));
}

TEST(Style0, FocusAndHoverFramesOfATwentyThreePixelButton) {
    // Each case lists the frame colours of rows 1, 2, bottom - 2 and bottom - 1 at the centre
    // column, plus the side-strip colour sampled on row 11.
    const struct {
        std::int32_t state;
        Triple row1, row2, strip11, rowBottom2, rowBottom1;
    } cases[] = {
        {StateFocused,
         {206, 231, 255},
         {188, 212, 246},
         {162, 192, 237},
         {137, 173, 228},
         {105, 130, 238}},
        {StateHover,
         {255, 240, 202},
         {253, 216, 137},
         {250, 197, 92},
         {248, 178, 48},
         {229, 151, 0}},
    };
    // right and bottom are the last column and the last row of a 40 x 23 face.
    const int right = 39, bottom = 22;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        const PixelCanvas face = renderFace(style0Params(40, 23), c.state);
        EXPECT_EQ(toTriple(face.pixel(20, 1)), c.row1);
        EXPECT_EQ(toTriple(face.pixel(20, 2)), c.row2);
        EXPECT_EQ(toTriple(face.pixel(20, bottom - 2)), c.rowBottom2);
        EXPECT_EQ(toTriple(face.pixel(20, bottom - 1)), c.rowBottom1);
        // Two pixels wide on each side; the outline covers columns 0 and right.
        for (int x : {1, 2, right - 2, right - 1}) {
            EXPECT_EQ(toTriple(face.pixel(x, 11)), c.strip11) << x;
        }
        const PixelCanvas normal = renderFace(style0Params(40, 23), StateNormal);
        // Columns 3 and right - 3 match the normal face, so the frame strips are exactly two
        // pixels wide.
        EXPECT_EQ(face.pixel(3, 11), normal.pixel(3, 11));
        EXPECT_EQ(face.pixel(right - 3, 11), normal.pixel(right - 3, 11));
        EXPECT_EQ(toTriple(face.pixel(0, 11)), (Triple{0, 60, 116}));
    }
}

TEST(Style0, FocusStripsDivideByTheWholeHeight) {
    const PixelCanvas face = renderFace(style0Params(40, 23), StateFocused);
    // The strip colour on row 3 lies between row 2's and row 11's, and on row 19 between row 11's
    // and row bottom - 2's, so the side strips shade from row to row.
    EXPECT_EQ(toTriple(face.pixel(1, 3)), (Triple{181, 207, 244}));
    EXPECT_EQ(toTriple(face.pixel(38, 19)), (Triple{144, 178, 230}));
}

TEST(Style0, SmallButtonsGetOnlyTheFrameRows) {
    // Height 6 (bottom 5): no side strips; rows 1, 2, bottom - 2 and bottom - 1 are the frame.
    const PixelCanvas face = renderFace(style0Params(12, 6), StateFocused);
    // With no side strips, rows 1 to 4 are, in order, the focus frame's row 1, row 2, bottom - 2
    // and bottom - 1 colours.
    EXPECT_EQ(toTriple(face.pixel(5, 1)), (Triple{206, 231, 255}));
    EXPECT_EQ(toTriple(face.pixel(5, 2)), (Triple{188, 212, 246}));
    EXPECT_EQ(toTriple(face.pixel(5, 3)), (Triple{137, 173, 228}));
    EXPECT_EQ(toTriple(face.pixel(5, 4)), (Triple{105, 130, 238}));
    // Height 5 (bottom 4): row bottom - 2 = 2 is painted over row 2.
    const PixelCanvas smaller = renderFace(style0Params(12, 5), StateHover);
    // Hover's bottom - 2 colour 248, 178, 48 replaces its row 2 colour 253, 216, 137, so that row
    // is painted after row 2.
    EXPECT_EQ(toTriple(smaller.pixel(5, 2)), (Triple{248, 178, 48}));
}

TEST(Style0, CheckedAndUnknownStatesLookNormal) {
    const FaceParams params = style0Params(33, 21);
    const PixelCanvas normal = renderFace(params, StateNormal);
    // 4 is checked, while -1 and 5 lie outside the known states. All three must match the normal
    // face pixel for pixel.
    for (std::int32_t state : {4, -1, 5}) {
        EXPECT_TRUE(samePixels(renderFace(params, state), normal)) << state;
    }
    // The focused face differs, which shows that samePixels can tell two faces apart.
    EXPECT_FALSE(samePixels(renderFace(params, StateFocused), normal));
}

TEST(Style0, ExtremeCornersKeepTheContainerColour) {
    for (std::int32_t state : {0, 1, 2, 3, 4}) {
        for (const auto& [w, h] : {std::pair{30, 23}, {9, 6}, {89, 33}}) {
            const PixelCanvas face = renderFace(style0Params(w, h), state);
            EXPECT_EQ(face.pixel(0, 0), kContainer) << state;
            EXPECT_EQ(face.pixel(w - 1, 0), kContainer) << state;
            EXPECT_EQ(face.pixel(w - 1, h - 1), kContainer) << state;
            // The pressed face paints its bottom-left extreme corner, 247, 246, 245 at height 23,
            // so that corner is not checked for it.
            if (state != StatePressed) {
                EXPECT_EQ(face.pixel(0, h - 1), kContainer) << state;
            }
        }
    }
}

TEST(Style0, OutlineSetsTheSameCornersAsStyleOne) {
    const PixelCanvas face = renderFace(style0Params(20, 10), StateNormal);
    // On a 20 x 10 face the corners match drawRoundedOutline's pattern in style 1. That means c
    // pixels at (1, 0), (0, 1) and (18, 9), a d pixel at (1, 1), and an edge at (19, 2), where the
    // right side has no diagonal on row 2.
    EXPECT_EQ(toTriple(face.pixel(1, 0)), (Triple{122, 149, 168}));
    EXPECT_EQ(toTriple(face.pixel(0, 1)), (Triple{122, 149, 168}));
    EXPECT_EQ(toTriple(face.pixel(1, 1)), (Triple{37, 87, 131}));
    EXPECT_EQ(toTriple(face.pixel(0, 5)), (Triple{0, 60, 116}));
    EXPECT_EQ(toTriple(face.pixel(19, 2)), (Triple{0, 60, 116}));
    EXPECT_EQ(toTriple(face.pixel(18, 9)), (Triple{122, 149, 168}));
}

TEST(Style0, FourPixelHighButtonCompletes) {
    // N1 is the single row 0 with the ratio 0 / 0; the outline repaints it anyway.
    const PixelCanvas face = renderFace(style0Params(10, 4), StateNormal);
    // Columns 2 to 6 of row 0 carry the outline colour, so nothing after the outline paints row 0.
    for (int x = 2; x <= 6; ++x) EXPECT_EQ(toTriple(face.pixel(x, 0)), (Triple{0, 60, 116})) << x;
    // N2 starts on row -1 here: rows 1 and 2 get its third and fourth colours.
    EXPECT_EQ(toTriple(face.pixel(5, 1)), (Triple{221, 217, 208}));
    EXPECT_EQ(toTriple(face.pixel(5, 2)), (Triple{214, 208, 197}));
}

TEST(Style0, WithoutAContainerColourTheFaceIsStillDrawn) {
    FaceParams params = style0Params(20, 12);
    // Resetting the optional container colour skips the fill, not the face.
    params.parentBackColor.reset();
    const PixelCanvas face = renderFace(params, StateNormal);
    // Both extreme corners keep the canvas back colour.
    EXPECT_EQ(face.pixel(0, 0), kUntouched);
    EXPECT_EQ(face.pixel(19, 11), kUntouched);
    // Row 1 equals N1's row 1 as drawn alone in the twelve-pixel test.
    EXPECT_EQ(toTriple(face.pixel(10, 1)), (Triple{253, 252, 252}));
}

}  // namespace
}  // namespace candy
