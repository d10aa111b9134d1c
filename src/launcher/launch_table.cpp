/*
 * Builds the launcher's action rows once from the built-in form1.json and finds rows by button
 * name. The rows keep the order of the buttons list.
 */
#include "launcher/launch_table.h"

#include <vector>

#include "launcher/button_design.h"
#include "launcher/design_file.h"

namespace launcher {

namespace {

// Only the buttons are read: the rows need no pictures, so no window system either.
std::vector<LaunchAction> readBuiltInActions() {
    const DesignFile file = readDesignFile(resourceDirectory() + "/form1.json");
    const QJsonArray buttons = parseDesignDocument(file.name, file.bytes).requireArray("buttons");
    std::vector<LaunchAction> actions;
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        actions.push_back(readButtonDesign(buttons.at(i), file.name, static_cast<int>(i)).action);
    }
    return actions;
}

const std::vector<LaunchAction>& table() {
    // Filled on first use and shared after that. If reading throws, the exception reaches that
    // caller, and the next call tries again.
    static const std::vector<LaunchAction> kTable = readBuiltInActions();
    return kTable;
}

}  // namespace

std::span<const LaunchAction> launchTable() { return table(); }

// A linear search in which the first row with the name wins.
const LaunchAction* findLaunchAction(const QString& buttonName) {
    for (const LaunchAction& action : table()) {
        if (action.buttonName == buttonName) return &action;
    }
    return nullptr;
}

}  // namespace launcher
