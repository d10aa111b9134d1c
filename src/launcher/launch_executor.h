#pragma once
// Runs the action of a clicked button against the browser and About windows.
#include "launcher/action_targets.h"
#include "launcher/launch_action.h"

namespace launcher {

class LaunchExecutor {
  public:
    LaunchExecutor(BrowserTarget& browser, AboutTarget& about);

    // Runs one action. Returns when it is done: after a message box only once it was dismissed.
    // Actions without a failure path of their own pass failures on to the caller.
    void run(const LaunchAction& action);

  private:
    void openPage(const LaunchAction& action);

    BrowserTarget& m_browser;
    AboutTarget& m_about;
};

}  // namespace launcher
