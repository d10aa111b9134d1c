#include "launcher/design_file.h"

#include <QFile>
#include <QFileInfo>

#include "launcher/design_error.h"

// The resources are compiled into the launcher's static library; registering them explicitly
// keeps the linker from dropping them.
static void registerLauncherResources() { Q_INIT_RESOURCE(tovrin); }

namespace launcher {

namespace {

void ensureResources() {
    static const bool kRegistered = (registerLauncherResources(), true);
    (void)kRegistered;
}

}  // namespace

DesignFile readDesignFile(const QString& path) {
    ensureResources();
    const QFileInfo info(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw DesignError(
            QStringLiteral("%1: cannot be read: %2").arg(path, file.errorString()).toStdString());
    }
    return {info.absoluteFilePath(), info.absolutePath(), file.readAll()};
}

QString resourceDirectory() {
    ensureResources();
    return QStringLiteral(":/tovrin");
}

}  // namespace launcher
