#pragma once
// The left half of one face row, coloured run by run and then written to the surface together
// with its mirror image, as the painters of the rounded styles do pixel by pixel.
#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "candybutton/face_cache.h"
#include "candybutton/pixel_canvas.h"
#include "candybutton/round_rect_mask.h"

namespace candy {

// out = the columns of a or b; both sorted, separate runs. Touching runs are joined.
inline void UniteRuns(std::span<const ColumnRun> a, std::span<const ColumnRun> b,
                      std::vector<ColumnRun>& out) {
    out.clear();
    std::size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        const bool takeA = j == b.size() || (i < a.size() && a[i].first <= b[j].first);
        const ColumnRun next = takeA ? a[i++] : b[j++];
        if (!out.empty() && next.first <= out.back().last + 1) {
            out.back().last = std::max(out.back().last, next.last);
        } else {
            out.push_back(next);
        }
    }
}

// out = the columns of a that are not in b; both sorted, separate runs.
inline void SubtractRuns(std::span<const ColumnRun> a, std::span<const ColumnRun> b,
                         std::vector<ColumnRun>& out) {
    out.clear();
    std::size_t j = 0;
    for (ColumnRun run : a) {
        while (j < b.size() && b[j].last < run.first) ++j;
        for (std::size_t k = j; k < b.size() && b[k].first <= run.last; ++k) {
            if (b[k].first > run.first) out.push_back({run.first, b[k].first - 1});
            run.first = std::max(run.first, b[k].last + 1);
        }
        if (run.first <= run.last) out.push_back(run);
    }
}

class MirroredRow {
  public:
    // Columns 0..half of rows painted at originX + x and at originX + right - x. The surface
    // pixels written are told to recorder, when there is one.
    MirroredRow(std::int32_t originX, std::int32_t right, std::int32_t half,
                FaceRecorder* recorder = nullptr)
        : originX_(originX),
          right_(right),
          recorder_(recorder),
          argb_(static_cast<std::size_t>(half) + 1) {
        target_ = argb_.data();
    }
    // A row of no columns, to be given its geometry by Reset.
    MirroredRow() = default;

    // Starts over for another face, as the constructor does, keeping the row's room. Given
    // the surface, a face whose columns all lie on it is painted straight onto it, each pixel
    // together with its mirror image; BeginRow then names the surface row.
    void Reset(std::int32_t originX, std::int32_t right, std::int32_t half,
               FaceRecorder* recorder = nullptr, PixelCanvas* canvas = nullptr) {
        originX_ = originX;
        right_ = right;
        recorder_ = recorder;
        canvas_ = canvas;
        direct_ = canvas != nullptr && originX >= 0 && right >= 0 &&
                  static_cast<long long>(originX) + right < canvas->width();
        // Direct rows that fall off the surface are painted here and dropped.
        argb_.assign(static_cast<std::size_t>(direct_ ? right : half) + 1, 0);
        target_ = argb_.data();
    }

    // Makes surface row py the one painted, when painting straight onto the surface.
    void BeginRow(std::int32_t py) {
        if (!direct_) return;
        target_ = argb_.data();
        if (py >= 0 && py < canvas_->height()) {
            target_ =
                canvas_->bits() + static_cast<std::ptrdiff_t>(py) * canvas_->width() + originX_;
        }
    }

    void Fill(std::int32_t first, std::int32_t last, std::uint32_t argb) {
        const std::size_t count = static_cast<std::size_t>(last - first) + 1;
        std::fill_n(target_ + first, count, argb);
        if (direct_) std::fill_n(target_ + (right_ - last), count, argb);
    }
    void Set(std::int32_t x, std::uint32_t argb) {
        target_[x] = argb;
        if (direct_) target_[right_ - x] = argb;
    }
    std::uint32_t At(std::int32_t x) const { return target_[x]; }

    // Writes the columns of the runs to surface row py and their mirrors; what falls off the
    // surface is dropped, as SetPixel would drop it. Painting straight onto the surface,
    // the pixels are in place already and are only told to the recorder.
    void Write(PixelCanvas& canvas, std::int32_t py, std::span<const ColumnRun> runs) const {
        if (py < 0 || py >= canvas.height()) return;
        if (direct_) {
            if (!recorder_) return;
            for (const ColumnRun& run : runs) {
                recorder_->Add(py, originX_ + run.first, originX_ + run.last);
                recorder_->Add(py, originX_ + right_ - run.last, originX_ + right_ - run.first);
            }
            return;
        }
        const long long width = canvas.width();
        std::uint32_t* row = canvas.bits() + static_cast<std::ptrdiff_t>(py) * width;
        for (const ColumnRun& run : runs) {
            // Direct pixels: 0 <= originX + x < width.
            const long long directFirst = std::max<long long>(run.first, -1LL * originX_);
            const long long directLast = std::min<long long>(run.last, width - 1 - originX_);
            if (directFirst <= directLast) {
                std::copy(argb_.begin() + directFirst, argb_.begin() + directLast + 1,
                          row + originX_ + directFirst);
                if (recorder_) {
                    recorder_->Add(py, static_cast<std::int32_t>(originX_ + directFirst),
                                   static_cast<std::int32_t>(originX_ + directLast));
                }
            }
            // Mirrors: 0 <= originX + right - x < width, written from right to left.
            const long long mirrorBase = static_cast<long long>(originX_) + right_;
            const long long mirrorFirst = std::max<long long>(run.first, mirrorBase - width + 1);
            const long long mirrorLast = std::min<long long>(run.last, mirrorBase);
            if (mirrorFirst <= mirrorLast) {
                std::reverse_copy(argb_.begin() + mirrorFirst, argb_.begin() + mirrorLast + 1,
                                  row + (mirrorBase - mirrorLast));
                if (recorder_) {
                    recorder_->Add(py, static_cast<std::int32_t>(mirrorBase - mirrorLast),
                                   static_cast<std::int32_t>(mirrorBase - mirrorFirst));
                }
            }
        }
    }

  private:
    std::int32_t originX_ = 0;
    std::int32_t right_ = 0;
    FaceRecorder* recorder_ = nullptr;
    PixelCanvas* canvas_ = nullptr;
    bool direct_ = false;
    std::vector<std::uint32_t> argb_;
    std::uint32_t* target_ = nullptr;  // where column 0 of the row being painted lies
};

}  // namespace candy
