// The per-column rounded-rectangle test must answer exactly as isInRoundRect, in the cached
// range and in the large-geometry fallback alike.
#include "candybutton/round_rect_mask.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace candy {
namespace {

// The first pixel of columns 0..lastX, rows 0..lastY where the mask, pixel by pixel or a row
// at once, disagrees with isInRoundRect, or an empty text.
std::string firstDifference(std::int32_t left, std::int32_t top, std::int32_t width,
                            std::int32_t height, std::int32_t radius, std::int32_t lastX,
                            std::int32_t lastY) {
    // The mask covers columns 0..lastX and rows 0..lastY. Every pixel in that window is checked
    // twice against isInRoundRect: once through contains, and once through the runs of its row.
    const RoundRectMask mask(left, top, width, height, radius, lastX, lastY);
    // runs is reused for every row, so each call to rowRuns must leave only row y's runs in it.
    // Runs left over from an earlier row would break the order check or mark wrong columns.
    std::vector<ColumnRun> runs;
    for (std::int32_t y = 0; y <= lastY; ++y) {
        mask.rowRuns(y, runs);
        // byRuns holds one flag per column 0..lastX. A column that no run covers stays false,
        // which means outside.
        std::vector<bool> byRuns(static_cast<std::size_t>(lastX) + 1, false);
        for (std::size_t i = 0; i < runs.size(); ++i) {
            // Each run must be non-empty and start at least two columns after the previous one
            // ends. Touching runs such as 2..4 and 5..7 fail here (5 <= 4 + 1), because they
            // should have been one run.
            if (runs[i].first > runs[i].last || (i > 0 && runs[i].first <= runs[i - 1].last + 1)) {
                return "row " + std::to_string(y) + ": runs not separate and in order";
            }
            for (std::int32_t x = runs[i].first; x <= runs[i].last; ++x) {
                byRuns[static_cast<std::size_t>(x)] = true;
            }
        }
        for (std::int32_t x = 0; x <= lastX; ++x) {
            const bool expected = isInRoundRect(x, y, left, top, width, height, radius);
            // A pixel fails if either answer, contains or its run flag, differs from
            // isInRoundRect. The first such pixel is returned as "(x, y)".
            if (mask.contains(x, y) != expected ||
                byRuns[static_cast<std::size_t>(x)] != expected) {
                return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
            }
        }
    }
    // An empty text means every pixel in the window agreed; callers compare the result with "".
    return {};
}

TEST(RoundRectMask, AgreesWithIsInRoundRectForEveryGeometry) {
    // Origins, sizes and radii of every sign, radii far beyond half the size included.
    for (int left : {-9, 0, 1, 4}) {
        for (int top : {-20, 0, 1, 6}) {
            for (int width = -3; width <= 30; width += 3) {
                for (int height = -2; height <= 26; height += 4) {
                    for (int radius : {-3, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 12, 14, 17}) {
                        // ASSERT_EQ stops at the first geometry that disagrees, and the streamed
                        // values name that geometry.
                        ASSERT_EQ(firstDifference(left, top, width, height, radius, 17, 25), "")
                            << left << ", " << top << ", " << width << "x" << height << " r"
                            << radius;
                    }
                }
            }
        }
    }
}

// The runs of every row, as Row gives them.
std::vector<std::vector<std::pair<int, int>>> allRows(const RoundRectMask& mask, int lastY) {
    std::vector<std::vector<std::pair<int, int>>> rows;
    for (int y = 0; y <= lastY; ++y) {
        std::vector<std::pair<int, int>> row;
        // The runs from row(y) are copied into pairs so that whole rows can be compared with ==.
        for (const ColumnRun& run : mask.row(y)) row.push_back({run.first, run.last});
        rows.push_back(row);
    }
    return rows;
}

TEST(RoundRectMask, RowsOfEqualKeysHaveEqualRunsAndRowAgreesWithRowRuns) {
    for (int top : {-4, 0, 3}) {
        for (int height = 2; height <= 30; height += 7) {
            for (int radius : {-2, 0, 1, 3, 6, 9, 20}) {
                const int lastY = 30;
                // The rectangle is 26 wide from left 1, but the window ends at column 14, so the
                // rectangle reaches past the right edge of the window.
                const RoundRectMask mask(1, top, 26, height, radius, 14, lastY);
                const auto rows = allRows(mask, lastY);
                std::vector<ColumnRun> runs;
                for (int y = 0; y <= lastY; ++y) {
                    mask.rowRuns(y, runs);
                    ASSERT_EQ(runs.size(), rows[y].size()) << "row " << y;
                    for (std::size_t i = 0; i < runs.size(); ++i) {
                        EXPECT_EQ(std::pair(runs[i].first, runs[i].last), rows[y][i]);
                    }
                    for (int other = 0; other < y; ++other) {
                        // Only keys of 0 or more count as shared. Two rows whose keys are both
                        // negative are not compared with each other.
                        if (mask.rowKey(y) >= 0 && mask.rowKey(y) == mask.rowKey(other)) {
                            EXPECT_EQ(rows[y], rows[other])
                                << "rows " << other << " and " << y << ", r" << radius;
                        }
                    }
                }
            }
        }
    }
}

TEST(RoundRectMask, ResetToAnotherRectangleAndBackAnswersAsAFreshMask) {
    const std::array<std::array<int, 5>, 4> rectangles = {
        {{1, 1, 40, 20, 9}, {1, 1, 40, 20, 4}, {0, 0, 42, 22, 9}, {1, 1, 40, 20, 9}}};
    // The mask is default-constructed, so it holds no rectangle until the first reset.
    RoundRectMask reused;
    for (const auto& [left, top, width, height, radius] : rectangles) {
        reused.reset(left, top, width, height, radius, 21, 22);
        const RoundRectMask fresh(left, top, width, height, radius, 21, 22);
        // After each reset, every row of the reused mask must equal that of a mask built directly
        // with the same arguments.
        EXPECT_EQ(allRows(reused, 22), allRows(fresh, 22))
            << width << "x" << height << " r" << radius;
    }
}

TEST(RoundRectMask, LargeGeometryFallsBackToTheCheckedTest) {
    // Width 9000 and a 10000-wide rectangle starting at -5000 are the large geometries. Inside the
    // small window the mask must still give the same answers as isInRoundRect.
    EXPECT_EQ(firstDifference(0, 0, 9000, 40, 20, 30, 40), "");
    EXPECT_EQ(firstDifference(-5000, 3, 10000, 30, 9, 12, 34), "");
    // Far-away corners overflow in isInRoundRect, and so they do through the mask.
    const RoundRectMask far(50000, 0, 10, 10, 3, 2, 2);
    // With the rectangle's left edge at 50000, contains must raise the same OverflowError instead
    // of returning an answer.
    EXPECT_THROW(far.contains(0, 0), OverflowError);
}

}  // namespace
}  // namespace candy
