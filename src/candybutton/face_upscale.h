#pragma once
// A face's pixel art scaled smoothly to device pixels. A button shows the same few looks again
// and again, so the last few looks seen are remembered, and from its second sight on a look's
// scaled face is kept: a repeat is a comparison and a copy.
#include <QImage>
#include <cstdint>
#include <vector>

namespace candy {

class FaceUpscaler {
  public:
    // `art` is width x height pixels, row-major, each 0xFFRRGGBB. Returns it scaled smoothly
    // (bilinear) to deviceLength(width, ratio) x deviceLength(height, ratio) device pixels, as
    // a Format_RGB32 image carrying `ratio`.
    QImage upscale(const std::uint32_t* art, int width, int height, double ratio);

    // Looks kept at most: a button's normal, hover, pressed and focused looks.
    static constexpr std::size_t kKeptFaces = 4;

  private:
    struct Kept {
        std::vector<std::uint32_t> art;
        int width = 0;
        int height = 0;
        double ratio = 0;
        QImage scaled;  // null while the look has been seen once
    };
    std::vector<Kept> m_kept;  // the most recently used first
};

// The smooth scaling itself, without keeping anything. Ratio 2, the common one, takes a
// shorter way to the same bilinear result (rounded the other way at most by one in a channel).
QImage upscaleSmoothly(const std::uint32_t* art, int width, int height, double ratio);
// Bilinear scaling at any ratio.
QImage upscaleBilinear(const std::uint32_t* art, int width, int height, double ratio);

}  // namespace candy
