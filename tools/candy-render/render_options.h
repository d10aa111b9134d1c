#pragma once
// The command line of candy-render: what to paint and where the result goes.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "candybutton/button_types.h"
#include "candybutton/property_bag.h"

namespace candy::render {

enum class OutputKind { Png, Ppm, Region };

struct RenderOptions {
    int width = 0;
    int height = 0;
    double ratio = 1.0;  // device pixels per pixel, as on a scaled screen
    std::int32_t style = storedNumber(ButtonStyle::Candy2);  // the numbers as given
    ButtonState state = StateNormal;
    bool checked = false;
    std::int32_t scheme = storedNumber(ColorScheme::Green);
    std::optional<ColorValue> colorUp;
    std::optional<ColorValue> colorHover;
    std::optional<ColorValue> colorDown;
    std::optional<ColorValue> colorBright;
    std::int32_t borderBrightness = 0;
    ColorValue foreColor = 0;
    ColorValue backColor = kSystemButtonFace;
    QString caption;
    std::optional<FontDesc> font;
    QString pictureFile;
    std::int32_t pictureAlignment = storedNumber(PictureAlignment::Top);
    OutputKind output = OutputKind::Png;
    QString outFile;
};

struct ParseResult {
    std::optional<RenderOptions> options;  // nullopt when the arguments are bad
    QString error;                         // why, for the usage message
};

// Parses the arguments after the program name.
ParseResult parseArguments(const QStringList& arguments);

QString usageText();

}  // namespace candy::render
