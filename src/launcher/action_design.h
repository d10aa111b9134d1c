#pragma once
// The action of one button of a design file, under the button's "action" key:
//   {"kind": "OpenPageMaximized", "address": "http://mail.163.com/#163"}
//   {"kind": "OpenPageMaximized", "address": "...", "closeFirstOnFailure": true}
//   {"kind": "OpenPageSized", "address": "...", "width": 12495, "height": 8715}   (twips)
//   {"kind": "OpenPageExternally", "address": "mailto:someone@example.com"}
//   {"kind": "ShowTroubleshooting"}      {"kind": "ShowAbout"}
// A kind takes only the keys it uses. The browser window opens http and https addresses;
// the desktop's opener takes http, https and mailto ones. The address is kept as written.
#include <QString>
#include <optional>

#include "launcher/json_fields.h"
#include "launcher/launch_action.h"

namespace launcher {

// The action of the button `buttonName` whose caption is `caption`. Throws DesignError.
LaunchAction readLaunchAction(const JsonFields& fields, const QString& buttonName,
                              const QString& caption);

// The kind written as `name` (case does not matter), or nothing.
std::optional<ActionKind> actionKindNamed(const QString& name);

// Why `address` cannot be opened by an action of `kind`, or an empty text when it can.
QString addressProblem(ActionKind kind, const QString& address);

}  // namespace launcher
