#pragma once
// IsInRoundRect for one rounded rectangle over a fixed range of columns, for the painters that
// test every pixel of a face. The corner half-chords depend on the column only, so they are
// worked out once per column; every answer equals IsInRoundRect's. When the geometry is too
// large for that to be safe from overflow, each test falls back to IsInRoundRect itself.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "candybutton/color_helpers.h"

namespace candy {

class RoundRectMask {
  public:
    // The rectangle of IsInRoundRect; columns 0..lastX and rows 0..lastY are the ones tested.
    RoundRectMask(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
                  std::int32_t radius, std::int32_t lastX, std::int32_t lastY);

    bool Contains(std::int32_t x, std::int32_t y) const {
        if (!cached_) return IsInRoundRect(x, y, left_, top_, width_, height_, radius_);
        const Column& column = columns_[static_cast<std::size_t>(x)];
        const std::int32_t dy = y - top_;
        if (column.core && radius_ < dy && dy < heightLessR_) return true;
        if (column.leftCorner && dy <= radius_) return std::abs(dy - radius_) < column.chord;
        if (dy <= radius_ && column.rightCorner) return std::abs(dy - radius_) < column.chord;
        if (dy >= heightLessR_ && column.leftCorner) {
            return std::abs(dy - heightLessR_) < column.chord;
        }
        if (column.rightCorner && dy >= heightLessR_) {
            return std::abs(dy - heightLessR_) < column.chord;
        }
        return column.band && 0 < dy && dy < height_;
    }

  private:
    struct Column {
        bool core;         // r < dx < W - r
        bool leftCorner;   // dx < r
        bool rightCorner;  // dx > W - r; only consulted when leftCorner is false
        bool band;         // 0 < dx < W
        // Rounded half-chord of the circle of the left corners (leftCorner), else of the
        // right ones; 0 where the column misses the circle, so no row passes.
        std::int32_t chord;
    };

    std::int32_t left_, top_, width_, height_, radius_;
    std::int32_t heightLessR_ = 0;
    bool cached_ = false;
    std::vector<Column> columns_;
};

}  // namespace candy
