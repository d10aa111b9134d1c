/*
 * Reads and checks a button's action from JSON. The kind is read first, because it decides which
 * keys are allowed and which are read; the address and sizes are then checked for that kind, and
 * closeFirstOnFailure is settled last for every kind. actionKindNamed and addressProblem hold the
 * name and address rules on their own so other code can apply them too.
 */
#include "launcher/action_design.h"

#include <QUrl>
#include <initializer_list>
#include <utility>

#include "forms/desktop_opener.h"

namespace launcher {

namespace {

using enum ActionKind;

// Scanned in order by actionKindNamed, ignoring case, so "showabout" gives ShowAbout.
constexpr std::pair<const char*, ActionKind> kKindNames[] = {
    {"OpenPageMaximized", OpenPageMaximized},
    {"OpenPageSized", OpenPageSized},
    {"OpenPageExternally", OpenPageExternally},
    {"ShowTroubleshooting", ShowTroubleshooting},
    {"ShowAbout", ShowAbout},
};

bool hasSchemeIn(const QUrl& url, std::initializer_list<const char*> schemes) {
    for (const char* scheme : schemes) {
        if (url.scheme() == QLatin1String(scheme)) return true;
    }
    return false;
}

ActionKind readKind(const JsonFields& fields) {
    const QString name = fields.requireString("kind");
    if (const std::optional<ActionKind> kind = actionKindNamed(name)) return *kind;
    // The refusal quotes the name as written, e.g. "Open" gives: must be OpenPageMaximized, ...,
    // not "Open".
    fields.failKey("kind", QStringLiteral("must be OpenPageMaximized, OpenPageSized, "
                                          "OpenPageExternally, ShowTroubleshooting or ShowAbout, "
                                          "not \"%1\"")
                               .arg(name));
}

QString readAddress(const JsonFields& fields, ActionKind kind) {
    QString address = fields.requireString("address");
    const QString problem = addressProblem(kind, address);
    if (!problem.isEmpty()) fields.failKey("address", problem);
    return address;
}

int readOuterSize(const JsonFields& fields, const char* key) {
    const int twips = fields.requireInt(key);
    // Zero is refused as well as negative sizes.
    if (twips <= 0) fields.failKey(key, QStringLiteral("must be more than 0"));
    return twips;
}

// The sized pages always answer a failure with the close-first message; the maximized ones
// only when asked to.
bool readCloseFirst(const JsonFields& fields, ActionKind kind) {
    const std::optional<bool> closeFirst = fields.optionalBool("closeFirstOnFailure");
    // Only an explicit false matches here; an absent key is nullopt and compares unequal to false.
    if (kind == OpenPageSized && closeFirst == false) {
        fields.failKey("closeFirstOnFailure",
                       QStringLiteral("cannot be false: a sized page always answers a failure "
                                      "with the close-first message"));
    }
    // A maximized page without the key gives false and with true gives true; a sized page always
    // gives true. Kinds whose key list lacks closeFirstOnFailure have already refused the key, so
    // they read false.
    return kind == OpenPageSized || closeFirst.value_or(false);
}

}  // namespace

std::optional<ActionKind> actionKindNamed(const QString& name) {
    for (const auto& [text, kind] : kKindNames) {
        if (name.compare(QLatin1String(text), Qt::CaseInsensitive) == 0) return kind;
    }
    return std::nullopt;
}

QString addressProblem(ActionKind kind, const QString& address) {
    const bool external = kind == OpenPageExternally;
    const QString allowed = external ? QStringLiteral("an http, https or mailto address")
                                     : QStringLiteral("an http or https address");
    // Built before any check, so every refusal returns the same text naming the allowed schemes
    // and the address.
    QString refused = QStringLiteral("must be %1, not \"%2\"").arg(allowed, address);
    const QUrl url(address, QUrl::StrictMode);
    // Surrounding spaces are refused, since the address is kept exactly as written.
    if (!url.isValid() || address.trimmed() != address) return refused;
    if (forms::isWebAddress(url)) return QString();
    // mailto is allowed only for external opening and needs a path: "mailto:" alone is refused.
    if (external && hasSchemeIn(url, {"mailto"})) return url.path().isEmpty() ? refused : QString();
    return refused;
}

LaunchAction readLaunchAction(const JsonFields& fields, const QString& buttonName,
                              const QString& caption) {
    LaunchAction action;
    action.buttonName = buttonName;
    action.caption = caption;
    action.kind = readKind(fields);
    // Each case refuses foreign keys before reading its own, so a stray "width" on a maximized
    // page fails.
    switch (action.kind) {
        case OpenPageMaximized:
            fields.rejectUnknownKeys({"kind", "address", "closeFirstOnFailure"});
            action.address = readAddress(fields, action.kind);
            break;
        case OpenPageSized:
            fields.rejectUnknownKeys({"kind", "address", "width", "height", "closeFirstOnFailure"});
            action.address = readAddress(fields, action.kind);
            action.widthTwips = readOuterSize(fields, "width");
            action.heightTwips = readOuterSize(fields, "height");
            break;
        case OpenPageExternally:
            fields.rejectUnknownKeys({"kind", "address"});
            action.address = readAddress(fields, action.kind);
            break;
        case ShowTroubleshooting:
        case ShowAbout:
            fields.rejectUnknownKeys({"kind"});
            break;
    }
    // Runs after the switch for every kind, once the allowed keys are settled.
    action.closeFirstOnFailure = readCloseFirst(fields, action.kind);
    return action;
}

}  // namespace launcher
