#pragma once
// The built-in design's pictures, decoded when the program was built (resources/tools/
// bake_pictures.cpp) and compiled in, so that a start decodes no picture.
#include <QImage>
#include <QString>
#include <QtGlobal>
#include <span>

namespace launcher {

// One decoded picture: what QImage would have made of the file, or, for an opaque picture,
// the same pixels with three bytes each (QImage::Format_RGB888), which draw the same.
struct BuiltInPictureData {
    const char* name;  // as the design files name it, e.g. "pictures/background.jpg"
    int width;
    int height;
    qsizetype bytesPerLine;
    QImage::Format format;
    int dotsPerMeterX;
    int dotsPerMeterY;
    const uchar* pixels;
};

// Every built-in picture, in the generated source.
std::span<const BuiltInPictureData> builtInPictureData();

// The built-in picture of a name, sharing the compiled-in pixels (nothing is copied until the
// image is written to), or a null image when no built-in picture has that name.
QImage builtInPicture(const QString& name);

}  // namespace launcher
