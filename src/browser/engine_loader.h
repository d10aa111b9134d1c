#pragma once
// Loads the module that holds browserView and Qt WebEngine.
#include "browser/browser_view.h"

namespace browser {

// The module's factory, loading the module on the first call; nullptr (with a warning in the
// log) if it cannot be loaded.
CreateBrowserViewFunction browserViewFactory();

}  // namespace browser
