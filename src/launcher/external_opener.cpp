#include "launcher/external_opener.h"

#include "forms/services.h"

namespace launcher {

OpenerCommand ExternalOpenerCommand(const QString& address) {
    return {"xdg-open", {address.toStdString()}};
}

bool OpenExternally(const QString& address) {
    const OpenerCommand command = ExternalOpenerCommand(address);
    return forms::processStarter().start(command.program, command.arguments,
                                         forms::ShowState::MinimizedFocus);
}

}  // namespace launcher
