// candy-render: paints one candy button face the way the control itself would, without a
// display, and writes the face or the window region.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>
#include <cmath>
#include <cstdio>
#include <exception>
#include <memory>

#include "candybutton/candy_button.h"
#include "render_host.h"
#include "render_options.h"
#include "render_output.h"

namespace {

using candy::render::OutputKind;
using candy::render::RenderOptions;

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

int usage(const QString& why) {
    QTextStream err(stderr);
    err << "candy-render: " << why << "\n" << candy::render::usageText();
    return kExitUsage;
}

// Pixels of a picture file become a picture of the same size at 96 pixels per inch.
candy::PicturePtr loadPicture(const QString& file) {
    QImage image(file);
    if (image.isNull()) {
        return nullptr;
    }
    auto picture = std::make_shared<candy::Picture>();
    picture->himetric = QSize(static_cast<int>(std::lround(image.width() * 2540.0 / 96.0)),
                              static_cast<int>(std::lround(image.height() * 2540.0 / 96.0)));
    picture->image = std::move(image);
    return picture;
}

// The properties go through the control's own setters: the scheme first, then the colours
// given by hand (each of which turns the scheme back to none, as on a real button).
void applyProperties(candy::CandyButton& button, const RenderOptions& options,
                     const candy::PicturePtr& picture) {
    button.setColorScheme(static_cast<candy::ColorScheme>(options.scheme));
    if (options.colorUp) button.setColorButtonUp(*options.colorUp);
    if (options.colorHover) button.setColorButtonHover(*options.colorHover);
    if (options.colorDown) button.setColorButtonDown(*options.colorDown);
    if (options.colorBright) button.setColorBright(*options.colorBright);
    button.setBorderBrightness(options.borderBrightness);
    button.setForeColor(options.foreColor);
    if (options.font) button.setFont(*options.font);
    button.setCaption(options.caption);
    if (picture) button.setPicture(picture);
    button.setPictureAlignment(static_cast<candy::PictureAlignment>(options.pictureAlignment));
    button.setStyle(static_cast<candy::ButtonStyle>(options.style));
    button.setChecked(options.checked);
}

int writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        QTextStream(stderr) << "candy-render: cannot write " << path << "\n";
        return kExitFailure;
    }
    return 0;
}

// Paints the face the arguments ask for and writes it.
int render(const RenderOptions& options) {
    candy::PicturePtr picture;
    if (!options.pictureFile.isEmpty()) {
        picture = loadPicture(options.pictureFile);
        if (!picture) {
            return usage(QStringLiteral("cannot read picture %1").arg(options.pictureFile));
        }
    }

    candy::render::RenderHost host(options.width, options.height, options.backColor, options.ratio);
    candy::CandyButton button(host);
    applyProperties(button, options, picture);
    button.reshape();
    candy::ButtonState state = options.state;
    button.redraw(state);

    switch (options.output) {
        case OutputKind::Region: {
            const QByteArray text =
                candy::render::regionText(host.region(), options.width, options.height).toUtf8();
            std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), stdout);
            return std::fflush(stdout) == 0 ? 0 : kExitFailure;
        }
        case OutputKind::Ppm:
            return writeFile(options.outFile, candy::render::ppmBytes(host.face()));
        case OutputKind::Png: {
            const QImage png = candy::render::clippedFace(host.face(), host.region());
            if (!png.save(options.outFile, "PNG")) {
                QTextStream(stderr) << "candy-render: cannot write " << options.outFile << "\n";
                return kExitFailure;
            }
            return 0;
        }
    }
    return kExitFailure;
}

// A failure nothing below expected still ends in a message and the failure code, not in an
// abort.
template <typename Work>
int reportingFailures(Work&& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        QTextStream(stderr) << "candy-render: " << error.what() << "\n";
    } catch (...) {
        QTextStream(stderr) << "candy-render: unexpected failure\n";
    }
    return kExitFailure;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Our options are read before the application sees them: it would take --style and
    // other names of its own out of the command line.
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const candy::render::ParseResult parsed = candy::render::parseArguments(arguments);
    if (!parsed.options) {
        return usage(parsed.error);
    }
    int appArgc = 1;
    QGuiApplication app(appArgc, argv);
    return reportingFailures([&parsed] { return render(*parsed.options); });
}
