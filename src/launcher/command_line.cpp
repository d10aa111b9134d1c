#include "launcher/command_line.h"

#include <QByteArray>
#include <QtGlobal>

namespace launcher {

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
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
    } else if (first == "--screenshot") {
        if (arguments.size() < 2 || arguments[1].empty()) {
            return invalid("--screenshot needs a file name");
        }
        result.mode = CommandLine::Mode::Screenshot;
        result.screenshotFile = arguments[1];
        if (arguments.size() > 2) return invalid("unexpected argument: " + arguments[2]);
        return result;
    } else {
        return invalid("unknown argument: " + first);
    }
    if (arguments.size() > 1) return invalid("unexpected argument: " + arguments[1]);
    return result;
}

std::string HelpText(const std::string& programName) {
    return "Usage: " + programName +
           " [--version | --help | --screenshot FILE]\n"
           "\n"
           "Tovrin综合应用: opens web applications from one small window.\n"
           "\n"
           "  (no option)        open the launcher window\n"
           "  --screenshot FILE  draw the launcher window off screen into a PNG file and exit\n"
           "  --version          print the version record and exit\n"
           "  --help             print this help and exit\n";
}

bool HaveDisplay() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.startsWith("offscreen") || platform.startsWith("minimal")) return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

}  // namespace launcher
