// Feeds any text to the design readers of the main window and the About window. A reader either
// returns a design or throws DesignError; anything else (a crash, another exception, undefined
// behaviour) is a finding.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstddef>
#include <cstdint>

#include "launcher/about_window_design.h"
#include "launcher/design_error.h"
#include "launcher/main_window_design.h"

namespace {

// The pictures the shipped designs name, at their real sizes; every other name is missing.
QImage fuzzPictures(const QString& name) {
    QSize size;
    if (name == QLatin1String("back.jpg")) size = QSize(545, 426);
    if (name == QLatin1String("banner.jpg")) size = QSize(202, 23);
    if (name == QLatin1String("icon.png")) size = QSize(64, 64);
    if (size.isEmpty()) return QImage();
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::green);
    return image;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray json(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        launcher::parseMainWindowDesign(QStringLiteral("form1.json"), json, fuzzPictures);
    } catch (const launcher::DesignError&) {
    }
    try {
        launcher::parseAboutWindowDesign(QStringLiteral("form3.json"), json, fuzzPictures);
    } catch (const launcher::DesignError&) {
    }
    return 0;
}
