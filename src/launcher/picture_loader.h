#pragma once
// Where the pictures named in a design file come from.
#include <QImage>
#include <QString>
#include <functional>

namespace launcher {

// Returns the picture of a name given in a design file, or a null image when there is none.
using PictureLoader = std::function<QImage(const QString& name)>;

// Pictures in `directory`, named by their path relative to it. For the built-in design's
// folder these are the pictures decoded when the program was built (built_in_pictures.h).
PictureLoader picturesIn(const QString& directory);

}  // namespace launcher
