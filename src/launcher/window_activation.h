#pragma once
// Giving a window the focus when another program asked for it. On Wayland a program may take the
// focus only with an activation token that the compositor gave the program the user started
// from; X11 ignores tokens.
#include <QByteArray>

class QWidget;

namespace launcher {

// Activates the window with the token (none when empty). Qt's Wayland plugin takes the token
// from the environment variable XDG_ACTIVATION_TOKEN; afterwards the variable is gone, so the
// token reaches neither a later activation nor a program started from here.
void activateWindow(QWidget& window, const QByteArray& activationToken);

}  // namespace launcher
