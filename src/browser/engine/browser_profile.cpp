#include "browser/engine/browser_profile.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QWebEngineDownloadRequest>

#include "browser/engine/download_handler.h"

namespace browser {

QWebEngineProfile* SharedProfile() {
    static QWebEngineProfile* profile = nullptr;
    if (profile) return profile;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                           QStringLiteral("/browser");
    profile = new QWebEngineProfile(QStringLiteral("browser"), QCoreApplication::instance());
    profile->setPersistentStoragePath(folder);
    profile->setCachePath(folder + QStringLiteral("/cache"));
    profile->setHttpCacheType(QWebEngineProfile::DiskHttpCache);
    profile->setPersistentCookiesPolicy(QWebEngineProfile::ForcePersistentCookies);
    QObject::connect(profile, &QWebEngineProfile::downloadRequested, profile, &AskWhereToSave);
    return profile;
}

}  // namespace browser
