#pragma once
// isInRoundRect for one rounded rectangle over a fixed range of columns, for the painters that
// test every pixel of a face. The corner half-chords depend on the column only, so they are
// worked out once per column, and the columns fall into a few stretches (corners, straight
// middle, edges) within which a whole row is decided at once. Every answer equals
// isInRoundRect's. When the geometry is too large for that to be safe from overflow, each
// test falls back to isInRoundRect itself.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "candybutton/color_helpers.h"

namespace candy {

// Columns first..last, both included.
struct ColumnRun {
    std::int32_t first;
    std::int32_t last;
};

class RoundRectMask {
  public:
    // The rectangle of isInRoundRect; columns 0..lastX and rows 0..lastY are the ones tested.
    RoundRectMask(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
                  std::int32_t radius, std::int32_t lastX, std::int32_t lastY);
    // An empty rectangle over no columns, to be given its geometry by Reset.
    RoundRectMask() = default;

    // Prepares the mask for another rectangle, as the constructor does; the room of the
    // column tables is kept, so a mask reused from face to face allocates nothing, and the
    // rectangle it already has keeps every row worked out.
    void reset(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
               std::int32_t radius, std::int32_t lastX, std::int32_t lastY);

    // isInRoundRect(x, y, ...) for 0 <= x <= lastX and 0 <= y <= lastY.
    bool contains(std::int32_t x, std::int32_t y) const {
        if (!m_cached) return isInRoundRect(x, y, m_left, m_top, m_width, m_height, m_radius);
        const Column& column = m_columns[static_cast<std::size_t>(x)];
        const std::int32_t dy = y - m_top;
        switch (column.kind) {
            case Kind::Core:
                if (m_radius < dy && dy < m_heightLessR) return true;
                break;
            case Kind::LeftCorner:
            case Kind::RightCorner:
                if (dy <= m_radius) return std::abs(dy - m_radius) < column.chord;
                if (dy >= m_heightLessR) return std::abs(dy - m_heightLessR) < column.chord;
                break;
            case Kind::Edge:
                break;
        }
        return column.band && 0 < dy && dy < m_height;
    }

    // Replaces runs with the inside columns of row y (0 <= y <= lastY), left to right, each
    // run as long as possible. Remembers the answers, so one mask is not for several threads.
    void rowRuns(std::int32_t y, std::vector<ColumnRun>& runs) const;
    // The runs of rowRuns() without a copy. The view holds until the next call of row() or
    // rowRuns() on this mask.
    std::span<const ColumnRun> row(std::int32_t y) const {
        const std::int32_t key = rowKey(y);
        if (key >= 0 && !m_memoStart.empty()) {
            const std::int32_t start = m_memoStart[static_cast<std::size_t>(key)];
            if (start >= 0) {
                return {m_memoRuns.data() + start,
                        static_cast<std::size_t>(m_memoCount[static_cast<std::size_t>(key)])};
            }
        }
        return rowNotRemembered(y, key);
    }
    // Rows of equal keys have equal runs. -1 where the mask does not tell: such a row is to be
    // taken as unlike any other.
    std::int32_t rowKey(std::int32_t y) const {
        if (!m_cached || m_radius < 0) return -1;
        // 4 * (1 + distance) + 2 * band + core in the corner rows, 2 * band + core in the rows
        // of no corner. No half-chord exceeds the radius, so every distance from the radius
        // up leaves all corner columns outside alike and shares the radius's key.
        const std::int32_t dy = y - m_top;
        const bool bandRow = 0 < dy && dy < m_height;
        const bool coreRow = m_radius < dy && dy < m_heightLessR;
        const bool topCornerRow = dy <= m_radius;
        const bool cornerRow = topCornerRow || dy >= m_heightLessR;
        const std::int32_t distance =
            topCornerRow ? std::abs(dy - m_radius) : std::abs(dy - m_heightLessR);
        const std::int32_t cornerDistance = distance < m_radius ? distance : m_radius;
        return (cornerRow ? 4 * (1 + cornerDistance) : 0) + 2 * bandRow + coreRow;
    }

  private:
    // How a column is decided. The corner kinds compare against the column's half-chord in
    // the rows of the corners; every kind falls back to the straight band test.
    enum class Kind : std::uint8_t {
        Core,         // r < dx < W - r: inside in the rows r < dy < H - r
        LeftCorner,   // dx < r
        RightCorner,  // dx > W - r, and not a left corner column
        Edge,         // dx = r or dx = W - r: only the band test
    };
    struct Column {
        Kind kind;
        bool band;           // 0 < dx < W
        std::int32_t chord;  // rounded half-chord of the column's corner circle; 0 if none
    };
    // Consecutive columns of the same kind and band.
    struct Stretch {
        std::int32_t first;
        std::int32_t last;
        Kind kind;
        bool band;
    };

    std::int32_t m_left = 0, m_top = 0, m_width = 0, m_height = 0, m_radius = 0, m_lastX = -1;
    std::int32_t m_lastY = -1;
    std::int32_t m_heightLessR = 0;
    bool m_prepared = false;  // Reset has given the mask a rectangle
    bool m_cached = false;
    std::vector<Column> m_columns;
    std::vector<Stretch> m_stretches;
    // The runs of a row depend only on its band and core flags and, in the corner rows, on
    // the distance compared against the half-chords. Rows met before are copied from here:
    // per key, m_memoStart holds where the row's runs begin in m_memoRuns (-1: not yet worked
    // out) and m_memoCount how many there are.
    void rowRunsUncached(std::int32_t y, std::vector<ColumnRun>& runs) const;
    // Row for a row whose runs are not remembered yet, or never are (key -1).
    std::span<const ColumnRun> rowNotRemembered(std::int32_t y, std::int32_t rowKey) const;
    mutable std::vector<ColumnRun> m_uncachedRow;  // Row's answer where nothing is remembered
    mutable std::vector<std::int32_t> m_memoStart;
    mutable std::vector<std::int32_t> m_memoCount;
    mutable std::vector<ColumnRun> m_memoRuns;
};

}  // namespace candy
