#include "candybutton/face_upscale.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "candybutton/device_pixels.h"

namespace candy {

QImage UpscaleSmoothly(const std::uint32_t* art, int width, int height, double ratio) {
    const QImage view(reinterpret_cast<const uchar*>(art), width, height, width * 4,
                      QImage::Format_RGB32);
    QImage scaled = view.scaled(DeviceLength(width, ratio), DeviceLength(height, ratio),
                                Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (scaled.format() != QImage::Format_RGB32) {
        scaled = std::move(scaled).convertToFormat(QImage::Format_RGB32);
    }
    scaled.setDevicePixelRatio(ratio);
    return scaled;
}

QImage FaceUpscaler::Upscale(const std::uint32_t* art, int width, int height, double ratio) {
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    const auto same = [&](const Kept& kept) {
        return kept.width == width && kept.height == height && kept.ratio == ratio &&
               std::memcmp(kept.art.data(), art, count * sizeof(std::uint32_t)) == 0;
    };
    const auto found = std::find_if(kept_.begin(), kept_.end(), same);
    if (found != kept_.end()) {
        std::rotate(kept_.begin(), found, found + 1);
        return kept_.front().scaled;
    }
    Kept fresh;
    fresh.art.assign(art, art + count);
    fresh.width = width;
    fresh.height = height;
    fresh.ratio = ratio;
    fresh.scaled = UpscaleSmoothly(art, width, height, ratio);
    if (kept_.size() == kKeptFaces) kept_.pop_back();
    kept_.insert(kept_.begin(), std::move(fresh));
    return kept_.front().scaled;
}

}  // namespace candy
