#pragma once
// The browser's one profile: kept in the user's data folder, so cookies, logins and the cache
// survive a restart.
#include <QWebEngineProfile>

namespace browser {

// The profile shared by every page of the browser window; created on first use and kept until
// the application object is destroyed. Downloads of its pages ask where to save.
QWebEngineProfile* sharedProfile();

// Registers an object that owns pages of the shared profile (a view). If it is still alive when
// the application object is destroyed, it is deleted before the profile: a profile must outlive
// its pages, or WebEngine shuts down with pages it no longer knows.
void ownsProfilePages(QObject* owner);

}  // namespace browser
