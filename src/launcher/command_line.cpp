#include "launcher/command_line.h"

#include <QByteArray>
#include <QtGlobal>

namespace launcher {

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine result;
    const auto invalid = [](std::string error) {
        CommandLine bad;
        bad.mode = CommandLine::Mode::Invalid;
        bad.error = std::move(error);
        return bad;
    };
    if (arguments.empty()) return result;
    const std::string& first = arguments[0];
    if (first == "--version" || first == "-v") {
        result.mode = CommandLine::Mode::Version;
    } else if (first == "--help" || first == "-h") {
        result.mode = CommandLine::Mode::Help;
    } else if (first == "--screenshot" || first == "--export-design") {
        const bool screenshot = first == "--screenshot";
        if (arguments.size() < 2 || arguments[1].empty()) {
            return invalid(first + (screenshot ? " needs a file name" : " needs a folder"));
        }
        result.mode = screenshot ? CommandLine::Mode::Screenshot : CommandLine::Mode::ExportDesign;
        (screenshot ? result.screenshotFile : result.exportDirectory) = arguments[1];
        if (arguments.size() > 2) return invalid("unexpected argument: " + arguments[2]);
        return result;
    } else {
        return invalid("unknown argument: " + first);
    }
    if (arguments.size() > 1) return invalid("unexpected argument: " + arguments[1]);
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
