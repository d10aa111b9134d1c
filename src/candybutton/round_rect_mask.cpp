// Per-column preparation of the rounded-rectangle test and its row-at-once form.
#include "candybutton/round_rect_mask.h"

#include <algorithm>
#include <cmath>

namespace candy {
namespace {

// Inputs up to this size keep every intermediate of the test, squares included, far inside
// the 32-bit range, so the cached answers can be computed without checks.
constexpr std::int32_t kSafeExtent = 4096;

bool WithinSafeExtent(std::int32_t value) { return value >= -kSafeExtent && value <= kSafeExtent; }

// The half-chord IsInCornerCircle compares against: 0 where r² - p² < 0.
std::int32_t HalfChord(std::int32_t p, std::int32_t radius) {
    const double a = static_cast<double>(radius) * radius - static_cast<double>(p) * p;
    if (a < 0) return 0;
    return RoundHalfEven(std::sqrt(a));
}

// Appends first..last to runs, joining it to the last run when they touch.
inline void AppendRun(std::vector<ColumnRun>& runs, std::int32_t first, std::int32_t last) {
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
    Reset(left, top, width, height, radius, lastX, lastY);
}

void RoundRectMask::Reset(std::int32_t left, std::int32_t top, std::int32_t width,
                          std::int32_t height, std::int32_t radius, std::int32_t lastX,
                          std::int32_t lastY) {
    // The same rectangle again keeps the columns and the rows worked out so far.
    if (prepared_ && left == left_ && top == top_ && width == width_ && height == height_ &&
        radius == radius_ && lastX == lastX_ && lastY == lastY_) {
        return;
    }
    prepared_ = true;
    lastY_ = lastY;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    radius_ = radius;
    lastX_ = lastX;
    heightLessR_ = 0;
    columns_.clear();
    stretches_.clear();
    memoStart_.clear();
    memoCount_.clear();
    memoRuns_.clear();
    cached_ = WithinSafeExtent(left) && WithinSafeExtent(top) && WithinSafeExtent(width) &&
              WithinSafeExtent(height) && WithinSafeExtent(radius) && lastX >= 0 &&
              lastX <= kSafeExtent && WithinSafeExtent(lastY);
    if (!cached_) return;

    heightLessR_ = height - radius;
    const std::int32_t widthLessR = width - radius;
    columns_.resize(static_cast<std::size_t>(lastX) + 1);
    for (std::int32_t x = 0; x <= lastX; ++x) {
        const std::int32_t dx = x - left;
        Column& column = columns_[static_cast<std::size_t>(x)];
        column.band = 0 < dx && dx < width;
        column.chord = 0;
        if (radius < dx && dx < widthLessR) {
            column.kind = Kind::Core;
        } else if (dx < radius) {
            column.kind = Kind::LeftCorner;
            column.chord = HalfChord(dx - radius, radius);
        } else if (dx > widthLessR) {
            column.kind = Kind::RightCorner;
            column.chord = HalfChord(dx - width + radius, radius);
        } else {
            column.kind = Kind::Edge;
        }
        if (!stretches_.empty() && stretches_.back().kind == column.kind &&
            stretches_.back().band == column.band) {
            stretches_.back().last = x;
        } else {
            stretches_.push_back({x, x, column.kind, column.band});
        }
    }
}

void RoundRectMask::RowRuns(std::int32_t y, std::vector<ColumnRun>& runs) const {
    const std::span<const ColumnRun> row = Row(y);
    runs.assign(row.begin(), row.end());
}

std::span<const ColumnRun> RoundRectMask::RowNotRemembered(std::int32_t y,
                                                           std::int32_t rowKey) const {
    if (rowKey < 0) {
        RowRunsUncached(y, uncachedRow_);
        return uncachedRow_;
    }
    const auto key = static_cast<std::size_t>(rowKey);
    if (memoStart_.empty()) {
        memoStart_.assign(4 * (static_cast<std::size_t>(radius_) + 2), -1);
        memoCount_.assign(memoStart_.size(), 0);
    }
    if (memoStart_[key] < 0) {
        RowRunsUncached(y, uncachedRow_);
        memoStart_[key] = static_cast<std::int32_t>(memoRuns_.size());
        memoCount_[key] = static_cast<std::int32_t>(uncachedRow_.size());
        for (const ColumnRun& run : uncachedRow_) memoRuns_.push_back(run);
    }
    return {memoRuns_.data() + memoStart_[key], static_cast<std::size_t>(memoCount_[key])};
}

void RoundRectMask::RowRunsUncached(std::int32_t y, std::vector<ColumnRun>& runs) const {
    runs.clear();
    if (!cached_) {
        for (std::int32_t x = 0; x <= lastX_; ++x) {
            if (Contains(x, y)) AppendRun(runs, x, x);
        }
        return;
    }
    const std::int32_t dy = y - top_;
    const bool bandRow = 0 < dy && dy < height_;
    const bool coreRow = radius_ < dy && dy < heightLessR_;
    const bool topCornerRow = dy <= radius_;
    const bool bottomCornerRow = !topCornerRow && dy >= heightLessR_;
    // The distance the corner rows compare against the half-chords.
    const std::int32_t cornerDistance =
        topCornerRow ? std::abs(dy - radius_) : std::abs(dy - heightLessR_);

    for (const Stretch& stretch : stretches_) {
        const bool byBand = stretch.band && bandRow;
        switch (stretch.kind) {
            case Kind::Core:
                if (coreRow || byBand) AppendRun(runs, stretch.first, stretch.last);
                break;
            case Kind::LeftCorner:
            case Kind::RightCorner:
                if (topCornerRow || bottomCornerRow) {
                    // The half-chords grow toward the middle: along a left corner stretch
                    // they never fall, along a right one they never rise, so the inside
                    // columns are the stretch's inner end.
                    const auto begin = columns_.begin() + stretch.first;
                    const auto end = columns_.begin() + stretch.last + 1;
                    if (stretch.kind == Kind::LeftCorner) {
                        const auto firstInside = std::partition_point(
                            begin, end,
                            [&](const Column& column) { return column.chord <= cornerDistance; });
                        if (firstInside != end) {
                            AppendRun(
                                runs,
                                stretch.first + static_cast<std::int32_t>(firstInside - begin),
                                stretch.last);
                        }
                    } else {
                        const auto firstOutside = std::partition_point(
                            begin, end,
                            [&](const Column& column) { return column.chord > cornerDistance; });
                        if (firstOutside != begin) {
                            AppendRun(runs, stretch.first,
                                      stretch.first +
                                          static_cast<std::int32_t>(firstOutside - begin) - 1);
                        }
                    }
                } else if (byBand) {
                    AppendRun(runs, stretch.first, stretch.last);
                }
                break;
            case Kind::Edge:
                if (byBand) AppendRun(runs, stretch.first, stretch.last);
                break;
        }
    }
}

}  // namespace candy
