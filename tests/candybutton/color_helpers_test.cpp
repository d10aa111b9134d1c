// Colour mixing, clamping, word splitting, checked arithmetic and the rounded-rectangle test.
#include "candybutton/color_helpers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "candybutton/face_test_support.h"

namespace candy {
namespace {

using test::toTriple;
using test::Triple;

// One blend: the percentage goes in by reference, and clampedPercentage is the value it must hold
// after the call.
struct BlendCase {
    ColorValue color1;
    ColorValue color2;
    std::int32_t percentage;
    Triple expected;
    std::int32_t clampedPercentage;
};

TEST(BlendColors, MixesTowardTheSecondColourTruncatingTowardTheFirst) {
    // Each channel moves from color1 toward color2 by percentage/100 of their difference, and any
    // fraction is dropped toward color1. Black to white at 50 gives 127.5 → 127, and white to
    // black gives 128. 255 toward 128 at 56 gives 255 − 71.12 = 183.88 → 184. Percentages outside
    // 0..100, INT_MIN included, are clamped first.
    const BlendCase cases[] = {
        {rgb(0, 0, 0), rgb(255, 255, 255), 50, {127, 127, 127}, 50},
        {rgb(255, 255, 255), rgb(0, 0, 0), 50, {128, 128, 128}, 50},
        {rgb(0, 255, 0), rgb(0, 128, 0), 56, {0, 184, 0}, 56},
        {rgb(0, 128, 0), rgb(0, 255, 0), 56, {0, 199, 0}, 56},
        {rgb(10, 20, 30), rgb(200, 100, 50), 150, {200, 100, 50}, 100},
        {rgb(10, 20, 30), rgb(200, 100, 50), -5, {10, 20, 30}, 0},
        {rgb(10, 20, 30), rgb(200, 100, 50), 0, {10, 20, 30}, 0},
        {rgb(10, 20, 30), rgb(200, 100, 50), 100, {200, 100, 50}, 100},
        {rgb(10, 20, 30), rgb(200, 100, 50), INT_MIN, {10, 20, 30}, 0},
    };
    for (const BlendCase& c : cases) {
        std::int32_t percentage = c.percentage;
        const ColorValue mixed = blendColors(c.color1, c.color2, percentage);
        EXPECT_EQ(toTriple(mixed), c.expected) << "percentage " << c.percentage;
        // The top byte of the result is zero in every case, so a mix of system colour references
        // comes back as an explicit colour.
        EXPECT_EQ(mixed & 0xFF000000u, 0u);
        // The clamped percentage is written back to the caller's variable.
        EXPECT_EQ(percentage, c.clampedPercentage) << "percentage " << c.percentage;
    }
}

TEST(BlendColors, ResolvesSystemColoursAndReturnsAnExplicitColour) {
    std::int32_t percentage = 0;
    // At 0 % the result is the first colour alone, here the button face's table value resolved to
    // 240, 240, 240.
    const ColorValue face = blendColors(kSystemButtonFace, rgb(0, 0, 0), percentage);
    EXPECT_EQ(face, rgb(240, 240, 240));
    percentage = 100;
    EXPECT_EQ(blendColors(rgb(0, 0, 0), 0x80000005u, percentage), rgb(255, 255, 255));
    percentage = 50;
    // Window text (black) and window (white) mixed at 50 % give 127 per channel, as in the first
    // blend case.
    EXPECT_EQ(toTriple(blendColors(0x80000008u, 0x80000005u, percentage)), (Triple{127, 127, 127}));
}

TEST(GetRGB, SplitsExplicitColoursByteByByte) {
    std::int32_t r = -1, g = -1, b = -1;
    // getRgb writes its three output arguments: red from the lowest byte, green from the next,
    // blue from the third.
    getRgb(r, g, b, 0x00123456u);
    EXPECT_EQ(r, 0x56);
    EXPECT_EQ(g, 0x34);
    EXPECT_EQ(b, 0x12);
}

TEST(GetRGB, ResolvesSystemColourReferences) {
    const struct {
        ColorValue reference;
        Triple expected;
    } cases[] = {
        {0x8000000Fu, {240, 240, 240}},                            // button face
        {0x80000005u, {255, 255, 255}},                            // window
        {0x80000008u, {0, 0, 0}},                                  // window text
        {0x80000012u, {0, 0, 0}},                                  // button text
        {0x80000010u, {160, 160, 160}},                            // button shadow
        {0x80000019u, {0, 0, 0}},                                  // no colour has this index
        {0x8000001Fu, {0, 0, 0}},                                  // past the table
        {0x80FFFFFFu, {0, 0, 0}},       {0x8100000Fu, {0, 0, 0}},  // not a system colour reference
    };
    // References with no table entry, or whose bits do not form a system reference, resolve to
    // black rather than to their low bytes.
    for (const auto& c : cases) {
        std::int32_t r, g, b;
        getRgb(r, g, b, c.reference);
        EXPECT_EQ((Triple{r, g, b}), c.expected) << std::hex << c.reference;
    }
}

TEST(SystemColors, CanBeRefreshedAndAreSeenByEveryResolution) {
    // The button face value is saved and restored at the end, because the table is shared and
    // later tests expect 240, 240, 240.
    const ColorValue saved = translateColor(0x8000000Fu);
    // Index 15 is the entry that both 0x8000000F and kSystemButtonFace read.
    setSystemColor(15, rgb(1, 2, 3));
    EXPECT_EQ(translateColor(kSystemButtonFace), rgb(1, 2, 3));
    std::int32_t percentage = 0;
    // blendColors reads the same table, so at 0 % it returns the new value.
    EXPECT_EQ(blendColors(kSystemButtonFace, 0, percentage), rgb(1, 2, 3));
    setSystemColor(15, saved);
    EXPECT_EQ(translateColor(kSystemButtonFace), rgb(240, 240, 240));

    // Indices outside the table are dropped, and index 31 still reads as 0 afterwards.
    setSystemColor(-1, rgb(9, 9, 9));  // ignored
    setSystemColor(31, rgb(9, 9, 9));  // ignored
    EXPECT_EQ(translateColor(0x8000001Fu), 0u);
}

TEST(ClampValue, KeepsValuesInsideTheRange) {
    const struct {
        std::int32_t value, low, high, expected;
    } cases[] = {
        {150, -100, 100, 100},   {-101, -100, 100, -100}, {7, 0, 3, 3},
        {-100, -100, 100, -100}, {100, -100, 100, 100},   {0, -100, 100, 0},
        {5, 10, 2, 10},          {12, 10, 2, 2},          {10, 10, 2, 2},
    };
    // When low is above high, a value below low returns low and any other value above high returns
    // high. With 10..2, 5 gives 10 while 12 and 10 give 2, so the low bound is tested first.
    for (const auto& c : cases) {
        EXPECT_EQ(clampValue(c.value, c.low, c.high), c.expected)
            << c.value << " in " << c.low << ".." << c.high;
    }
}

TEST(WordSplitting, GivesSignedSixteenBitHalves) {
    const struct {
        std::uint32_t value;
        std::int16_t high, low;
    } cases[] = {
        {0xFFFE0000u, -2, 0},         {0x0000FFFFu, 0, -1},     {0x00017FFFu, 1, 32767},
        {0x7FFF8000u, 32767, -32768}, {0x80000001u, -32768, 1}, {0xFFFFFFFFu, -1, -1},
        {0x00050003u, 5, 3},
    };
    for (const auto& c : cases) {
        // The cast lets values above 0x7FFFFFFF pass as int32. Each 16-bit half is then read as
        // signed: 0xFFFE0000 gives −2 and 0, and 0x7FFF8000 gives 32767 and −32768.
        const auto value = static_cast<std::int32_t>(c.value);
        EXPECT_EQ(hiWordSigned(value), c.high) << std::hex << c.value;
        EXPECT_EQ(loWordSigned(value), c.low) << std::hex << c.value;
    }
}

TEST(CheckedArithmetic, RaisesOverflowInsteadOfWrapping) {
    // Results that land exactly on INT_MAX or INT_MIN are kept: 46340² = 2147395600 and −65536 ×
    // 32768 = −2³¹ both fit.
    EXPECT_EQ(add(INT_MAX - 1, 1), INT_MAX);
    EXPECT_EQ(sub(INT_MIN + 1, 1), INT_MIN);
    EXPECT_EQ(mul(46340, 46340), 2147395600);
    EXPECT_EQ(mul(-65536, 32768), INT_MIN);
    // One step past either limit throws OverflowError: 65536 × 32768 = 2³¹, 0 − INT_MIN = 2³¹, and
    // abs(INT_MIN) = 2³¹ has no int32 value.
    EXPECT_THROW(add(INT_MAX, 1), OverflowError);
    EXPECT_THROW(add(INT_MIN, -1), OverflowError);
    EXPECT_THROW(sub(INT_MIN, 1), OverflowError);
    EXPECT_THROW(sub(0, INT_MIN), OverflowError);
    EXPECT_THROW(mul(65536, 32768), OverflowError);
    EXPECT_THROW(mul(-1, INT_MIN), OverflowError);
    EXPECT_THROW(abs(INT_MIN), OverflowError);
    EXPECT_EQ(abs(-INT_MAX), INT_MAX);
}

TEST(RoundHalfEven, RoundsTiesToEvenAndRejectsValuesOutOfRange) {
    // Ties go to the even neighbour for both signs: 6.5 → 6, 7.5 → 8, −6.5 → −6. Values just off a
    // tie round to the nearest integer. The range is judged after rounding: −2147483648.5 rounds
    // to the even INT_MIN and fits, while 2147483647.5 rounds to 2147483648 and throws.
    const struct {
        double value;
        std::int32_t expected;
    } cases[] = {
        {7.5, 8},
        {6.5, 6},
        {-7.5, -8},
        {-6.5, -6},
        {0.5, 0},
        {1.5, 2},
        {222.5, 222},
        {223.5, 224},
        {252.5, 252},
        {2.4999999, 2},
        {2.5000001, 3},
        {-0.4, 0},
        {2147483647.4, INT_MAX},
        {-2147483648.5, INT_MIN},
    };
    for (const auto& c : cases) EXPECT_EQ(roundHalfEven(c.value), c.expected) << c.value;

    EXPECT_THROW(roundHalfEven(2147483647.5), OverflowError);
    EXPECT_THROW(roundHalfEven(-2147483649.0), OverflowError);
    // Infinity and NaN have no int32 value and also throw.
    EXPECT_THROW(roundHalfEven(std::numeric_limits<double>::infinity()), OverflowError);
    EXPECT_THROW(roundHalfEven(std::numeric_limits<double>::quiet_NaN()), OverflowError);
}

// The inside pixels of the rounded rectangle at (0, 0) over x, y in 0..size, one row a line.
std::vector<std::string> roundRectGrid(int size, int radius) {
    // Each row string holds size + 1 characters, for x from 0 to size inclusive.
    std::vector<std::string> rows;
    for (int y = 0; y <= size; ++y) {
        std::string row;
        for (int x = 0; x <= size; ++x)
            row += isInRoundRect(x, y, 0, 0, size, size, radius) ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

TEST(IsInRoundRect, TenByTenWithRadiusThree) {
    // Row 0, row 10 and the outer columns are outside. Rows 1 and 9 lose one more pixel at each
    // end for the radius, keeping columns 2–8.
    const std::vector<std::string> expected = {
        "...........",  //
        "..#######..",  //
        ".#########.", ".#########.", ".#########.", ".#########.",
        ".#########.", ".#########.", ".#########.",  //
        "..#######..",                                //
        "...........",
    };
    EXPECT_EQ(roundRectGrid(10, 3), expected);
}

TEST(IsInRoundRect, EightByEightWithRadiusFour) {
    // With radius 4 on 8 x 8, rows 1 and 7 keep only columns 3–5, while rows 2–6 run from column 1
    // to 7.
    const std::vector<std::string> expected = {
        ".........",                                                      //
        "...###...",                                                      //
        ".#######.", ".#######.", ".#######.", ".#######.", ".#######.",  //
        "...###...",                                                      //
        ".........",
    };
    EXPECT_EQ(roundRectGrid(8, 4), expected);
}

// The first pixel of the rounded rectangle (w, h, r) that breaks one of the shape's promises
// for radii within half the size, or an empty text.
std::string firstShapeFault(int w, int h, int r) {
    // where formats a failure as the size, the radius, the pixel and the broken promise, so an
    // ASSERT_EQ failure names the exact pixel.
    const auto where = [&](int x, int y, const char* what) {
        return std::to_string(w) + "x" + std::to_string(h) + " r" + std::to_string(r) + " (" +
               std::to_string(x) + ", " + std::to_string(y) + "): " + what;
    };
    // The scan runs one pixel beyond every edge, from −1 to w + 1 and from −1 to h + 1, so pixels
    // outside the box are checked too.
    for (int y = -1; y <= h + 1; ++y) {
        bool outsideRunEnded = false;
        for (int x = -1; x <= w + 1; ++x) {
            // Moved origin: only the offsets count.
            const bool inside = isInRoundRect(x + 5, y - 3, 5, -3, w, h, r);
            // Inside pixels must lie in the box shrunk by one pixel on every side: x from 1 to w −
            // 1 and y from 1 to h − 1.
            if (inside && (x < 1 || y < 1 || x > w - 1 || y > h - 1)) {
                return where(x, y, "inside beyond the inset box");
            }
            if (x >= 0 && x <= w && y >= 0 && y <= h) {
                // Mirroring is compared only for pixels on or inside the box, using the origin (0,
                // 0).
                if (inside != isInRoundRect(w - x, y, 0, 0, w, h, r)) {
                    return where(x, y, "not mirrored left to right");
                }
                if (inside != isInRoundRect(x, h - y, 0, 0, w, h, r)) {
                    return where(x, y, "not mirrored top to bottom");
                }
            }
            // With radius 0 the shape must be exactly that inset box.
            if (r == 0 && inside != (x >= 1 && y >= 1 && x <= w - 1 && y <= h - 1)) {
                return where(x, y, "radius 0 is not the plain box");
            }
            // Across the left half of a row, once a pixel is inside, no later pixel up to the
            // middle may be outside, so each corner cut is one run from the edge.
            if (x >= 0 && 2 * x <= w) {
                if (inside) outsideRunEnded = true;
                if (outsideRunEnded && !inside) return where(x, y, "outside run is broken");
            }
        }
    }
    return {};
}

TEST(IsInRoundRect, ShapeIsInsetSymmetricAndCutFromTheEdgesInOneRun) {
    // Covers every size from 0 to 24 in each direction, with radii up to half the smaller side; r
    // = 0 runs even for an empty box.
    for (int w = 0; w <= 24; ++w) {
        for (int h = 0; h <= 24; ++h) {
            for (int r = 0; 2 * r <= w && 2 * r <= h; ++r) {
                ASSERT_EQ(firstShapeFault(w, h, r), "");
            }
        }
    }
}

TEST(IsInRoundRect, TopAndLeftCornersTakePrecedenceWhenTheRadiusIsTooLarge) {
    // Radius 12 on a 10 x 10 box: the top-left corner test decides the whole top-left
    // quadrant and beyond, so pixels past the far edges may test inside.
    EXPECT_TRUE(isInRoundRect(11, 11, 0, 0, 10, 10, 12));
    // For (11, 11), the top-left corner test gets the column less the radius, 11 − 12 = −1, and
    // the row as given, and its answer is returned unchanged.
    EXPECT_EQ(isInRoundRect(11, 11, 0, 0, 10, 10, 12), isInCornerCircle(11 - 12, 11, 12));
    // (0, 5) is on the left edge, which stays outside even with the oversized radius.
    EXPECT_FALSE(isInRoundRect(0, 5, 0, 0, 10, 10, 12));
}

TEST(IsInCornerCircle, ComparesAgainstTheRoundedHalfChord) {
    // r = 5, p = 3: a = 16, b = 4; rows with |q - 5| < 4 are inside.
    for (int q = -2; q <= 12; ++q) {
        // With a half-chord of 4 around row 5, q = 2 is |2 − 5| = 3 < 4 and inside, while q = 1 is
        // 4 away and outside.
        EXPECT_EQ(isInCornerCircle(3, q, 5), q >= 2 && q <= 8) << q;
    }
    // r = 3, p = -2: a = 5, sqrt 2.236 -> 2.
    EXPECT_TRUE(isInCornerCircle(-2, 2, 3));
    // |1 − 3| = 2 is not below the half-chord 2, so row 1 is outside, while row 2, 1 away, is
    // inside.
    EXPECT_FALSE(isInCornerCircle(-2, 1, 3));
    // r = 4, p = 2: a = 12, sqrt 3.46 -> 3.
    EXPECT_TRUE(isInCornerCircle(2, 2, 4));
    // Half-chord 3 around row 4: row 2 is 2 away and inside, row 1 is 3 away and outside.
    EXPECT_FALSE(isInCornerCircle(2, 1, 4));
    // Outside the circle's columns, and on its rim where the half-chord is 0.
    EXPECT_FALSE(isInCornerCircle(6, 5, 5));
    // With p = r = 5 the half-chord is the square root of 0, which is 0, and |5 − 5| = 0 is not
    // below it.
    EXPECT_FALSE(isInCornerCircle(5, 5, 5));
}

TEST(IsInRoundRect, ReportsOverflowInsteadOfWrapping) {
    // 50000² = 2.5 × 10⁹ is past INT_MAX, so squaring the radius throws instead of wrapping.
    EXPECT_THROW(isInCornerCircle(0, 0, 50000), OverflowError);  // r^2 leaves the range
    EXPECT_THROW(isInCornerCircle(0, INT_MIN, 0), OverflowError);
    // Pixel offsets from the origin, INT_MIN − 1 here and INT_MAX + 1 on the next line, are out of
    // range and throw.
    EXPECT_THROW(isInRoundRect(INT_MIN, 0, 1, 0, 10, 10, 3), OverflowError);
    EXPECT_THROW(isInRoundRect(0, INT_MAX, 0, -1, 10, 10, 3), OverflowError);
    EXPECT_THROW(isInRoundRect(0, 0, 0, 0, INT_MIN, 10, 3), OverflowError);
    // A far-away pixel in a corner branch: p^2 leaves the 32-bit range.
    EXPECT_THROW(isInRoundRect(0, 0, 50000, 0, 10, 10, 3), OverflowError);
}

}  // namespace
}  // namespace candy
