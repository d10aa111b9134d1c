#include "launcher/built_in_pictures.h"

#include <QDir>

namespace launcher {

QImage builtInPicture(const QString& name) {
    const QString path = QDir::cleanPath(name);
    for (const BuiltInPictureData& data : builtInPictureData()) {
        if (path != QLatin1String(data.name)) continue;
        // The const constructor keeps the image read-only over the compiled-in pixels.
        QImage picture(data.pixels, data.width, data.height, data.bytesPerLine, data.format);
        picture.setDotsPerMeterX(data.dotsPerMeterX);
        picture.setDotsPerMeterY(data.dotsPerMeterY);
        return picture;
    }
    return {};
}

}  // namespace launcher
