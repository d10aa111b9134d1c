/*
 * Builds the xdg-open command for an address and starts it through the forms process starter,
 * without waiting for it to finish.
 */
#include "launcher/external_opener.h"

#include "forms/services.h"

namespace launcher {

OpenerCommand externalOpenerCommand(const QString& address) {
    return {"xdg-open", {address.toStdString()}};
}

bool openExternally(const QString& address) {
    const OpenerCommand command = externalOpenerCommand(address);
    return forms::processStarter().start(command.program, command.arguments,
                                         forms::ShowState::MinimizedFocus);
}

}  // namespace launcher
