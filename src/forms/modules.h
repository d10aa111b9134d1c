#pragma once
// The platform's libraries as the application sees them: which modules are loaded and which
// functions they export. Our forms layer offers the mouse-leave tracking request under the
// classic names ("User32" TrackMouseEvent, "Comctl32" _TrackMouseEvent); code that probes for
// it asks here. Tests can hide an export or a module to exercise the fallbacks.
#include <cstdint>
#include <string_view>

namespace forms {

using ModuleHandle = std::uintptr_t;  // 0: none

// Handle of an already loaded module (names without regard to case), else 0. Never loads.
ModuleHandle getModuleHandle(std::string_view module);
// Loads a known module (reference counted) and returns its handle; 0 for an unknown one.
ModuleHandle loadLibrary(std::string_view module);
// Drops one reference taken by loadLibrary; the module unloads when none remain.
bool freeLibrary(ModuleHandle module);
// Whether the loaded module exports the function.
bool getProcAddress(ModuleHandle module, std::string_view function);

// Test hooks: hide or show one export; make a module start unloaded or loaded. Reset()
// returns to the real table.
namespace testing {
void setExportAvailable(std::string_view module, std::string_view function, bool available);
void setModuleLoaded(std::string_view module, bool loaded);
int loadCount(std::string_view module);
void reset();
}  // namespace testing

}  // namespace forms
