// Decodes the built-in design's pictures once, when the launcher is built, and writes their
// pixels as a C++ source that the launcher compiles in. At start the launcher then wraps a
// QImage around that read-only memory: no image plugin, no JPEG or PNG library, no decoding.
// Qt's own decoder runs here, so the pixels are the ones the program would have decoded.
// Opaque pictures are kept with three bytes a pixel instead of four: a quarter less memory is
// read at start, for a conversion while drawing that costs about 0.08 ms for the whole
// background (0.13 ms instead of 0.05 ms), and that gives the same pixels.
//   bake_pictures OUTPUT.cpp RESOURCE_DIR NAME...
// Each NAME is a picture's path relative to RESOURCE_DIR, as the design files name it.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSaveFile>
#include <QTextStream>
#include <cstdio>

namespace {

// Octal escapes, three digits each: unlike hexadecimal ones they never swallow the next byte.
void writeBytes(QTextStream& out, const uchar* bytes, qsizetype count) {
    constexpr qsizetype kBytesPerLine = 32;
    for (qsizetype start = 0; start < count; start += kBytesPerLine) {
        out << "    \"";
        for (qsizetype i = start; i < qMin(count, start + kBytesPerLine); ++i) {
            out << '\\' << ((bytes[i] >> 6) & 7) << ((bytes[i] >> 3) & 7) << (bytes[i] & 7);
        }
        out << "\"\n";
    }
}

QImage stored(const QImage& decoded) {
    return decoded.hasAlphaChannel() ? decoded : decoded.convertToFormat(QImage::Format_RGB888);
}

struct Baked {
    QString name;
    QImage image;
};

void writePixels(QTextStream& out, const Baked& picture, int index) {
    out << "// " << picture.name << "\n";
    out << "alignas(16) const unsigned char kPixels" << index << "[] =\n";
    writeBytes(out, picture.image.constBits(), picture.image.sizeInBytes());
    out << "    ;\n\n";
}

void writeTable(QTextStream& out, const QList<Baked>& pictures) {
    out << "const BuiltInPictureData kPictures[] = {\n";
    for (int i = 0; i < pictures.size(); ++i) {
        const QImage& image = pictures[i].image;
        out << "    {\"" << pictures[i].name << "\", " << image.width() << ", " << image.height()
            << ", " << image.bytesPerLine() << ", static_cast<QImage::Format>("
            << static_cast<int>(image.format()) << "), " << image.dotsPerMeterX() << ", "
            << image.dotsPerMeterY() << ", kPixels" << i << "},\n";
    }
    out << "};\n\n";
}

bool writeSource(const QString& path, const QList<Baked>& pictures) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    QTextStream out(&file);
    out << "// Written by bake_pictures when the launcher was built; do not edit.\n"
        << "#include \"launcher/built_in_pictures.h\"\n\n"
        << "namespace launcher {\n\nnamespace {\n\n";
    for (int i = 0; i < pictures.size(); ++i) writePixels(out, pictures[i], i);
    writeTable(out, pictures);
    out << "}  // namespace\n\n"
        << "std::span<const BuiltInPictureData> builtInPictureData() { return kPictures; }\n\n"
        << "}  // namespace launcher\n";
    out.flush();
    return out.status() == QTextStream::Ok && file.commit();
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 4) {
        std::fprintf(stderr, "usage: bake_pictures OUTPUT.cpp RESOURCE_DIR NAME...\n");
        return 2;
    }
    const QDir resources(arguments.at(2));
    QList<Baked> pictures;
    for (const QString& name : arguments.mid(3)) {
        const QImage image(resources.filePath(name));
        if (image.isNull()) {
            std::fprintf(stderr, "bake_pictures: %s cannot be decoded\n",
                         qPrintable(resources.filePath(name)));
            return 1;
        }
        pictures.push_back({name, stored(image)});
    }
    if (!writeSource(arguments.at(1), pictures)) {
        std::fprintf(stderr, "bake_pictures: %s cannot be written\n", qPrintable(arguments.at(1)));
        return 1;
    }
    return 0;
}
