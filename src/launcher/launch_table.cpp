#include "launcher/launch_table.h"

#include <vector>

#include "launcher/button_design.h"
#include "launcher/design_file.h"

namespace launcher {

namespace {

// Only the buttons are read: the rows need no pictures, so no window system either.
std::vector<LaunchAction> ReadBuiltInActions() {
    const DesignFile file = ReadDesignFile(ResourceDirectory() + "/form1.json");
    const QJsonArray buttons = ParseDesignDocument(file.name, file.bytes).requireArray("buttons");
    std::vector<LaunchAction> actions;
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        actions.push_back(ReadButtonDesign(buttons.at(i), file.name, static_cast<int>(i)).action);
    }
    return actions;
}

const std::vector<LaunchAction>& Table() {
    static const std::vector<LaunchAction> table = ReadBuiltInActions();
    return table;
}

}  // namespace

std::span<const LaunchAction> LaunchTable() { return Table(); }

const LaunchAction* FindLaunchAction(const QString& buttonName) {
    for (const LaunchAction& action : Table()) {
        if (action.buttonName == buttonName) return &action;
    }
    return nullptr;
}

}  // namespace launcher
