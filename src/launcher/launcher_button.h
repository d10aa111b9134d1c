#pragma once
// The control behind the launcher's 23 buttons. Everything the main window does with a
// button goes through createLauncherButton, so that changing the type below is the whole of
// switching controls.
#include <QString>
#include <QWidget>
#include <functional>

#include "candybutton/candy_button_window.h"
#include "launcher/button_design.h"

namespace launcher {

using LauncherButton = candy::CandyButtonWindow;

// Creates the button as a child window of `parent` from its design: stored properties,
// bounds in twips, tab position, tooltip; `onClick` runs for each completed click. Throws
// candy::PropertyTypeError for a stored value of the wrong type.
LauncherButton* createLauncherButton(QWidget* parent, const ButtonDesign& design,
                                     std::function<void()> onClick);

}  // namespace launcher
