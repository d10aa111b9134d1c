#include "launcher/picture_loader.h"

#include <QDir>

namespace launcher {

PictureLoader picturesIn(const QString& directory) {
    return [directory](const QString& name) { return QImage(QDir(directory).filePath(name)); };
}

}  // namespace launcher
