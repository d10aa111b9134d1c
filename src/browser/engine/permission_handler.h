#pragma once
// Requests of a page for notifications, camera, microphone, location and the like: refused
// unless the user agrees. The answer is remembered per site and feature (PermissionStore), so a
// site is asked once.
#include <QWebEnginePage>

namespace browser {

class PermissionStore;

// Answers the page from the remembered answer, or asks the user whether `origin` may use
// `feature`, remembers the answer and answers the page.
void askForPermission(QWebEnginePage* page, const QUrl& origin, QWebEnginePage::Feature feature);

// The question shown to the user, naming the site and what it asks for.
QString permissionQuestion(const QUrl& origin, QWebEnginePage::Feature feature);

// The answers of the shared profile, in its folder; read on first use.
PermissionStore& sitePermissions();

}  // namespace browser
