#pragma once
// One row of the launcher's action table: what a button does when it is clicked.
#include <QString>

namespace launcher {

enum class ActionKind {
    OpenPageMaximized,    // browser window shown, maximized, navigated
    OpenPageSized,        // browser window shown, given the row's outer size, navigated
    OpenPageExternally,   // address handed to the desktop's opener
    ShowTroubleshooting,  // the help text about script-error prompts
    ShowAbout,            // the About window
};

struct LaunchAction {
    QString buttonName;  // "CandyButton1" ...
    QString caption;
    ActionKind kind = ActionKind::ShowAbout;
    int widthTwips = 0;  // OpenPageSized only: the browser window's outer size
    int heightTwips = 0;
    QString address;  // the web kinds only; handed on unchanged
    // When set, any failure of a step skips the rest and shows the close-first message.
    bool closeFirstOnFailure = false;
};

}  // namespace launcher
