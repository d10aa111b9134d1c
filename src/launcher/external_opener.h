#pragma once
// Hands a web address to the desktop's own opener, which passes it to the user's browser.
#include <QString>
#include <string>
#include <vector>

namespace launcher {

struct OpenerCommand {
    std::string program;
    std::vector<std::string> arguments;  // each one argument of its own: no shell is involved
};

// xdg-open with the address as its single argument.
OpenerCommand externalOpenerCommand(const QString& address);

// Starts the opener, requested minimized with focus, without waiting for it. Returns false
// when it could not be started.
bool openExternally(const QString& address);

}  // namespace launcher
