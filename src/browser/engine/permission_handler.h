#pragma once
// Requests of a page for notifications, camera, microphone, location and the like: refused
// unless the user agrees.
#include <QWebEnginePage>

namespace browser {

// Asks the user whether `origin` may use `feature` and answers the page.
void askForPermission(QWebEnginePage* page, const QUrl& origin, QWebEnginePage::Feature feature);

// The question shown to the user, naming the site and what it asks for.
QString permissionQuestion(const QUrl& origin, QWebEnginePage::Feature feature);

}  // namespace browser
