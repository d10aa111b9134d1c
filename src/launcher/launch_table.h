#pragma once
// The actions of the built-in main-window design, the launcher's own 23 rows.
#include <QString>
#include <span>

#include "launcher/launch_action.h"

namespace launcher {

// The rows in the built-in design's creation order (CandyButton1 to 21, 23, 22).
std::span<const LaunchAction> launchTable();

// The built-in row of a button, or nullptr for a name that has none.
const LaunchAction* findLaunchAction(const QString& buttonName);

}  // namespace launcher
