#pragma once
// Loads the module that holds browserView and Qt WebEngine.
#include <QFunctionPointer>

#include "browser/browser_view.h"

namespace browser {

// Loads the module if it is not loaded yet; true once it is. Safe on any thread (the load itself
// may run on a worker thread), but the shared graphics context must exist first
// (ensureSharedGraphicsContext(), on the UI thread): Qt WebEngine looks for it when it is loaded.
// A module that cannot be loaded is tried once only.
bool loadEngineModule();
bool engineModuleLoaded();

// An entry point of the loaded module, or nullptr (not loaded, or the module has no such entry).
QFunctionPointer engineEntry(const char* name);

// Tells the loaded module how to draw (drawsInSoftware()), once, before its first profile or
// view. UI thread.
void chooseEngineDrawing();

// The module's factory, loading the module on the first call (on the calling thread, the UI
// thread); nullptr (with a warning in the log) if it cannot be loaded.
CreateBrowserViewFunction browserViewFactory();

// How many times browserViewFactory() found the module not loaded and had to load it itself, on
// the way from a click to the window: what warming is there to bring to nothing.
int engineLoadsOnFirstUse();

}  // namespace browser
