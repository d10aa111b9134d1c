// Per-column preparation of the rounded-rectangle test and its row-at-once form.
#include "candybutton/round_rect_mask.h"

#include <algorithm>
#include <cmath>

namespace candy {
namespace {

// Inputs up to this size keep every intermediate of the test, squares included, far inside
// the 32-bit range, so the cached answers can be computed without checks.
constexpr std::int32_t kSafeExtent = 4096;

// Inclusive range: both -4096 and 4096 still pass.
bool withinSafeExtent(std::int32_t value) { return value >= -kSafeExtent && value <= kSafeExtent; }

// The half-chord isInCornerCircle compares against: 0 where r² - p² < 0.
std::int32_t halfChord(std::int32_t p, std::int32_t radius) {
    // With whole-number inputs r² - p² is already whole, so this matches isInCornerCircle's
    // rounded a; returning 0 for a negative a keeps the column out, since no non-negative distance
    // is below 0.
    const double a = static_cast<double>(radius) * radius - static_cast<double>(p) * p;
    if (a < 0) return 0;
    return roundHalfEven(std::sqrt(a));
}

// Appends first..last to runs, joining it to the last run when they touch.
inline void appendRun(std::vector<ColumnRun>& runs, std::int32_t first, std::int32_t last) {
    // [2,5] followed by [6,9] becomes [2,9]; [7,9] would start a run of its own.
    if (!runs.empty() && runs.back().last + 1 == first) {
        runs.back().last = last;
    } else {
        runs.push_back({first, last});
    }
}

}  // namespace

RoundRectMask::RoundRectMask(std::int32_t left, std::int32_t top, std::int32_t width,
                             std::int32_t height, std::int32_t radius, std::int32_t lastX,
                             std::int32_t lastY) {
    reset(left, top, width, height, radius, lastX, lastY);
}

void RoundRectMask::reset(std::int32_t left, std::int32_t top, std::int32_t width,
                          std::int32_t height, std::int32_t radius, std::int32_t lastX,
                          std::int32_t lastY) {
    // The same rectangle again keeps the columns and the rows worked out so far.
    if (m_prepared && left == m_left && top == m_top && width == m_width && height == m_height &&
        radius == m_radius && lastX == m_lastX && lastY == m_lastY) {
        return;
    }
    m_prepared = true;
    m_lastY = lastY;
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    m_radius = radius;
    m_lastX = lastX;
    m_heightLessR = 0;
    m_columns.clear();
    m_stretches.clear();
    m_memoStart.clear();
    m_memoCount.clear();
    m_memoRuns.clear();
    // lastX must also be non-negative, as it sizes the column table.
    m_cached = withinSafeExtent(left) && withinSafeExtent(top) && withinSafeExtent(width) &&
               withinSafeExtent(height) && withinSafeExtent(radius) && lastX >= 0 &&
               lastX <= kSafeExtent && withinSafeExtent(lastY);
    // Uncached: no columns or stretches are built, and rowRunsUncached tests pixel by pixel
    // instead.
    if (!m_cached) return;

    m_heightLessR = height - radius;
    const std::int32_t widthLessR = width - radius;
    m_columns.resize(static_cast<std::size_t>(lastX) + 1);
    for (std::int32_t x = 0; x <= lastX; ++x) {
        const std::int32_t dx = x - left;
        Column& column = m_columns[static_cast<std::size_t>(x)];
        column.band = 0 < dx && dx < width;
        column.chord = 0;
        // Same order of tests as isInRoundRect: core first, then dx < r, then dx > width - r; Edge
        // is what remains, dx equal to r or to width - r.
        if (radius < dx && dx < widthLessR) {
            column.kind = Kind::Core;
        } else if (dx < radius) {
            column.kind = Kind::LeftCorner;
            column.chord = halfChord(dx - radius, radius);
        } else if (dx > widthLessR) {
            column.kind = Kind::RightCorner;
            column.chord = halfChord(dx - width + radius, radius);
        } else {
            column.kind = Kind::Edge;
        }
        // Neighbouring columns of the same kind and band merge. With left 0, width 10, radius 3
        // and lastX 11: [0] left out of band, [1-2] left, [3] edge, [4-6] core, [7] edge, [8-9]
        // right, [10-11] right out of band.
        if (!m_stretches.empty() && m_stretches.back().kind == column.kind &&
            m_stretches.back().band == column.band) {
            m_stretches.back().last = x;
        } else {
            m_stretches.push_back({x, x, column.kind, column.band});
        }
    }
}

void RoundRectMask::rowRuns(std::int32_t y, std::vector<ColumnRun>& runs) const {
    // Copies the runs that row(y) gives into the caller's vector.
    const std::span<const ColumnRun> kept = row(y);
    runs.assign(kept.begin(), kept.end());
}

std::span<const ColumnRun> RoundRectMask::rowNotRemembered(std::int32_t y,
                                                           std::int32_t rowKey) const {
    // A negative key is never remembered; the span points into m_uncachedRow and holds only until
    // the next row is worked out.
    if (rowKey < 0) {
        rowRunsUncached(y, m_uncachedRow);
        return m_uncachedRow;
    }
    const auto key = static_cast<std::size_t>(rowKey);
    if (m_memoStart.empty()) {
        // Made on the first remembered row, with every slot at -1 for not yet computed.
        m_memoStart.assign(4 * (static_cast<std::size_t>(m_radius) + 2), -1);
        m_memoCount.assign(m_memoStart.size(), 0);
    }
    if (m_memoStart[key] < 0) {
        rowRunsUncached(y, m_uncachedRow);
        m_memoStart[key] = static_cast<std::int32_t>(m_memoRuns.size());
        m_memoCount[key] = static_cast<std::int32_t>(m_uncachedRow.size());
        // A span into m_memoRuns holds only until a later row is remembered, since appending may
        // move its storage.
        for (const ColumnRun& run : m_uncachedRow) m_memoRuns.push_back(run);
    }
    return {m_memoRuns.data() + m_memoStart[key], static_cast<std::size_t>(m_memoCount[key])};
}

void RoundRectMask::rowRunsUncached(std::int32_t y, std::vector<ColumnRun>& runs) const {
    runs.clear();
    if (!m_cached) {
        for (std::int32_t x = 0; x <= m_lastX; ++x) {
            if (contains(x, y)) appendRun(runs, x, x);
        }
        return;
    }
    const std::int32_t dy = y - m_top;
    const bool bandRow = 0 < dy && dy < m_height;
    // Same precedence as isInRoundRect: a row is a top corner row when dy <= r, and a bottom one
    // only when it is not also a top one.
    const bool coreRow = m_radius < dy && dy < m_heightLessR;
    const bool topCornerRow = dy <= m_radius;
    const bool bottomCornerRow = !topCornerRow && dy >= m_heightLessR;
    // The distance the corner rows compare against the half-chords.
    const std::int32_t cornerDistance =
        topCornerRow ? std::abs(dy - m_radius) : std::abs(dy - m_heightLessR);

    for (const Stretch& stretch : m_stretches) {
        const bool byBand = stretch.band && bandRow;
        switch (stretch.kind) {
            case Kind::Core:
                // Core columns are inside in core rows and otherwise only within the band, as
                // isInRoundRect's last test gives.
                if (coreRow || byBand) appendRun(runs, stretch.first, stretch.last);
                break;
            case Kind::LeftCorner:
            case Kind::RightCorner:
                if (topCornerRow || bottomCornerRow) {
                    // The half-chords grow toward the middle: along a left corner stretch
                    // they never fall, along a right one they never rise, so the inside
                    // columns are the stretch's inner end.
                    const auto begin = m_columns.begin() + stretch.first;
                    const auto end = m_columns.begin() + stretch.last + 1;
                    if (stretch.kind == Kind::LeftCorner) {
                        // The first column whose chord exceeds the distance. With radius 3 the
                        // chords are 0, 2, 3 at dx 0, 1, 2; at dy = 1 the distance is 2, so only
                        // dx = 2 is inside.
                        const auto firstInside = std::partition_point(
                            begin, end,
                            [&](const Column& column) { return column.chord <= cornerDistance; });
                        if (firstInside != end) {
                            appendRun(
                                runs,
                                stretch.first + static_cast<std::int32_t>(firstInside - begin),
                                stretch.last);
                        }
                    } else {
                        // Chords fall along a right corner stretch, so the columns before the
                        // first chord not above the distance are the inside ones.
                        const auto firstOutside = std::partition_point(
                            begin, end,
                            [&](const Column& column) { return column.chord > cornerDistance; });
                        if (firstOutside != begin) {
                            appendRun(runs, stretch.first,
                                      stretch.first +
                                          static_cast<std::int32_t>(firstOutside - begin) - 1);
                        }
                    }
                } else if (byBand) {
                    appendRun(runs, stretch.first, stretch.last);
                }
                break;
            case Kind::Edge:
                // Edge columns fail both the core test and every corner test, so only the band
                // decides, even in core rows.
                if (byBand) appendRun(runs, stretch.first, stretch.last);
                break;
        }
    }
}

}  // namespace candy
