#pragma once
// The user's own designs: form1.json and form3.json in the launcher's configuration folder
// replace the built-in main-window and About-window designs. A file that cannot be used is
// reported and the built-in design takes its place; the launcher never writes to the folder.
#include <QString>
#include <vector>

#include "launcher/about_window_design.h"
#include "launcher/main_window_design.h"

namespace launcher {

// $XDG_CONFIG_HOME/tovrin, or ~/.config/tovrin when the variable is unset, empty or not an
// absolute path.
QString userDesignDirectory();

struct StartDesigns {
    MainWindowDesign main;
    AboutWindowDesign about;
    // One line for each user file that could not be used: its full path, where in it, what.
    std::vector<QString> problems;
};

// The designs a start uses, each the user's own where it exists and can be used.
StartDesigns loadStartDesigns();

// Writes each problem as one line to standard error.
void printDesignProblems(const std::vector<QString>& problems);

// Shows the problems in one message box; returns when it is dismissed.
void showDesignProblems(const std::vector<QString>& problems);

}  // namespace launcher
