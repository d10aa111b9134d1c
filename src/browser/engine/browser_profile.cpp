/*
 * Creates the one profile on first use, keeps it in a file-local pointer and registers a routine
 * for the application object's destruction. That routine deletes every registered page owner still
 * alive and only then deletes the profile.
 */
#include "browser/engine/browser_profile.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QStandardPaths>
#include <QWebEngineDownloadRequest>
#include <utility>

#include "browser/engine/desktop_notifications.h"
#include "browser/engine/download_handler.h"
#include "browser/engine/engine_edge.h"

namespace browser {
namespace {

// Null until sharedProfile first runs, and null again after releaseProfile.
QWebEngineProfile* profile = nullptr;

// QPointer entries turn null when their owner is destroyed early, and deleting a null pointer does
// nothing.
QList<QPointer<QObject>>& pageOwners() {
    static QList<QPointer<QObject>> owners;
    return owners;
}

// Runs while the application object is destroyed: the windows still open (the last one closed
// is often only scheduled for deletion) go first, then the profile.
void releaseProfile() {
    // The list is taken out whole before deleting, so the loop walks a copy while pageOwners() is
    // left empty.
    for (const QPointer<QObject>& owner : std::exchange(pageOwners(), {})) delete owner.data();
    delete profile;
    profile = nullptr;
}

}  // namespace

void ownsProfilePages(QObject* owner) {
    // Drops owners already destroyed, so repeated registrations do not grow the list without end.
    pageOwners().removeAll(nullptr);
    pageOwners().append(owner);
}

QWebEngineProfile* sharedProfile() {
    if (profile) return profile;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                           QStringLiteral("/browser");
    profile = new QWebEngineProfile(QStringLiteral("browser"));
    // Registered only once, because this line is reached only when the profile is first created.
    qAddPostRoutine(&releaseProfile);
    profile->setPersistentStoragePath(folder);
    profile->setCachePath(folder + QStringLiteral("/cache"));
    profile->setHttpCacheType(QWebEngineProfile::DiskHttpCache);
    profile->setPersistentCookiesPolicy(QWebEngineProfile::ForcePersistentCookies);
    QObject::connect(profile, &QWebEngineProfile::downloadRequested, profile,
                     guardedEngineCallback("a download", &askWhereToSave));
    presentNotificationsOnDesktop(profile);
    return profile;
}

}  // namespace browser
