/*
 * Starts xdg-open on an address without waiting, returning whether the process could be started.
 */
#include "forms/desktop_opener.h"

#include "forms/services.h"

namespace forms {

bool openExternally(const QString& address) {
    const OpenerCommand command = externalOpenerCommand(address);
    return processStarter().start(command.program, command.arguments, ShowState::MinimizedFocus);
}

}  // namespace forms
