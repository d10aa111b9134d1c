/*
 * Turns the program's opener command into Qt strings and starts it detached, logging under `where`
 * when it cannot be started.
 */
#include "browser/engine/desktop_handover.h"

#include <QProcess>
#include <QStringList>

#include "browser/engine/engine_edge.h"
#include "forms/desktop_opener.h"

namespace browser {

void openWithDesktop(const QString& address, const char* where) {
    const forms::OpenerCommand command = forms::externalOpenerCommand(address);
    QStringList arguments;
    for (const std::string& argument : command.arguments) {
        arguments << QString::fromStdString(argument);
    }
    // Only a failure to start counts here; how the opener ends is never waited for.
    if (!QProcess::startDetached(QString::fromStdString(command.program), arguments)) {
        logEngineEvent(where,
                       QStringLiteral("could not start the desktop's opener for %1").arg(address));
    }
}

}  // namespace browser
