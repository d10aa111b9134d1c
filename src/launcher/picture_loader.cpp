#include "launcher/picture_loader.h"

#include <QDir>

#include "launcher/built_in_pictures.h"
#include "launcher/design_file.h"

namespace launcher {

PictureLoader picturesIn(const QString& directory) {
    if (directory == resourceDirectory()) {
        // The built-in design: its pictures were decoded when the program was built.
        return [directory](const QString& name) {
            const QImage picture = builtInPicture(name);
            return picture.isNull() ? QImage(QDir(directory).filePath(name)) : picture;
        };
    }
    return [directory](const QString& name) { return QImage(QDir(directory).filePath(name)); };
}

}  // namespace launcher
