#include "browser/engine_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QStringList>
#include <QtGlobal>

#include "browser/graphics_sharing.h"

namespace browser {
namespace {

// Where the module may be: beside the program (an installed copy), then where it was built.
QStringList ModuleCandidates() {
    const QString name = QStringLiteral(TOVRIN_BROWSER_ENGINE_NAME);
    return {QDir(QCoreApplication::applicationDirPath()).filePath(name),
            QStringLiteral(TOVRIN_BROWSER_ENGINE_BUILT)};
}

}  // namespace

CreateWebBrowserFunction WebBrowserFactory() {
    static CreateWebBrowserFunction factory = nullptr;
    if (factory) return factory;
    EnsureSharedGraphicsContext();
    for (const QString& path : ModuleCandidates()) {
        // Kept loaded until the process ends: its widgets may live as long as the application.
        QLibrary module(path);
        module.setLoadHints(QLibrary::PreventUnloadHint);
        if (!module.load()) continue;
        factory =
            reinterpret_cast<CreateWebBrowserFunction>(module.resolve(CreateWebBrowserSymbol));
        if (factory) return factory;
    }
    qWarning("The browser component could not be loaded (%s).",
             qPrintable(ModuleCandidates().join(QStringLiteral(", "))));
    return nullptr;
}

}  // namespace browser
