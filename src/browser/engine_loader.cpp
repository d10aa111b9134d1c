#include "browser/engine_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QMutex>
#include <QMutexLocker>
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

enum class ModuleState { NotTried, Loaded, Failed };

struct Module {
    QMutex mutex;
    ModuleState state = ModuleState::NotTried;
    // Kept loaded until the process ends: its widgets may live as long as the application, and
    // Chromium cannot be started a second time in one process.
    QLibrary* library = nullptr;
    int loadsOnFirstUse = 0;
};

Module& module() {
    static Module* const kInstance = new Module;  // never destroyed: the library stays loaded
    return *kInstance;
}

}  // namespace

bool loadEngineModule() {
    Module& m = module();
    const QMutexLocker lock(&m.mutex);
    if (m.state == ModuleState::NotTried) {
        m.library = new QLibrary(QDir::cleanPath(modulePath()));
        m.library->setLoadHints(QLibrary::PreventUnloadHint);
        m.state = m.library->load() ? ModuleState::Loaded : ModuleState::Failed;
        if (m.state == ModuleState::Failed) {
            qWarning("The browser component could not be loaded (%s).",
                     qPrintable(m.library->errorString()));
        }
    }
    return m.state == ModuleState::Loaded;
}

bool engineModuleLoaded() {
    Module& m = module();
    const QMutexLocker lock(&m.mutex);
    return m.state == ModuleState::Loaded;
}

QFunctionPointer engineEntry(const char* name) {
    Module& m = module();
    const QMutexLocker lock(&m.mutex);
    return m.state == ModuleState::Loaded ? m.library->resolve(name) : nullptr;
}

void chooseEngineDrawing() {
    static bool chosen = false;
    if (chosen || !engineModuleLoaded()) return;
    chosen = true;
    if (!drawsInSoftware()) return;
    if (auto drawInSoftware =
            reinterpret_cast<EngineStepFunction>(engineEntry(kDrawInSoftwareSymbol))) {
        drawInSoftware();
    }
}

CreateBrowserViewFunction browserViewFactory() {
    ensureSharedGraphicsContext();
    if (!engineModuleLoaded()) {
        const QMutexLocker lock(&module().mutex);
        ++module().loadsOnFirstUse;
    }
    if (!loadEngineModule()) return nullptr;
    chooseEngineDrawing();
    auto factory =
        reinterpret_cast<CreateBrowserViewFunction>(engineEntry(kCreateBrowserViewSymbol));
    if (!factory) qWarning("The browser component has no entry %s.", kCreateBrowserViewSymbol);
    return factory;
}

int engineLoadsOnFirstUse() {
    Module& m = module();
    const QMutexLocker lock(&m.mutex);
    return m.loadsOnFirstUse;
}

}  // namespace browser
