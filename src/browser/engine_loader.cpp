#include "browser/engine_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QtGlobal>

#include "browser/graphics_sharing.h"

namespace browser {
namespace {

// The module lies in the program's private library folder, found relative to the program, so
// an installed copy names no folder of the build that made it and loads no other copy.
QString modulePath() {
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral(TOVRIN_BROWSER_ENGINE_FOLDER "/" TOVRIN_BROWSER_ENGINE_NAME));
}

}  // namespace

CreateBrowserViewFunction browserViewFactory() {
    static CreateBrowserViewFunction factory = nullptr;
    if (factory) return factory;
    ensureSharedGraphicsContext();
    // Kept loaded until the process ends: its widgets may live as long as the application.
    QLibrary module(QDir::cleanPath(modulePath()));
    module.setLoadHints(QLibrary::PreventUnloadHint);
    if (module.load()) {
        factory =
            reinterpret_cast<CreateBrowserViewFunction>(module.resolve(kCreateBrowserViewSymbol));
        if (factory) return factory;
    }
    qWarning("The browser component could not be loaded (%s).", qPrintable(module.errorString()));
    return nullptr;
}

}  // namespace browser
