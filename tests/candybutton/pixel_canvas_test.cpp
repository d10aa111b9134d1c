// The pixel buffer: single pixels, lines without their end point, boxes with both corners,
// clipping at every edge, clearing and resizing.
#include "candybutton/pixel_canvas.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <utility>

#include "candybutton/face_test_support.h"

namespace candy {
namespace {

using test::kUntouched;
using test::paintedSet;
using Points = std::set<std::pair<int, int>>;

// Setting the background before resizing makes the new pixels take kUntouched, so paintedSet then
// reports exactly the pixels a test's drawing changed.
PixelCanvas blank(int width, int height) {
    PixelCanvas canvas;
    canvas.setBackColor(kUntouched);
    canvas.resizeCanvas(width, height);
    return canvas;
}

// The buffer is row-major, so pixel (1, 1) of a 3-wide surface is element 1 * 3 + 1 = 4; each
// element carries 0xFF in its top byte, then red, green and blue, while pixel() hands back the
// colour value the test wrote.
TEST(PixelCanvas, StartsInTheButtonFaceColourAndStoresPixelsAsRgb32) {
    PixelCanvas canvas(3, 2);
    EXPECT_EQ(canvas.backColor(), kSystemButtonFace);
    EXPECT_EQ(canvas.pixel(2, 1), rgb(240, 240, 240));
    canvas.setPixel(1, 1, rgb(0x12, 0x34, 0x56));
    EXPECT_EQ(canvas.bits()[1 * 3 + 1], 0xFF123456u);
    EXPECT_EQ(canvas.bits()[0], 0xFFF0F0F0u);
    EXPECT_EQ(canvas.pixel(1, 1), rgb(0x12, 0x34, 0x56));
}

// Colours with the top bit set are resolved at the moment of painting, so pixel() reads back the
// plain RGB value (white and 160 grey here), never the system-colour code.
TEST(PixelCanvas, ResolvesSystemColoursWhenPainting) {
    PixelCanvas canvas = blank(2, 2);
    canvas.setPixel(0, 0, 0x80000005u);
    canvas.fillBox(1, 1, 1, 1, 0x80000010u);
    EXPECT_EQ(canvas.pixel(0, 0), rgb(255, 255, 255));
    EXPECT_EQ(canvas.pixel(1, 1), rgb(160, 160, 160));
}

// Extreme coordinates check that clipping holds without overflow, and reading off the surface
// answers the background colour rather than failing.
TEST(PixelCanvas, IgnoresPixelsOffTheSurface) {
    PixelCanvas canvas = blank(4, 3);
    const std::pair<int, int> outside[] = {{-1, 0}, {0, -1},      {4, 0},       {0, 3},
                                           {4, 3},  {INT_MIN, 0}, {0, INT_MAX}, {-1, -1}};
    for (const auto& [x, y] : outside) canvas.setPixel(x, y, rgb(9, 9, 9));
    EXPECT_TRUE(paintedSet(canvas).empty());
    EXPECT_EQ(canvas.pixel(-1, 0), kUntouched);
    EXPECT_EQ(canvas.pixel(4, 2), kUntouched);
}

// expected lists what the unclipped line paints; in the clipping test it may hold off-surface
// points that are filtered out before comparing.
struct LineCase {
    int x1, y1, x2, y2;
    Points expected;
};

// With the end point left out, a zero-length line paints nothing; in the shallow case from (0, 0)
// to (4, 2), y steps once, at x = 2, and (4, 2) itself stays unpainted.
TEST(PixelCanvas, LinesPaintTheStartButNotTheEnd) {
    const LineCase cases[] = {
        {1, 2, 5, 2, {{1, 2}, {2, 2}, {3, 2}, {4, 2}}},  // right
        {5, 2, 1, 2, {{5, 2}, {4, 2}, {3, 2}, {2, 2}}},  // left
        {3, 1, 3, 4, {{3, 1}, {3, 2}, {3, 3}}},          // down
        {3, 4, 3, 1, {{3, 4}, {3, 3}, {3, 2}}},          // up
        {0, 2, 2, 0, {{0, 2}, {1, 1}}},                  // up-right
        {2, 0, 4, 2, {{2, 0}, {3, 1}}},                  // down-right
        {4, 5, 1, 2, {{4, 5}, {3, 4}, {2, 3}}},          // up-left
        {2, 5, 0, 7, {{2, 5}, {1, 6}}},                  // down-left
        {3, 3, 3, 3, {}},                                // a point: nothing
        {3, 3, 4, 3, {{3, 3}}},                          // one pixel
        {0, 0, 4, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},  // shallow slope
    };
    for (const LineCase& c : cases) {
        PixelCanvas canvas = blank(8, 8);
        canvas.drawLine(c.x1, c.y1, c.x2, c.y2, rgb(200, 0, 0));
        EXPECT_EQ(paintedSet(canvas), c.expected)
            << "(" << c.x1 << ", " << c.y1 << ") to (" << c.x2 << ", " << c.y2 << ")";
    }
}

// On the 4 by 3 surface, the line from (9, 1) to (2, 1) paints x = 9 down to 3, of which only (3,
// 1) lands on the surface; the INT_MIN to INT_MAX spans check that clipping leaves no overflow in
// the length or step.
TEST(PixelCanvas, LinesAreClippedToTheSurface) {
    const LineCase cases[] = {
        {-3, 1, 3, 1, {{0, 1}, {1, 1}, {2, 1}}},
        {2, 1, 9, 1, {{2, 1}, {3, 1}}},
        {9, 1, 2, 1, {{9, 1}, {8, 1}, {7, 1}, {6, 1}, {5, 1}, {4, 1}, {3, 1}}},
        {1, -5, 1, 9, {{1, 0}, {1, 1}, {1, 2}}},
        {-2, 4, 2, 0, {{-2, 4}, {-1, 3}, {0, 2}, {1, 1}}},
        {INT_MIN, 1, INT_MAX, 1, {{0, 1}, {1, 1}, {2, 1}, {3, 1}}},
        {INT_MAX, 1, INT_MIN, 1, {{0, 1}, {1, 1}, {2, 1}, {3, 1}}},
        {0, 5, 3, 5, {}},
        {-9, -9, -1, -1, {}},
        {0, INT_MIN, 0, -1, {}},
    };
    for (const LineCase& c : cases) {
        PixelCanvas canvas = blank(4, 3);
        canvas.drawLine(c.x1, c.y1, c.x2, c.y2, rgb(200, 0, 0));
        Points expected;
        // Only the pixels on the surface of what the unclipped line paints.
        for (const auto& p : c.expected) {
            if (p.first >= 0 && p.first < 4 && p.second >= 0 && p.second < 3) expected.insert(p);
        }
        EXPECT_EQ(paintedSet(canvas), expected)
            << "(" << c.x1 << ", " << c.y1 << ") to (" << c.x2 << ", " << c.y2 << ")";
    }
}

// Corners are swapped into order and both are included, so (2, 1) to (1, 2) gives the same 2 by 2
// box as (1, 1) to (2, 2).
TEST(PixelCanvas, BoxesIncludeBothCornersInEitherOrderAndAreClipped) {
    const struct {
        int x1, y1, x2, y2;
        Points expected;
    } cases[] = {
        {1, 1, 2, 2, {{1, 1}, {2, 1}, {1, 2}, {2, 2}}},
        {2, 2, 1, 1, {{1, 1}, {2, 1}, {1, 2}, {2, 2}}},
        {2, 1, 1, 2, {{1, 1}, {2, 1}, {1, 2}, {2, 2}}},
        {3, 0, 3, 0, {{3, 0}}},
        {-5, 2, 0, 9, {{0, 2}}},
        {3, -1, 7, 0, {{3, 0}}},
        {INT_MIN, INT_MIN, INT_MAX, -1, {}},
        {4, 0, 9, 9, {}},
    };
    for (const auto& c : cases) {
        PixelCanvas canvas = blank(4, 3);
        canvas.fillBox(c.x1, c.y1, c.x2, c.y2, rgb(0, 0, 200));
        EXPECT_EQ(paintedSet(canvas), c.expected)
            << "(" << c.x1 << ", " << c.y1 << ") to (" << c.x2 << ", " << c.y2 << ")";
    }
    // A box spanning the whole int range must cover all 4 * 3 = 12 pixels without overflowing its
    // bounds.
    PixelCanvas whole = blank(4, 3);
    whole.fillBox(INT_MIN, INT_MIN, INT_MAX, INT_MAX, rgb(0, 0, 200));
    EXPECT_EQ(paintedSet(whole).size(), 12u);
}

TEST(PixelCanvas, ClearingAndResizingReturnToTheBackgroundColour) {
    PixelCanvas canvas = blank(3, 3);
    canvas.fillBox(0, 0, 2, 2, rgb(5, 5, 5));
    canvas.clearCanvas();
    EXPECT_TRUE(paintedSet(canvas).empty());

    // Changing the background does not repaint by itself; only the following clear shows the new
    // colour.
    canvas.setBackColor(0x80000005u);  // window white
    canvas.clearCanvas();
    EXPECT_EQ(canvas.pixel(1, 1), rgb(255, 255, 255));

    canvas.setPixel(0, 0, rgb(5, 5, 5));
    // Resizing discards the content, so the pixel painted just before reads as background
    // afterwards.
    canvas.resizeCanvas(5, 2);
    EXPECT_EQ(canvas.width(), 5);
    EXPECT_EQ(canvas.height(), 2);
    EXPECT_EQ(canvas.pixel(0, 0), rgb(255, 255, 255));
    EXPECT_EQ(canvas.pixel(4, 1), rgb(255, 255, 255));

    // A negative width becomes zero while the height is kept at 3 (checked in the stowing test);
    // every drawing call must then leave the empty surface alone.
    canvas.resizeCanvas(-4, 3);
    EXPECT_EQ(canvas.width(), 0);
    canvas.setPixel(0, 0, rgb(5, 5, 5));
    canvas.drawLine(-1, 0, 3, 0, rgb(5, 5, 5));
    canvas.fillBox(0, 0, 2, 2, rgb(5, 5, 5));
    canvas.clearCanvas();
    EXPECT_EQ(canvas.pixel(0, 0), rgb(255, 255, 255));
}

// Stowing reports a size of zero but remembers the real size, and unstowing restores that size
// with every pixel at the background colour.
TEST(PixelCanvas, StowedSurfacesHoldNothingAndComeBackClearedAtTheirSize) {
    PixelCanvas first = blank(4, 3);
    first.fillBox(0, 0, 3, 2, rgb(5, 5, 5));
    first.stow();
    EXPECT_TRUE(first.isStowed());
    EXPECT_EQ(first.width(), 0);
    EXPECT_EQ(first.height(), 0);
    // Drawing on a stowed surface is drawing off it.
    first.setPixel(0, 0, rgb(5, 5, 5));
    first.fillBox(0, 0, 3, 2, rgb(5, 5, 5));

    // Another surface takes the buffer the first gave up: none of its pixels shows.
    PixelCanvas second = blank(2, 5);
    // The second surface may come back on the buffer the first gave up, so the empty painted set
    // proves unstow clears it instead of showing the first surface's pixels.
    second.stow();
    second.unstow();
    EXPECT_FALSE(second.isStowed());
    EXPECT_EQ(second.width(), 2);
    EXPECT_EQ(second.height(), 5);
    EXPECT_TRUE(paintedSet(second).empty());
    second.fillBox(0, 0, 1, 4, rgb(6, 6, 6));
    second.stow();

    // Resized while stowed, the first comes back at the new size, cleared.
    first.resizeCanvas(6, 2);
    EXPECT_EQ(first.width(), 0);
    first.unstow();
    EXPECT_EQ(first.width(), 6);
    EXPECT_EQ(first.height(), 2);
    EXPECT_TRUE(paintedSet(first).empty());

    // Unstowing a surface that is not stowed clears it.
    first.setPixel(5, 1, rgb(7, 7, 7));
    first.unstow();
    EXPECT_TRUE(paintedSet(first).empty());
    EXPECT_EQ(first.width(), 6);

    // A negative size resized to while stowed comes back as none, as it would at once.
    first.stow();
    // The negative width is kept while stowed and becomes 0 on unstow, with the height of 3 kept,
    // just as an immediate resize would do.
    first.resizeCanvas(-4, 3);
    first.unstow();
    EXPECT_EQ(first.width(), 0);
    EXPECT_EQ(first.height(), 3);
}

}  // namespace
}  // namespace candy
