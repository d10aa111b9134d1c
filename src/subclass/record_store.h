#pragma once
// Where interception records live. A record is held here from the moment its hook is installed
// until the hook releases itself; owners only keep weak references, so a released record can
// never be reached again, and "released" is simply "no longer held here".
//
// The store itself is never destroyed: a record whose window went away before its hook was
// released stays reachable (and is not reported as a leak), and a hook that is still in a
// procedure chain while the process shuts down keeps a valid record whatever the order in which
// other static objects are torn down.
#include <cstddef>
#include <memory>

#include "subclass/window_record.h"

namespace subclass {

// A fresh record with empty tables. Throws std::bad_alloc when memory is exhausted.
std::shared_ptr<WindowRecord> NewRecord();

// Holds the record while its hook is installed.
void KeepInstalled(std::shared_ptr<WindowRecord> record);

// Lets go of the record; it is freed once no caller holds it any more.
void DiscardInstalled(const WindowRecord* record);

namespace testing {
// While set, NewRecord fails as if memory were exhausted.
void FailRecordAllocations(bool fail);
// Records held for installed hooks, of every service.
std::size_t InstalledRecordCount();
}  // namespace testing

}  // namespace subclass
