#include "launcher/window_activation.h"

#include <QWidget>
#include <QtGlobal>

namespace launcher {
namespace {

constexpr char kActivationTokenVariable[] = "XDG_ACTIVATION_TOKEN";

}  // namespace

void activateWindow(QWidget& window, const QByteArray& activationToken) {
    if (!activationToken.isEmpty()) qputenv(kActivationTokenVariable, activationToken);
    window.activateWindow();
    // Qt unsets the variable when it uses the token; on X11 it does not use it.
    qunsetenv(kActivationTokenVariable);
}

}  // namespace launcher
