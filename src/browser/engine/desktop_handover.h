#pragma once
// Hands an address (a web page, a folder) to the desktop's opener from the engine module, with
// the program's command (forms::externalOpenerCommand). The module has no copy of the forms
// layer's services, so it starts the opener itself and logs a failure through the program's
// report.
#include <QString>

namespace browser {

void openWithDesktop(const QString& address, const char* where);

}  // namespace browser
