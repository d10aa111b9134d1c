#pragma once
// The browser's one profile: kept in the user's data folder, so cookies, logins and the cache
// survive a restart.
#include <QWebEngineProfile>

namespace browser {

// The profile shared by every page of the browser window; created on first use and kept until
// the application ends. Downloads of its pages ask where to save.
QWebEngineProfile* SharedProfile();

}  // namespace browser
