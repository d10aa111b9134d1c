// Corner radius by style and the rounded window region.
#include "candybutton/button_shape.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "candybutton/color_helpers.h"

namespace candy {
namespace {

// Each case gives style, width, height and the expected radius; an empty radius means the style
// has none. Read off the table, styles 2, 4 and 5 agree (89 x 33 gives 16, 89 x 34 gives 17, 20 x
// 60 gives 10), style 3 gives 12 even at 10 x 10, and style 6 gives 11 at 89 x 33 and 6 at 20 x
// 90.
TEST(CornerRadiusForStyle, FollowsTheStyleTable) {
    const struct {
        int style;
        double width;
        double height;
        std::optional<std::int32_t> radius;
    } cases[] = {
        {2, 89, 33, 16}, {4, 89, 33, 16},   {5, 89, 33, 16},   {2, 89, 34, 17},   {2, 20, 60, 10},
        {2, 21, 60, 10}, {3, 89, 33, 12},   {3, 10, 10, 12},   {6, 89, 33, 11},   {6, 20, 90, 6},
        {6, 89, 35, 11}, {2, 89, 32.5, 16}, {2, 89, 33.5, 17}, {2, 89, 34.5, 17}, {2, 0, 0, 0},
        {6, 2, 2, 0},    {0, 89, 33, {}},   {1, 89, 33, {}},   {7, 89, 33, {}},   {-1, 89, 33, {}},
    };
    // The int is cast to ButtonStyle so the table can also pass -1 and 7, which must give no
    // radius, like 0 and 1.
    for (const auto& c : cases) {
        EXPECT_EQ(cornerRadiusForStyle(static_cast<ButtonStyle>(c.style), c.width, c.height),
                  c.radius)
            << "style " << c.style << " " << c.width << "x" << c.height;
    }
}

// The four numbers are two opposite corners, and the far one is excluded: (2,3) to (5,7) covers
// columns 2 to 4 and rows 3 to 6, which is QRect(2, 3, 3, 4). Corners given in reverse order, or
// with only the x values reversed, give the same rectangle.
TEST(XorRectIntoRegion, AddsAndRemovesTheHalfOpenRectangle) {
    QRegion region;
    xorRectIntoRegion(region, 2, 3, 5, 7);
    EXPECT_EQ(region, QRegion(QRect(2, 3, 3, 4)));

    QRegion reversed;
    xorRectIntoRegion(reversed, 5, 7, 2, 3);
    EXPECT_EQ(reversed, region);
    QRegion mixed;
    xorRectIntoRegion(mixed, 5, 3, 2, 7);
    EXPECT_EQ(mixed, region);

    // Overlap is removed, the rest of both is kept.
    xorRectIntoRegion(region, 4, 3, 8, 4);
    // The strip (4,3)-(8,4) is row 3, columns 4 to 7. Its column 4 was already in, so that pixel
    // drops out, leaving columns 2-3 and 5-7 of row 3 and rows 4 to 6 unchanged.
    EXPECT_EQ(region,
              QRegion(QRect(2, 3, 2, 1)) + QRegion(QRect(5, 3, 3, 1)) + QRegion(QRect(2, 4, 3, 3)));

    // XOR with the same rectangle again undoes it, so the region is back to the first rectangle.
    xorRectIntoRegion(region, 4, 3, 8, 4);
    EXPECT_EQ(region, QRegion(QRect(2, 3, 3, 4)));
}

// Each rectangle has equal left and right or equal top and bottom. Taken as half-open corners it
// covers no pixel, so the region must stay as it was.
TEST(XorRectIntoRegion, EmptyRectangleChangesNothing) {
    const QRegion start(QRect(0, 0, 4, 4));
    for (const QRect& r : {QRect(QPoint(1, 1), QPoint(1, 5)), QRect(QPoint(3, 2), QPoint(9, 2)),
                           QRect(QPoint(2, 2), QPoint(2, 2))}) {
        QRegion region = start;
        xorRectIntoRegion(region, r.left(), r.top(), r.right(), r.bottom());
        EXPECT_EQ(region, start);
    }
}

// Expected rows of a region: {y, first, last}, first > last for an empty row.
struct Row {
    int y;
    int first;
    int last;
};

// The region row by row as "first-last", "empty", or every run when a row is broken.
std::string describeRow(const QRegion& region, int y, int width) {
    std::string text;
    int runStart = -1;
    // The scan starts one column left of 0 and goes one past the width. A run that reaches column
    // 0 or the last column is still opened and closed inside the loop, and a pixel just outside
    // the box shows up as a run of its own.
    for (int x = -1; x <= width + 1; ++x) {
        const bool in = region.contains(QPoint(x, y));
        if (in && runStart < 0) {
            runStart = x;
        } else if (!in && runStart >= 0) {
            // A run is written when the first pixel outside it is seen, so it ends at x - 1. For
            // example, a row lit at columns 1 to 87 gives "1-87".
            text +=
                (text.empty() ? "" : " ") + std::to_string(runStart) + "-" + std::to_string(x - 1);
            runStart = -1;
        }
    }
    return text.empty() ? "empty" : text;
}

// The top half as listed; the lower half mirrors it (row bottom - y equals row y).
void expectMirroredRows(const QRegion& region, int width, int height,
                        const std::vector<Row>& topRows) {
    const int bottom = height - 1;
    // Rows not named in topRows stay "empty", so row 0 and the last row must have no pixels.
    std::vector<std::string> expected(height, "empty");
    for (const Row& row : topRows) {
        const std::string text = std::to_string(row.first) + "-" + std::to_string(row.last);
        expected[row.y] = text;
        // The same text goes to the mirror row: with height 33, bottom is 32, so row 1 also sets
        // row 31.
        expected[bottom - row.y] = text;
    }
    // Rows -1 and height are checked too, so the region must not spill above or below the box.
    for (int y = -1; y <= height; ++y) {
        const std::string want = (y < 0 || y >= height) ? "empty" : expected[y];
        EXPECT_EQ(describeRow(region, y, width), want) << "row " << y;
    }
}

// Appends one row for each y from from to to, inclusive, all with the same span; the tests use it
// for the straight middle of a shape.
std::vector<Row> rowsWithRange(std::vector<Row> rows, int from, int to, int first, int last) {
    for (int y = from; y <= to; ++y) {
        rows.push_back({y, first, last});
    }
    return rows;
}

QRegion regionFor(int style, int width, int height) {
    const auto radius = cornerRadiusForStyle(static_cast<ButtonStyle>(style), width, height);
    EXPECT_TRUE(radius.has_value());
    // The region is built from the last column and row (width - 1, height - 1). value_or(0) lets
    // the test keep running after a failed EXPECT_TRUE instead of throwing.
    return buildRoundRegion(width - 1, height - 1, radius.value_or(0));
}

TEST(BuildRoundRegion, Style2On89x33) {
    // Radius 16: rows 1 to 10 narrow toward the top corners and rows 11 to 21 span columns 1 to
    // 87. Bottom 32 mirrors them, so rows 22 to 31 repeat rows 10 down to 1, while column 0,
    // column 88, row 0 and row 32 stay out.
    const std::vector<Row> rows = rowsWithRange({{1, 13, 75},
                                                 {2, 10, 78},
                                                 {3, 8, 80},
                                                 {4, 7, 81},
                                                 {5, 5, 83},
                                                 {6, 4, 84},
                                                 {7, 4, 84},
                                                 {8, 3, 85},
                                                 {9, 2, 86},
                                                 {10, 2, 86}},
                                                11, 21, 1, 87);
    expectMirroredRows(regionFor(2, 89, 33), 89, 33, rows);
}

TEST(BuildRoundRegion, Style3On49x73) {
    // Radius 12 at 49 x 73: seven corner rows, then rows 8 to 64 span columns 1 to 47; with bottom
    // 72, row 64 is the mirror of row 8.
    const std::vector<Row> rows = rowsWithRange(
        {{1, 9, 39}, {2, 7, 41}, {3, 5, 43}, {4, 4, 44}, {5, 3, 45}, {6, 2, 46}, {7, 2, 46}}, 8, 64,
        1, 47);
    expectMirroredRows(regionFor(3, 49, 73), 49, 73, rows);
}

TEST(BuildRoundRegion, Style6On89x33) {
    // Radius 11 at 89 x 33: six corner rows, then rows 7 to 25, where 25 mirrors 7 with bottom 32.
    const std::vector<Row> rows = rowsWithRange(
        {{1, 8, 80}, {2, 6, 82}, {3, 5, 83}, {4, 3, 85}, {5, 3, 85}, {6, 2, 86}}, 7, 25, 1, 87);
    expectMirroredRows(regionFor(6, 89, 33), 89, 33, rows);
}

TEST(BuildRoundRegion, ZeroRadiusIsThePlainInnerBox) {
    for (const QSize size : {QSize(89, 33), QSize(10, 7), QSize(3, 3), QSize(4, 9)}) {
        const QRegion region = buildRoundRegion(size.width() - 1, size.height() - 1, 0);
        // With no rounding the region is the box less its outer ring; at 3 x 3 that is the single
        // pixel (1, 1).
        EXPECT_EQ(region, QRegion(QRect(1, 1, size.width() - 2, size.height() - 2)))
            << size.width() << "x" << size.height();
    }
}

// The pixels the renderers paint: the left half by the pixel test, the right half mirrored.
bool painted(int x, int y, int right, int bottom, int radius) {
    if (y < 0 || y > bottom || x < 0 || x > right) {
        return false;
    }
    // Columns right of the middle are folded onto their mirror. With right 88, x = 50 is tested as
    // 38, while x up to 44 is tested as it stands.
    const int column = x <= right / 2 ? x : right - x;
    return isInRoundRect(column, y, 0, 0, right, bottom, radius);
}

void expectRegionIsPaintedSet(const QRegion& region, int width, int height, int radius) {
    const int right = width - 1;
    const int bottom = height - 1;
    for (int y = -1; y <= height; ++y) {
        // The scan runs one pixel past each edge, where painted() is false, so the region must
        // hold nothing outside the box. ASSERT_EQ stops the scan at the first mismatch.
        for (int x = -1; x <= width; ++x) {
            ASSERT_EQ(region.contains(QPoint(x, y)), painted(x, y, right, bottom, radius))
                << width << "x" << height << " r " << radius << " at " << x << "," << y;
        }
    }
}

TEST(BuildRoundRegion, Style2On89x34IsThePaintedSetAndSymmetric) {
    const QRegion region = regionFor(2, 89, 34);
    // Radius 17 on an even height: rows y and 33 - y must read the same. The odd-height tests
    // cannot show this, because their middle row is its own mirror.
    expectRegionIsPaintedSet(region, 89, 34, 17);
    for (int y = 0; y < 34; ++y) {
        EXPECT_EQ(describeRow(region, y, 89), describeRow(region, 33 - y, 89)) << "row " << y;
    }
}

TEST(BuildRoundRegion, EqualsThePaintedSetForTheStyleRadii) {
    // A fixed seed gives the same sizes on every run, so a failure can be repeated.
    std::mt19937 random(20240613u);
    std::uniform_int_distribution<int> side(2, 140);
    int checked = 0;
    while (checked < 150) {
        const int width = side(random);
        const int height = side(random);
        for (int style : {2, 3, 6}) {
            // The table gives styles 2, 3 and 6 a radius, so the optional is read without a check.
            const int radius =
                *cornerRadiusForStyle(static_cast<ButtonStyle>(style), width, height);
            // The claim holds while both corners of a side fit on it.
            if (2 * radius > width - 1 || 2 * radius > height - 1) {
                // For example, style 3 keeps radius 12, so any side under 25 pixels is skipped: 2
                // * 12 = 24 exceeds width - 1 there.
                continue;
            }
            expectRegionIsPaintedSet(buildRoundRegion(width - 1, height - 1, radius), width, height,
                                     radius);
            // Only shapes that pass the fit test count, so the loop runs until 150 of them have
            // been compared.
            ++checked;
        }
    }
}

}  // namespace
}  // namespace candy
