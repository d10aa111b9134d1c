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
inline void uniteRuns(std::span<const ColumnRun> a, std::span<const ColumnRun> b,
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
inline void subtractRuns(std::span<const ColumnRun> a, std::span<const ColumnRun> b,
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
        : m_originX(originX),
          m_right(right),
          m_recorder(recorder),
          m_argb(static_cast<std::size_t>(half) + 1) {
        m_target = m_argb.data();
    }
    // A row of no columns, to be given its geometry by Reset.
    MirroredRow() = default;

    // Starts over for another face, as the constructor does, keeping the row's room. Given
    // the surface, a face whose columns all lie on it is painted straight onto it, each pixel
    // together with its mirror image; beginRow then names the surface row.
    void reset(std::int32_t originX, std::int32_t right, std::int32_t half,
               FaceRecorder* recorder = nullptr, PixelCanvas* canvas = nullptr) {
        m_originX = originX;
        m_right = right;
        m_recorder = recorder;
        m_canvas = canvas;
        m_direct = canvas != nullptr && originX >= 0 && right >= 0 &&
                   static_cast<long long>(originX) + right < canvas->width();
        // Direct rows that fall off the surface are painted here and dropped.
        m_argb.assign(static_cast<std::size_t>(m_direct ? right : half) + 1, 0);
        m_target = m_argb.data();
    }

    // Makes surface row py the one painted, when painting straight onto the surface.
    void beginRow(std::int32_t py) {
        if (!m_direct) return;
        m_target = m_argb.data();
        if (py >= 0 && py < m_canvas->height()) {
            m_target =
                m_canvas->bits() + static_cast<std::ptrdiff_t>(py) * m_canvas->width() + m_originX;
        }
    }

    void fill(std::int32_t first, std::int32_t last, std::uint32_t argb) {
        const std::size_t count = static_cast<std::size_t>(last - first) + 1;
        std::fill_n(m_target + first, count, argb);
        if (m_direct) std::fill_n(m_target + (m_right - last), count, argb);
    }
    void set(std::int32_t x, std::uint32_t argb) {
        m_target[x] = argb;
        if (m_direct) m_target[m_right - x] = argb;
    }
    std::uint32_t at(std::int32_t x) const { return m_target[x]; }

    // Writes the columns of the runs to surface row py and their mirrors; what falls off the
    // surface is dropped, as setPixel would drop it. Painting straight onto the surface,
    // the pixels are in place already and are only told to the recorder.
    void write(PixelCanvas& canvas, std::int32_t py, std::span<const ColumnRun> runs) const {
        if (py < 0 || py >= canvas.height()) return;
        if (m_direct) {
            if (!m_recorder) return;
            for (const ColumnRun& run : runs) {
                m_recorder->add(py, m_originX + run.first, m_originX + run.last);
                m_recorder->add(py, m_originX + m_right - run.last,
                                m_originX + m_right - run.first);
            }
            return;
        }
        const long long width = canvas.width();
        std::uint32_t* row = canvas.bits() + static_cast<std::ptrdiff_t>(py) * width;
        for (const ColumnRun& run : runs) {
            // Direct pixels: 0 <= originX + x < width.
            const long long directFirst = std::max<long long>(run.first, -1LL * m_originX);
            const long long directLast = std::min<long long>(run.last, width - 1 - m_originX);
            if (directFirst <= directLast) {
                std::copy(m_argb.begin() + directFirst, m_argb.begin() + directLast + 1,
                          row + m_originX + directFirst);
                if (m_recorder) {
                    m_recorder->add(py, static_cast<std::int32_t>(m_originX + directFirst),
                                    static_cast<std::int32_t>(m_originX + directLast));
                }
            }
            // Mirrors: 0 <= originX + right - x < width, written from right to left.
            const long long mirrorBase = static_cast<long long>(m_originX) + m_right;
            const long long mirrorFirst = std::max<long long>(run.first, mirrorBase - width + 1);
            const long long mirrorLast = std::min<long long>(run.last, mirrorBase);
            if (mirrorFirst <= mirrorLast) {
                std::reverse_copy(m_argb.begin() + mirrorFirst, m_argb.begin() + mirrorLast + 1,
                                  row + (mirrorBase - mirrorLast));
                if (m_recorder) {
                    m_recorder->add(py, static_cast<std::int32_t>(mirrorBase - mirrorLast),
                                    static_cast<std::int32_t>(mirrorBase - mirrorFirst));
                }
            }
        }
    }

  private:
    std::int32_t m_originX = 0;
    std::int32_t m_right = 0;
    FaceRecorder* m_recorder = nullptr;
    PixelCanvas* m_canvas = nullptr;
    bool m_direct = false;
    std::vector<std::uint32_t> m_argb;
    std::uint32_t* m_target = nullptr;  // where column 0 of the row being painted lies
};

}  // namespace candy
