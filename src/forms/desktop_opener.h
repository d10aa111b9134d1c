#pragma once
// Hands an address to the desktop's own opener (xdg-open), which passes a web address to the
// user's browser and a folder to the file manager. The launcher's external buttons and the
// browser window's "open in the default browser" share it.
#include <QString>
#include <QUrl>
#include <string>
#include <vector>

namespace forms {

struct OpenerCommand {
    std::string program;
    std::vector<std::string> arguments;  // each one argument of its own: no shell is involved
};

// xdg-open with the address as its single argument. Inline, like isWebAddress: the browser
// engine module, which carries no copy of this layer, starts the opener with it too.
inline OpenerCommand externalOpenerCommand(const QString& address) {
    return {"xdg-open", {address.toStdString()}};
}

// Starts the opener, requested minimized with focus, without waiting for it. Returns false
// when it could not be started.
bool openExternally(const QString& address);

// An http or https address with a host: what a web browser may be handed. Anything else
// (file:, javascript:, data:, the engine's own schemes) could make the opener run a program.
inline bool isWebAddress(const QUrl& url) {
    const QString scheme = url.scheme();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

}  // namespace forms
