// Settings that Qt WebEngine reads from the environment when it starts.
#include <unistd.h>

#include <QtGlobal>

#include "browser/browser_window.h"

namespace browser {

void prepareEnvironment() {
    // Chromium refuses to start its sandbox as root; an ordinary user keeps the sandbox.
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The user's own Chromium flags are kept as they are. Without any, the browser skips the
    // requests Chromium makes in the background (updates, field trials), which this machine's
    // network has no use for.
    if (!qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS")) {
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-background-networking");
    }
}

}  // namespace browser
