#pragma once
// The fixed actions of the 23 launcher buttons.
#include <QString>
#include <span>

#include "launcher/launch_action.h"

namespace launcher {

// The rows in button-number order, CandyButton1 to CandyButton23.
std::span<const LaunchAction> LaunchTable();

// The row of a button, or nullptr for a name that has no action.
const LaunchAction* FindLaunchAction(const QString& buttonName);

}  // namespace launcher
