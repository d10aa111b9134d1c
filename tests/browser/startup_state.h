#pragma once
// What the test program saw before any test ran.
namespace browser_test {

// Whether Qt WebEngine's library was already in the process when the application object had
// been created (it must not be: the browser window loads it on first show).
extern bool gWebEngineLoadedAtStart;

// Whether a library whose file name contains `name` is mapped into this process.
bool libraryLoaded(const char* name);

}  // namespace browser_test
