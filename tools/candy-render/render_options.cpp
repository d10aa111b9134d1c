// candy-render's arguments: every value is checked, nothing is guessed.
#include "render_options.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QHash>
#include <limits>

#include "candybutton/hex_color.h"

namespace candy::render {
namespace {

// Base 10 only, so "0x10" fails. Text that is empty or does not fit in a qlonglong also gives
// nullopt.
std::optional<std::int64_t> parseInteger(const QString& text) {
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok, 10);
    if (!ok) {
        return std::nullopt;
    }
    return value;
}

// Both bounds are inclusive, for example 1..16384 accepts "1" and "16384" but not "0". The cast to
// int is exact because every caller passes bounds inside the int32 range.
std::optional<int> integerInRange(const QString& text, std::int64_t low, std::int64_t high) {
    const auto value = parseInteger(text);
    if (!value || *value < low || *value > high) {
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

// "Family,points", for example "Tahoma,9".
std::optional<FontDesc> parseFont(const QString& text) {
    // The last comma splits the text, so a family name containing commas keeps them: "A,B,9" gives
    // family "A,B" at 9 points. A comma at index 0 (",9") or no comma at all (-1) fails.
    const int comma = text.lastIndexOf(QLatin1Char(','));
    if (comma <= 0) {
        return std::nullopt;
    }
    bool ok = false;
    const double points = text.mid(comma + 1).trimmed().toDouble(&ok);
    // The negated test also rejects NaN, which fails every comparison.
    if (!ok || !(points > 0) || points > 1000) {
        return std::nullopt;
    }
    FontDesc font;
    font.name = text.left(comma).trimmed();
    font.points = points;
    return font;
}

std::optional<ButtonState> parseState(const QString& text) {
    // The lookup is case-sensitive, so "Normal" is rejected.
    static const QHash<QString, ButtonState> kStates = {
        {QStringLiteral("normal"), StateNormal},
        {QStringLiteral("pressed"), StatePressed},
        {QStringLiteral("focused"), StateFocused},
        {QStringLiteral("hover"), StateHover},
    };
    const auto it = kStates.find(text);
    if (it == kStates.end()) {
        return std::nullopt;
    }
    return *it;
}

constexpr int kMaxSide = 16384;

}  // namespace

QString usageText() {
    return QStringLiteral(
        "usage: candy-render --width W --height H [--ratio 1..4] [--style 0..6]\n"
        "                    [--state normal|pressed|focused|hover] [--checked]\n"
        "                    [--scheme 0..6] [--up C] [--hover C] [--down C] [--bright C]\n"
        "                    [--border-brightness B] [--fore-color C] [--back-color C]\n"
        "                    [--caption TEXT] [--font \"Family,points\"] [--picture FILE]\n"
        "                    [--picture-alignment 0..3]\n"
        "                    (--out FILE.png | --out FILE.ppm | --region)\n"
        "Paints one candy button face. Colours C are hexadecimal 0x00BBGGRR.\n"
        "  --ratio R       device pixels per pixel (a scaled screen): the face has W*R x H*R\n"
        "  --out FILE.png  the face, transparent outside the window region\n"
        "  --out FILE.ppm  the face's pixels (binary P6)\n"
        "  --region        the window region, one line per row: \"y: first-last\",\n"
        "                  \"y: empty\", or \"rectangular\" for styles without a region\n");
}

namespace {

QString badValue(const QString& name, const QString& value) {
    return QStringLiteral("bad value \"%1\" for %2").arg(value, name);
}

// One reader per group of options. A reader stores the value of one option of its group and
// returns why the value is bad, or nothing.
using Reader = QString (*)(const QString& name, const QString& value, RenderOptions& options);

QString readSize(const QString& name, const QString& value, RenderOptions& options) {
    // Each side is limited to 1..kMaxSide logical pixels.
    const auto side = integerInRange(value, 1, kMaxSide);
    if (!side) return badValue(name, value);
    (name == QLatin1String("--width") ? options.width : options.height) = *side;
    return {};
}

QString readRatio(const QString& name, const QString& value, RenderOptions& options) {
    constexpr double kMaxRatio = 4.0;
    bool ok = false;
    const double ratio = value.toDouble(&ok);
    // The negated range test also rejects NaN. The range 1..4 is inclusive, so "1.5" is accepted
    // and "0.5" is not.
    if (!ok || !(ratio >= 1.0 && ratio <= kMaxRatio)) return badValue(name, value);
    options.ratio = ratio;
    return {};
}

// Style, state, checked, scheme and the picture's place.
QString readLook(const QString& name, const QString& value, RenderOptions& options) {
    // A flag with no value: the value is empty and only its presence counts.
    if (name == QLatin1String("--checked")) {
        options.checked = true;
        return {};
    }
    if (name == QLatin1String("--state")) {
        const auto state = parseState(value);
        if (!state) return badValue(name, value);
        options.state = *state;
        return {};
    }
    const bool alignment = name == QLatin1String("--picture-alignment");
    // The picture alignment takes 0..3, while style and scheme take 0..6.
    const auto number = integerInRange(value, 0, alignment ? 3 : 6);
    if (!number) return badValue(name, value);
    if (alignment) {
        options.pictureAlignment = *number;
    } else if (name == QLatin1String("--style")) {
        options.style = *number;
    } else {
        options.scheme = *number;
    }
    return {};
}

QString readColor(const QString& name, const QString& value, RenderOptions& options) {
    if (name == QLatin1String("--border-brightness")) {
        // Any int32 is accepted; only non-numbers and out-of-range values fail.
        const auto brightness = integerInRange(value, std::numeric_limits<std::int32_t>::min(),
                                               std::numeric_limits<std::int32_t>::max());
        if (!brightness) return badValue(name, value);
        options.borderBrightness = *brightness;
        return {};
    }
    // Every other option of this group is a hexadecimal colour, rejected when parseHexColor gives
    // nullopt.
    const auto color = parseHexColor(value);
    if (!color) return badValue(name, value);
    if (name == QLatin1String("--fore-color")) {
        options.foreColor = *color;
    } else if (name == QLatin1String("--back-color")) {
        options.backColor = *color;
    } else if (name == QLatin1String("--up")) {
        // The four state colours stay nullopt unless given.
        options.colorUp = color;
    } else if (name == QLatin1String("--hover")) {
        options.colorHover = color;
    } else if (name == QLatin1String("--down")) {
        options.colorDown = color;
    } else {
        // The only name of this group left is --bright.
        options.colorBright = color;
    }
    return {};
}

// Caption, font and picture.
QString readContent(const QString& name, const QString& value, RenderOptions& options) {
    if (name == QLatin1String("--caption")) {
        options.caption = value;
    } else if (name == QLatin1String("--font")) {
        // The failed nullopt is stored, but the error is returned and parseArguments then discards
        // all the options.
        options.font = parseFont(value);
        if (!options.font) return badValue(name, value);
    } else {
        // An empty picture path is rejected, while an empty caption is kept as given.
        if (value.isEmpty()) return badValue(name, value);
        options.pictureFile = value;
    }
    return {};
}

QString readOutput(const QString& name, const QString& value, RenderOptions& options) {
    // --region is a flag, so it carries no value and leaves outFile empty.
    if (name == QLatin1String("--region")) {
        options.output = OutputKind::Region;
    } else if (value.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) {
        options.output = OutputKind::Png;
        options.outFile = value;
    } else if (value.endsWith(QLatin1String(".ppm"), Qt::CaseInsensitive)) {
        options.output = OutputKind::Ppm;
        options.outFile = value;
    } else {
        // Any other extension is rejected with this fixed text rather than the bad-value message.
        return QStringLiteral("--out needs a .png or .ppm file");
    }
    return {};
}

// An option's name without its dashes, whether the parser must expect a value after it, and the
// reader that stores it.
struct OptionEntry {
    const char* name;
    bool takesValue;
    Reader reader;
};

// This table both registers the options with the parser and dispatches their values. A new option
// needs an entry here and a branch in its reader, because each reader sends any name it does not
// test to its last branch.
constexpr OptionEntry kOptionTable[] = {
    {"width", true, readSize},
    {"height", true, readSize},
    {"ratio", true, readRatio},
    {"style", true, readLook},
    {"state", true, readLook},
    {"checked", false, readLook},
    {"scheme", true, readLook},
    {"picture-alignment", true, readLook},
    {"up", true, readColor},
    {"hover", true, readColor},
    {"down", true, readColor},
    {"bright", true, readColor},
    {"border-brightness", true, readColor},
    {"fore-color", true, readColor},
    {"back-color", true, readColor},
    {"caption", true, readContent},
    {"font", true, readContent},
    {"picture", true, readContent},
    {"out", true, readOutput},
    {"region", false, readOutput},
};

// A linear search by name without dashes; it returns nullptr for a name not in the table.
const OptionEntry* entryNamed(const QString& name) {
    for (const OptionEntry& entry : kOptionTable) {
        if (name == QLatin1String(entry.name)) return &entry;
    }
    return nullptr;
}

// How the user wrote an option the parser did not know: "--name", or "-n" from a word of
// single-letter options.
QString spelledOption(const QStringList& arguments, const QString& name) {
    // The parser reports unknown names without dashes. If the user wrote "--name" or "--name=…",
    // that long form is returned; otherwise the name is taken to come from a cluster of short
    // options such as "-xy".
    QString longForm = QStringLiteral("--") + name;
    for (const QString& argument : arguments) {
        if (argument == longForm || argument.startsWith(longForm + QLatin1Char('='))) {
            return longForm;
        }
    }
    return QStringLiteral("-") + name;
}

// Why the words of the command line do not form options and their values: an unknown option,
// an option without its value, a value given to a flag, or a word that is no option.
QString readSyntax(const QCommandLineParser& parser, bool wellFormed,
                   const QStringList& arguments) {
    // Unknown options are reported before anything else, and only the first one is named.
    if (!parser.unknownOptionNames().isEmpty()) {
        return QStringLiteral("unknown option %1")
            .arg(spelledOption(arguments, parser.unknownOptionNames().first()));
    }
    if (!wellFormed) {
        // An option that needs a value but ends the command line has none, for example "--width 5
        // --height" gives "--height needs a value".
        const QString& last = arguments.last();
        const OptionEntry* entry =
            last.startsWith(QLatin1String("--")) ? entryNamed(last.mid(2)) : nullptr;
        if (entry != nullptr && entry->takesValue)
            return QStringLiteral("%1 needs a value").arg(last);
        // A value given to a flag, for example "--checked=yes", gives bad value "yes" for
        // --checked. The check assign > 2 requires a name between the dashes and '='.
        for (const QString& argument : arguments) {
            const qsizetype assign = argument.indexOf(QLatin1Char('='));
            const OptionEntry* flag = argument.startsWith(QLatin1String("--")) && assign > 2
                                          ? entryNamed(argument.mid(2, assign - 2))
                                          : nullptr;
            if (flag != nullptr && !flag->takesValue) {
                return badValue(argument.left(assign), argument.mid(assign + 1));
            }
        }
        // Any other parse failure falls back to the parser's own message.
        return parser.errorText();
    }
    // Only the first stray word is reported.
    if (!parser.positionalArguments().isEmpty()) {
        return QStringLiteral("unexpected argument \"%1\"")
            .arg(parser.positionalArguments().first());
    }
    return {};
}

// The options in the order given; a later one of the same name wins.
QString readValues(const QCommandLineParser& parser, RenderOptions& options) {
    // optionNames() lists each occurrence in order, while values(name) holds that option's values
    // in the same order. This counter pairs the n-th occurrence with the n-th value, so "--width 5
    // --width 7" calls readSize with 5 and then 7, and 7 wins.
    QHash<QString, qsizetype> used;
    for (const QString& name : parser.optionNames()) {
        // Every registered name comes from the table, and unknown names were already rejected by
        // readSyntax, so entryNamed cannot return nullptr here.
        const OptionEntry& entry = *entryNamed(name);
        const QString value = entry.takesValue ? parser.values(name).at(used[name]++) : QString();
        QString error = entry.reader(QStringLiteral("--") + name, value, options);
        // Reading stops at the first bad value.
        if (!error.isEmpty()) return error;
    }
    return {};
}

QString readCompleteness(const QCommandLineParser& parser) {
    if (!parser.isSet(QStringLiteral("width")) || !parser.isSet(QStringLiteral("height"))) {
        return QStringLiteral("--width and --height are required");
    }
    const QStringList names = parser.optionNames();
    // Occurrences are counted, so "--out a.png --out b.png" fails just as "--out a.png --region"
    // does.
    if (names.count(QStringLiteral("out")) + names.count(QStringLiteral("region")) != 1) {
        return QStringLiteral("give exactly one of --out FILE and --region");
    }
    return {};
}

}  // namespace

ParseResult parseArguments(const QStringList& arguments) {
    QCommandLineParser parser;
    for (const OptionEntry& entry : kOptionTable) {
        // Each table entry becomes a long option, and a value name makes the parser expect a value
        // after it.
        QCommandLineOption option(QString::fromLatin1(entry.name));
        if (entry.takesValue) option.setValueName(QStringLiteral("value"));
        parser.addOption(option);
    }
    // QCommandLineParser::parse treats the first element as the program name, so one is prepended.
    const bool wellFormed = parser.parse(QStringList{QStringLiteral("candy-render")} + arguments);

    RenderOptions options;
    // The three checks run in order, and each runs only while no earlier one has found an error.
    // Syntax is checked first, then values, then the required options.
    QString error = readSyntax(parser, wellFormed, arguments);
    if (error.isEmpty()) error = readValues(parser, options);
    if (error.isEmpty()) error = readCompleteness(parser);
    if (!error.isEmpty()) return ParseResult{std::nullopt, error};
    return ParseResult{options, QString()};
}

}  // namespace candy::render
