// Hand parsing of candy-render's arguments: every value is checked, nothing is guessed.
#include "render_options.h"

#include <QHash>
#include <limits>

#include "candybutton/hex_color.h"

namespace candy::render {
namespace {

std::optional<std::int64_t> parseInteger(const QString& text) {
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok, 10);
    if (!ok) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> integerInRange(const QString& text, std::int64_t low, std::int64_t high) {
    const auto value = parseInteger(text);
    if (!value || *value < low || *value > high) {
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

// "Family,points", for example "Tahoma,9".
std::optional<FontDesc> parseFont(const QString& text) {
    const int comma = text.lastIndexOf(QLatin1Char(','));
    if (comma <= 0) {
        return std::nullopt;
    }
    bool ok = false;
    const double points = text.mid(comma + 1).trimmed().toDouble(&ok);
    if (!ok || !(points > 0) || points > 1000) {
        return std::nullopt;
    }
    FontDesc font;
    font.name = text.left(comma).trimmed();
    font.points = points;
    return font;
}

std::optional<ButtonState> parseState(const QString& text) {
    static const QHash<QString, ButtonState> states = {
        {QStringLiteral("normal"), StateNormal},
        {QStringLiteral("pressed"), StatePressed},
        {QStringLiteral("focused"), StateFocused},
        {QStringLiteral("hover"), StateHover},
    };
    const auto it = states.find(text);
    if (it == states.end()) {
        return std::nullopt;
    }
    return *it;
}

constexpr int kMaxSide = 16384;

}  // namespace

QString usageText() {
    return QStringLiteral(
        "usage: candy-render --width W --height H [--style 0..6]\n"
        "                    [--state normal|pressed|focused|hover] [--checked]\n"
        "                    [--scheme 0..6] [--up C] [--hover C] [--down C] [--bright C]\n"
        "                    [--border-brightness B] [--fore-color C] [--back-color C]\n"
        "                    [--caption TEXT] [--font \"Family,points\"] [--picture FILE]\n"
        "                    [--picture-alignment 0..3]\n"
        "                    (--out FILE.png | --out FILE.ppm | --region)\n"
        "Paints one candy button face. Colours C are hexadecimal 0x00BBGGRR.\n"
        "  --out FILE.png  the face, transparent outside the window region\n"
        "  --out FILE.ppm  the face's pixels (binary P6)\n"
        "  --region        the window region, one line per row: \"y: first-last\",\n"
        "                  \"y: empty\", or \"rectangular\" for styles without a region\n");
}

ParseResult parseArguments(const QStringList& arguments) {
    RenderOptions options;
    bool haveWidth = false;
    bool haveHeight = false;
    int outputs = 0;

    auto fail = [](const QString& why) { return ParseResult{std::nullopt, why}; };

    for (int i = 0; i < arguments.size(); ++i) {
        const QString& name = arguments[i];
        // Flags without a value.
        if (name == QLatin1String("--checked")) {
            options.checked = true;
            continue;
        }
        if (name == QLatin1String("--region")) {
            options.output = OutputKind::Region;
            ++outputs;
            continue;
        }
        if (!name.startsWith(QLatin1String("--"))) {
            return fail(QStringLiteral("unexpected argument \"%1\"").arg(name));
        }
        if (i + 1 >= arguments.size()) {
            return fail(QStringLiteral("%1 needs a value").arg(name));
        }
        const QString value = arguments[++i];
        const QString bad = QStringLiteral("bad value \"%1\" for %2").arg(value, name);

        if (name == QLatin1String("--width") || name == QLatin1String("--height")) {
            const auto side = integerInRange(value, 1, kMaxSide);
            if (!side) return fail(bad);
            (name == QLatin1String("--width") ? options.width : options.height) = *side;
            (name == QLatin1String("--width") ? haveWidth : haveHeight) = true;
        } else if (name == QLatin1String("--style")) {
            const auto style = integerInRange(value, 0, 6);
            if (!style) return fail(bad);
            options.style = *style;
        } else if (name == QLatin1String("--state")) {
            const auto state = parseState(value);
            if (!state) return fail(bad);
            options.state = *state;
        } else if (name == QLatin1String("--scheme")) {
            const auto scheme = integerInRange(value, 0, 6);
            if (!scheme) return fail(bad);
            options.scheme = *scheme;
        } else if (name == QLatin1String("--border-brightness")) {
            const auto brightness = integerInRange(value, std::numeric_limits<std::int32_t>::min(),
                                                   std::numeric_limits<std::int32_t>::max());
            if (!brightness) return fail(bad);
            options.borderBrightness = *brightness;
        } else if (name == QLatin1String("--picture-alignment")) {
            const auto alignment = integerInRange(value, 0, 3);
            if (!alignment) return fail(bad);
            options.pictureAlignment = *alignment;
        } else if (name == QLatin1String("--caption")) {
            options.caption = value;
        } else if (name == QLatin1String("--font")) {
            options.font = parseFont(value);
            if (!options.font) return fail(bad);
        } else if (name == QLatin1String("--picture")) {
            if (value.isEmpty()) return fail(bad);
            options.pictureFile = value;
        } else if (name == QLatin1String("--out")) {
            if (value.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) {
                options.output = OutputKind::Png;
            } else if (value.endsWith(QLatin1String(".ppm"), Qt::CaseInsensitive)) {
                options.output = OutputKind::Ppm;
            } else {
                return fail(QStringLiteral("--out needs a .png or .ppm file"));
            }
            options.outFile = value;
            ++outputs;
        } else {
            std::optional<ColorValue>* slot = nullptr;
            if (name == QLatin1String("--up")) {
                slot = &options.colorUp;
            } else if (name == QLatin1String("--hover")) {
                slot = &options.colorHover;
            } else if (name == QLatin1String("--down")) {
                slot = &options.colorDown;
            } else if (name == QLatin1String("--bright")) {
                slot = &options.colorBright;
            }
            const auto color = parseHexColor(value);
            if (slot != nullptr) {
                if (!color) return fail(bad);
                *slot = color;
            } else if (name == QLatin1String("--fore-color")) {
                if (!color) return fail(bad);
                options.foreColor = *color;
            } else if (name == QLatin1String("--back-color")) {
                if (!color) return fail(bad);
                options.backColor = *color;
            } else {
                return fail(QStringLiteral("unknown option %1").arg(name));
            }
        }
    }

    if (!haveWidth || !haveHeight) {
        return fail(QStringLiteral("--width and --height are required"));
    }
    if (outputs != 1) {
        return fail(QStringLiteral("give exactly one of --out FILE and --region"));
    }
    return ParseResult{options, QString()};
}

}  // namespace candy::render
