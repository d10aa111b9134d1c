#include "candybutton/face_upscale.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "candybutton/device_pixels.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace candy {
namespace {

// Where a device pixel's centre falls between two source pixels: the nearer-left (or upper)
// one, the other one, and the other's share in 256ths.
struct Tap {
    int first;
    int second;
    std::uint32_t share;
};

// Bilinear taps for `to` device pixels over `from` source pixels, pixel centres aligned; the
// edges repeat the outermost source pixel.
std::vector<Tap> taps(int from, int to) {
    std::vector<Tap> taps(static_cast<std::size_t>(to));
    const double step = static_cast<double>(from) / to;
    for (int d = 0; d < to; ++d) {
        const double at = std::clamp((d + 0.5) * step - 0.5, 0.0, static_cast<double>(from - 1));
        const int first = static_cast<int>(at);
        const int second = std::min(first + 1, from - 1);
        const auto share = static_cast<std::uint32_t>(std::lround((at - first) * 256.0));
        taps[static_cast<std::size_t>(d)] = {first, second == first ? first : second, share};
    }
    return taps;
}

// a toward b by share/256, each 8-bit channel on its own, rounded. Red and blue travel in the
// two 16-bit lanes of one word, alpha and green in those of another.
inline std::uint32_t mix(std::uint32_t a, std::uint32_t b, std::uint32_t share) {
    const std::uint32_t keep = 256u - share;
    const std::uint32_t rb =
        (((a & 0xFF00FFu) * keep + (b & 0xFF00FFu) * share + 0x800080u) >> 8) & 0xFF00FFu;
    const std::uint32_t ag =
        (((a >> 8) & 0xFF00FFu) * keep + ((b >> 8) & 0xFF00FFu) * share + 0x800080u) & 0xFF00FF00u;
    return rb | ag;
}

// One device row across: every device column from its two source columns. Faces hold long
// runs of one colour, which need no mixing.
void scaleRowAcross(const std::uint32_t* source, const std::vector<Tap>& across,
                    std::uint32_t* out) {
    for (const Tap& tap : across) {
        const std::uint32_t a = source[tap.first];
        const std::uint32_t b = source[tap.second];
        *out++ = a == b ? a : mix(a, b, tap.share);
    }
}

// A device row between two rows already scaled across.
void mixRows(const std::uint32_t* upper, const std::uint32_t* lower, std::uint32_t share, int count,
             std::uint32_t* out) {
    if (share == 0 || upper == lower) {
        std::memcpy(out, upper, static_cast<std::size_t>(count) * sizeof(std::uint32_t));
        return;
    }
    int x = 0;
#if defined(__SSE2__)
    // Four pixels at a time, each channel a 16-bit lane: the same sum as Mix.
    const __m128i zero = _mm_setzero_si128();
    const __m128i keep = _mm_set1_epi16(static_cast<short>(256u - share));
    const __m128i take = _mm_set1_epi16(static_cast<short>(share));
    const __m128i half = _mm_set1_epi16(128);
    for (; x + 4 <= count; x += 4) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(upper + x));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lower + x));
        const auto mixHalf = [&](__m128i a16, __m128i b16) {
            const __m128i sum = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(a16, keep), half),
                                              _mm_mullo_epi16(b16, take));
            return _mm_srli_epi16(sum, 8);
        };
        const __m128i low = mixHalf(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero));
        const __m128i high = mixHalf(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(low, high));
    }
#endif
    for (; x < count; ++x) out[x] = mix(upper[x], lower[x], share);
}

// The same bilinear taps again and again for a button's size: the last ones are kept.
const std::vector<Tap>& keptTaps(int from, int to, int slot) {
    struct Kept {
        int from = -1;
        int to = -1;
        std::vector<Tap> taps;
    };
    thread_local Kept kept[2];
    Kept& k = kept[slot];
    if (k.from != from || k.to != to) {
        k.taps = taps(from, to);
        k.from = from;
        k.to = to;
    }
    return k.taps;
}

// --- Twice the size --------------------------------------------------------------------------
// At ratio 2 every device pixel's centre lies a quarter of a pixel from its source pixel's:
// three quarters of the near pixel and one of the far one, which two rounded averages give.

// Per byte: the mean rounded up, and rounded down. Rounding the inner mean down and the outer
// one up keeps a quarter mix within one of the exactly rounded value.
inline std::uint32_t meanUp(std::uint32_t a, std::uint32_t b) {
    return (a | b) - (((a ^ b) & 0xFEFEFEFEu) >> 1);
}
inline std::uint32_t meanDown(std::uint32_t a, std::uint32_t b) {
    return (a & b) + (((a ^ b) & 0xFEFEFEFEu) >> 1);
}
inline std::uint32_t quarter(std::uint32_t near, std::uint32_t far) {
    return meanUp(near, meanDown(near, far));
}
#if defined(__SSE2__)
inline __m128i quarter(__m128i near, __m128i far) {
    const __m128i odd = _mm_and_si128(_mm_xor_si128(near, far), _mm_set1_epi8(1));
    const __m128i meanDown = _mm_sub_epi8(_mm_avg_epu8(near, far), odd);
    return _mm_avg_epu8(near, meanDown);
}
#endif

void doubleRowAcross(const std::uint32_t* source, int width, std::uint32_t* out) {
    const auto pixel = [&](int i) {
        const std::uint32_t near = source[i];
        std::uint32_t* const pair = out + 2 * std::ptrdiff_t{i};
        pair[0] = quarter(near, source[std::max(i - 1, 0)]);
        pair[1] = quarter(near, source[std::min(i + 1, width - 1)]);
    };
    int i = 0;
    if (width > 0) pixel(i++);
#if defined(__SSE2__)
    for (; i + 5 <= width; i += 4) {
        const __m128i near = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
        const __m128i left = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i - 1));
        const __m128i right = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i + 1));
        const __m128i even = quarter(near, left);
        const __m128i odd = quarter(near, right);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 2 * std::ptrdiff_t{i}),
                         _mm_unpacklo_epi32(even, odd));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 2 * std::ptrdiff_t{i} + 4),
                         _mm_unpackhi_epi32(even, odd));
    }
#endif
    for (; i < width; ++i) pixel(i);
}

void quarterRows(const std::uint32_t* near, const std::uint32_t* far, int count,
                 std::uint32_t* out) {
    int x = 0;
#if defined(__SSE2__)
    for (; x + 4 <= count; x += 4) {
        const __m128i n = _mm_loadu_si128(reinterpret_cast<const __m128i*>(near + x));
        const __m128i f = _mm_loadu_si128(reinterpret_cast<const __m128i*>(far + x));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), quarter(n, f));
    }
#endif
    for (; x < count; ++x) out[x] = quarter(near[x], far[x]);
}

void upscaleTwice(const std::uint32_t* art, int width, int height, QImage& scaled) {
    const int deviceWidth = 2 * width;
    thread_local std::vector<std::uint32_t> rows;
    rows.resize(static_cast<std::size_t>(deviceWidth) * height);
    for (int y = 0; y < height; ++y) {
        doubleRowAcross(art + static_cast<std::size_t>(y) * width, width,
                        rows.data() + static_cast<std::size_t>(y) * deviceWidth);
    }
    const auto row = [&](int y) {
        return rows.data() + static_cast<std::size_t>(std::clamp(y, 0, height - 1)) * deviceWidth;
    };
    for (int y = 0; y < height; ++y) {
        quarterRows(row(y), row(y - 1), deviceWidth,
                    reinterpret_cast<std::uint32_t*>(scaled.scanLine(2 * y)));
        quarterRows(row(y), row(y + 1), deviceWidth,
                    reinterpret_cast<std::uint32_t*>(scaled.scanLine(2 * y + 1)));
    }
}

}  // namespace

QImage upscaleBilinear(const std::uint32_t* art, int width, int height, double ratio) {
    const int deviceWidth = deviceLength(width, ratio);
    const int deviceHeight = deviceLength(height, ratio);
    QImage scaled(deviceWidth, deviceHeight, QImage::Format_RGB32);
    scaled.setDevicePixelRatio(ratio);
    if (width <= 0 || height <= 0 || deviceWidth <= 0 || deviceHeight <= 0) return scaled;

    const std::vector<Tap>& across = keptTaps(width, deviceWidth, 0);
    const std::vector<Tap>& down = keptTaps(height, deviceHeight, 1);
    // Each source row is scaled across once, when the first device row needs it.
    thread_local std::vector<std::uint32_t> rows;
    rows.resize(static_cast<std::size_t>(deviceWidth) * height);
    std::vector<bool> done(static_cast<std::size_t>(height), false);
    const auto rowAcross = [&](int y) {
        std::uint32_t* row = rows.data() + static_cast<std::size_t>(y) * deviceWidth;
        if (!done[static_cast<std::size_t>(y)]) {
            scaleRowAcross(art + static_cast<std::size_t>(y) * width, across, row);
            done[static_cast<std::size_t>(y)] = true;
        }
        return row;
    };
    for (int y = 0; y < deviceHeight; ++y) {
        const Tap& tap = down[static_cast<std::size_t>(y)];
        mixRows(rowAcross(tap.first), rowAcross(tap.second), tap.share, deviceWidth,
                reinterpret_cast<std::uint32_t*>(scaled.scanLine(y)));
    }
    return scaled;
}

QImage upscaleSmoothly(const std::uint32_t* art, int width, int height, double ratio) {
    if (ratio != 2.0 || width <= 0 || height <= 0) {
        return upscaleBilinear(art, width, height, ratio);
    }
    QImage scaled(2 * width, 2 * height, QImage::Format_RGB32);
    scaled.setDevicePixelRatio(ratio);
    upscaleTwice(art, width, height, scaled);
    return scaled;
}

QImage FaceUpscaler::upscale(const std::uint32_t* art, int width, int height, double ratio) {
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    const auto same = [&](const Kept& kept) {
        return kept.width == width && kept.height == height && kept.ratio == ratio &&
               std::memcmp(kept.art.data(), art, count * sizeof(std::uint32_t)) == 0;
    };
    const auto found = std::find_if(m_kept.begin(), m_kept.end(), same);
    if (found != m_kept.end()) {
        std::rotate(m_kept.begin(), found, found + 1);
        Kept& kept = m_kept.front();
        // Seen once before: from now on the scaled face is kept too.
        if (kept.scaled.isNull()) kept.scaled = upscaleSmoothly(art, width, height, ratio);
        return kept.scaled;
    }
    // The first sight of a face keeps only its art: a face painted once (a new colour, a new
    // size) is not worth keeping, and the caller may draw on the image without a copy.
    Kept fresh;
    fresh.art.assign(art, art + count);
    fresh.width = width;
    fresh.height = height;
    fresh.ratio = ratio;
    if (m_kept.size() == kKeptFaces) m_kept.pop_back();
    m_kept.insert(m_kept.begin(), std::move(fresh));
    return upscaleSmoothly(art, width, height, ratio);
}

}  // namespace candy
