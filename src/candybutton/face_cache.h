#pragma once
// The last few coloured faces painted on this thread, kept as the pixels they wrote. Such a
// face is a pure function of a handful of integers (style, resolved colours, geometry and the
// surface size), and a button paints the same few faces again and again: a repeat copies the
// recorded rows instead of painting anew. Only the pixels the painter wrote are kept and
// copied back, so whatever lies around the face on the surface is left as it is.
#include <array>
#include <cstdint>
#include <vector>

#include "candybutton/pixel_canvas.h"

namespace candy {

// Every input of one face. Equal keys paint the same pixels at the same places.
using FaceKey = std::array<std::int32_t, 10>;

// The stretches of surface pixels a painter has written, row by row.
class FaceRecorder {
  public:
    struct Span {
        std::int32_t y;
        std::int32_t first;
        std::int32_t last;
    };

    // Columns first..last (on the surface, first <= last) of row y were written. A stretch
    // that touches or overlaps the previous one of the same row is joined to it.
    void add(std::int32_t y, std::int32_t first, std::int32_t last) {
        if (!m_spans.empty()) {
            Span& back = m_spans.back();
            if (back.y == y && first <= back.last + 1 && last + 1 >= back.first) {
                back.first = first < back.first ? first : back.first;
                back.last = last > back.last ? last : back.last;
                return;
            }
        }
        m_spans.push_back({y, first, last});
    }
    const std::vector<Span>& spans() const { return m_spans; }
    // Forgets the spans and keeps the room they took, for the next face.
    void clear() { m_spans.clear(); }

  private:
    std::vector<Span> m_spans;
};

// Copies the recorded face of key onto canvas; false (nothing written) when none is kept.
bool replayFace(const FaceKey& key, PixelCanvas& canvas);
// Keeps the pixels of the recorded spans, as they now are on canvas, as the face of key; the
// face used least recently makes room. Very large faces are not kept.
void keepFace(const FaceKey& key, const PixelCanvas& canvas, const FaceRecorder& recorder);
// Forgets every kept face of this thread.
void clearFaceCache();

// Paints the face of key through the store: a face kept under key is copied back; otherwise
// paint(FaceRecorder*) paints it, recording what it writes, and the result is kept. A paint
// that throws keeps nothing.
template <typename Paint>
void paintKeptFace(const FaceKey& key, PixelCanvas& canvas, Paint&& paint) {
    if (replayFace(key, canvas)) return;
    // One recorder per thread and painter: its room is reused from face to face.
    thread_local FaceRecorder recorder;
    recorder.clear();
    paint(&recorder);
    keepFace(key, canvas, recorder);
}

}  // namespace candy
