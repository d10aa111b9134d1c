#include "launcher/command_line.h"

#include <QByteArray>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>
#include <QtGlobal>
#include <array>

namespace launcher {

namespace {

// The options and what each one asks for. An option with a value takes it from the next
// argument or after "=".
struct LauncherOption {
    QStringList names;
    CommandLine::Mode mode;
    const char* missingValue;  // null for an option without a value
};

const std::array<LauncherOption, 4>& launcherOptions() {
    static const std::array<LauncherOption, 4> kOptions = {{
        {{QStringLiteral("v"), QStringLiteral("version")}, CommandLine::Mode::Version, nullptr},
        {{QStringLiteral("h"), QStringLiteral("help")}, CommandLine::Mode::Help, nullptr},
        {{QStringLiteral("screenshot")}, CommandLine::Mode::Screenshot, " needs a file name"},
        {{QStringLiteral("export-design")}, CommandLine::Mode::ExportDesign, " needs a folder"},
    }};
    return kOptions;
}

CommandLine invalid(std::string error) {
    CommandLine bad;
    bad.mode = CommandLine::Mode::Invalid;
    bad.error = std::move(error);
    return bad;
}

// Whether `argument` is how the user wrote `name`: "--name", "-n", or "--name=value" for an
// option that takes a value.
bool spells(const QString& argument, const QString& name, bool takesValue) {
    const QString dashes = name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--");
    return argument == dashes + name ||
           (takesValue && argument.startsWith(dashes + name + QLatin1Char('=')));
}

const LauncherOption* optionNamed(const QString& name) {
    for (const LauncherOption& option : launcherOptions()) {
        if (option.names.contains(name)) return &option;
    }
    return nullptr;
}

// The first argument: which option, or an error when it is none of ours.
const LauncherOption* readFirstOption(const QCommandLineParser& parser, const QString& first) {
    const QStringList found = parser.optionNames();
    if (found.isEmpty()) return nullptr;
    const LauncherOption* option = optionNamed(found.first());
    if (option == nullptr || !spells(first, found.first(), option->missingValue != nullptr)) {
        return nullptr;
    }
    return option;
}

// The value of the first option, when it has one; false when it is missing or empty.
bool readValue(const QCommandLineParser& parser, const LauncherOption& option,
               CommandLine& result) {
    const QString value = parser.values(option.names.first()).value(0);
    if (value.isEmpty()) return false;
    (option.mode == CommandLine::Mode::Screenshot ? result.screenshotFile
                                                  : result.exportDirectory) =
        value.toLocal8Bit().toStdString();
    return true;
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine result;
    if (arguments.empty()) return result;
    QStringList words;
    for (const std::string& argument : arguments) words << QString::fromLocal8Bit(argument);

    QCommandLineParser parser;
    for (const LauncherOption& option : launcherOptions()) {
        QCommandLineOption parserOption(option.names);
        if (option.missingValue != nullptr) parserOption.setValueName(QStringLiteral("value"));
        parser.addOption(parserOption);
    }
    // Errors are told apart below, in the program's own words; the parser's text is not used.
    parser.parse(QStringList{QStringLiteral("tovrin")} + words);

    // One option, first, and nothing after it (and its value).
    const LauncherOption* option = readFirstOption(parser, words.first());
    if (option == nullptr) return invalid("unknown argument: " + arguments[0]);
    result.mode = option->mode;
    qsizetype used = 1;
    if (option->missingValue != nullptr) {
        if (!readValue(parser, *option, result)) {
            return invalid("--" + option->names.first().toStdString() + option->missingValue);
        }
        if (!words.first().contains(QLatin1Char('='))) used = 2;
    }
    if (words.size() > used) return invalid("unexpected argument: " + arguments[used]);
    return result;
}

std::string helpText(const std::string& programName) {
    return "Usage: " + programName +
           " [--version | --help | --screenshot FILE | --export-design DIR]\n"
           "\n"
           "Tovrin综合应用: opens web applications from one small window.\n"
           "\n"
           "  (no option)          open the launcher window\n"
           "  --screenshot FILE    draw the launcher window off screen into a PNG file and exit\n"
           "  --export-design DIR  write the built-in design (form1.json, form3.json and their\n"
           "                       pictures) into DIR, to edit and copy to ~/.config/tovrin\n"
           "  --version            print the version record and exit\n"
           "  --help               print this help and exit\n"
           "\n"
           "A form1.json or form3.json in $XDG_CONFIG_HOME/tovrin (~/.config/tovrin) replaces\n"
           "the built-in design of the main or the About window.\n";
}

bool haveDisplay() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.startsWith("offscreen") || platform.startsWith("minimal")) return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

}  // namespace launcher
