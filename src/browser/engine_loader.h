#pragma once
// Loads the module that holds WebBrowser1 and Qt WebEngine.
#include "browser/web_browser.h"

namespace browser {

// The module's factory, loading the module on the first call; nullptr (with a warning in the
// log) if it cannot be loaded.
CreateWebBrowserFunction WebBrowserFactory();

}  // namespace browser
