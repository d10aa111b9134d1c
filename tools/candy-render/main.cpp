// candy-render: paints one candy button face the way the control itself would, without a
// display, and writes the face or the window region.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>
#include <cmath>
#include <cstdio>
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

int Usage(const QString& why) {
    QTextStream err(stderr);
    err << "candy-render: " << why << "\n" << candy::render::UsageText();
    return kExitUsage;
}

// Pixels of a picture file become a picture of the same size at 96 pixels per inch.
candy::PicturePtr LoadPicture(const QString& file) {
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
void ApplyProperties(candy::CandyButton& button, const RenderOptions& options,
                     const candy::PicturePtr& picture) {
    button.SetColorScheme(options.scheme);
    if (options.colorUp) button.SetColorButtonUp(*options.colorUp);
    if (options.colorHover) button.SetColorButtonHover(*options.colorHover);
    if (options.colorDown) button.SetColorButtonDown(*options.colorDown);
    if (options.colorBright) button.SetColorBright(*options.colorBright);
    button.SetBorderBrightness(options.borderBrightness);
    button.SetForeColor(options.foreColor);
    if (options.font) button.SetFont(*options.font);
    button.SetCaption(options.caption);
    if (picture) button.SetPicture(picture);
    button.SetPictureAlignment(options.pictureAlignment);
    button.SetStyle(options.style);
    button.SetChecked(options.checked);
}

int WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        QTextStream(stderr) << "candy-render: cannot write " << path << "\n";
        return kExitFailure;
    }
    return 0;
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
    int appArgc = 1;
    QGuiApplication app(appArgc, argv);

    const candy::render::ParseResult parsed = candy::render::ParseArguments(arguments);
    if (!parsed.options) {
        return Usage(parsed.error);
    }
    const RenderOptions& options = *parsed.options;

    candy::PicturePtr picture;
    if (!options.pictureFile.isEmpty()) {
        picture = LoadPicture(options.pictureFile);
        if (!picture) {
            return Usage(QStringLiteral("cannot read picture %1").arg(options.pictureFile));
        }
    }

    candy::render::RenderHost host(options.width, options.height, options.backColor);
    candy::CandyButton button(host);
    ApplyProperties(button, options, picture);
    button.Reshape();
    candy::ButtonState state = options.state;
    button.Redraw(state);

    switch (options.output) {
        case OutputKind::Region: {
            const QByteArray text =
                candy::render::RegionText(host.region(), options.width, options.height).toUtf8();
            std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), stdout);
            return std::fflush(stdout) == 0 ? 0 : kExitFailure;
        }
        case OutputKind::Ppm:
            return WriteFile(options.outFile, candy::render::PpmBytes(host.face()));
        case OutputKind::Png: {
            const QImage png = candy::render::ClippedFace(host.face(), host.region());
            if (!png.save(options.outFile, "PNG")) {
                QTextStream(stderr) << "candy-render: cannot write " << options.outFile << "\n";
                return kExitFailure;
            }
            return 0;
        }
    }
    return kExitFailure;
}
