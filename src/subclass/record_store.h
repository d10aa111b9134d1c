#pragma once
// Where interception records live. A record is held here from the moment its hook is installed
// until the hook releases itself; owners only keep weak references, so a released record can
// never be reached again, and "released" is simply "no longer held here".
//
// The records of a destroyed window are let go with the window (at once, or by the outermost
// hook call when the window goes inside a message). The store itself is never destroyed: a
// hook that is still in a procedure chain while the process shuts down keeps a valid record
// whatever the order in which other static objects are torn down.
#include <cstddef>
#include <memory>

#include "subclass/window_record.h"

namespace subclass {

// A fresh record with empty tables. Throws std::bad_alloc when memory is exhausted.
std::shared_ptr<WindowRecord> newRecord();

// Holds the record while its hook is installed.
void keepInstalled(std::shared_ptr<WindowRecord> record);

// Lets go of the record; it is freed once no caller holds it any more.
void discardInstalled(const WindowRecord* record);

// Frees every record of a destroyed window, unless a hook call on it is still in progress.
void discardGoneWindow(HWND window);

// How many records are held (for tests of their release).
std::size_t installedRecordCount();

namespace testing {
// While set, newRecord fails as if memory were exhausted.
void failRecordAllocations(bool fail);
// Records held for installed hooks, of every service.
std::size_t installedRecordCount();
}  // namespace testing

}  // namespace subclass
