// The per-thread store of recently painted faces.
#include "candybutton/face_cache.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace candy {
namespace {

// Enough for every state of a few buttons of different shapes.
constexpr std::size_t kKeptFaces = 8;
// Faces with more pixels than this (256 KiB, a 400 x 160 button) are painted every time, so
// the store never holds more than 2 MiB.
constexpr std::size_t kMaxKeptPixels = std::size_t{1} << 16;

struct KeptFace {
    bool valid = false;
    FaceKey key{};
    std::uint64_t lastUse = 0;
    std::vector<FaceRecorder::Span> spans;
    std::vector<std::uint32_t> pixels;  // the spans' pixels one after another
};

struct FaceStore {
    std::array<KeptFace, kKeptFaces> faces;
    std::uint64_t clock = 0;
};

FaceStore& threadStore() {
    thread_local FaceStore store;
    return store;
}

}  // namespace

bool replayFace(const FaceKey& key, PixelCanvas& canvas) {
    FaceStore& store = threadStore();
    for (KeptFace& face : store.faces) {
        if (!face.valid || face.key != key) continue;
        face.lastUse = ++store.clock;
        std::uint32_t* bits = canvas.bits();
        const std::size_t width = static_cast<std::size_t>(canvas.width());
        const std::uint32_t* from = face.pixels.data();
        for (const FaceRecorder::Span& span : face.spans) {
            const std::size_t count = static_cast<std::size_t>(span.last - span.first) + 1;
            std::memcpy(bits + static_cast<std::size_t>(span.y) * width +
                            static_cast<std::size_t>(span.first),
                        from, count * sizeof(std::uint32_t));
            from += count;
        }
        return true;
    }
    return false;
}

void keepFace(const FaceKey& key, const PixelCanvas& canvas, const FaceRecorder& recorder) {
    std::size_t total = 0;
    for (const FaceRecorder::Span& span : recorder.spans()) {
        total += static_cast<std::size_t>(span.last - span.first) + 1;
    }
    if (total > kMaxKeptPixels) return;

    FaceStore& store = threadStore();
    KeptFace* slot = &store.faces[0];
    for (KeptFace& face : store.faces) {
        if (face.valid && face.key == key) {
            slot = &face;
            break;
        }
        if (!face.valid || (slot->valid && face.lastUse < slot->lastUse)) slot = &face;
    }
    slot->valid = true;
    slot->key = key;
    slot->lastUse = ++store.clock;
    slot->spans.assign(recorder.spans().begin(), recorder.spans().end());
    // The slot's pixels keep their size when forgotten, so a face of the size met before is
    // copied in without first zeroing what it overwrites.
    slot->pixels.resize(total);
    std::uint32_t* to = slot->pixels.data();
    const std::uint32_t* bits = canvas.bits();
    const std::size_t width = static_cast<std::size_t>(canvas.width());
    for (const FaceRecorder::Span& span : recorder.spans()) {
        const std::size_t count = static_cast<std::size_t>(span.last - span.first) + 1;
        std::memcpy(
            to,
            bits + static_cast<std::size_t>(span.y) * width + static_cast<std::size_t>(span.first),
            count * sizeof(std::uint32_t));
        to += count;
    }
}

void clearFaceCache() {
    // The room of the slots stays for the faces to come.
    for (KeptFace& face : threadStore().faces) face.valid = false;
}

}  // namespace candy
