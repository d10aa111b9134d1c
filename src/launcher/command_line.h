#pragma once
// The program's command line: no arguments runs the launcher.
#include <string>
#include <vector>

namespace launcher {

struct CommandLine {
    enum class Mode { Run, Version, Help, Screenshot, ExportDesign, Invalid };
    Mode mode = Mode::Run;
    std::string screenshotFile;   // Mode::Screenshot
    std::string exportDirectory;  // Mode::exportDesign
    std::string error;            // Mode::Invalid: what is wrong, one line
};

// `arguments` without the program name.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

// What --help prints.
std::string helpText(const std::string& programName);

// Whether a graphical session is reachable: DISPLAY or WAYLAND_DISPLAY is set, or Qt was
// asked for a platform that needs none (offscreen, minimal).
bool haveDisplay();

inline constexpr const char* kNoDisplayMessage =
    "no graphical display: run it inside a desktop session, or use --screenshot FILE";

}  // namespace launcher
