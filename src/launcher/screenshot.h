#pragma once
// A picture of the main window's client area, drawn without a screen.
#include <QImage>

#include "launcher/main_window_design.h"

namespace launcher {

// Builds the main window from `design` (its buttons do nothing), lays it out, draws its
// client area and closes it again.
QImage drawMainWindow(const MainWindowDesign& design);

}  // namespace launcher
