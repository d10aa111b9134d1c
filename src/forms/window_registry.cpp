/*
 * Keeps every registered window in one process-wide map from handle to its target, owner and
 * current procedure. registerWindow hands out a new handle whose procedure is defaultProcedure
 * with the target as context, so sendMessage ends at the target's defaultProc until setWindowProc
 * installs another; a hook that keeps the returned previous WndProc can pass messages on through
 * callWindowProc. unregisterWindow drops the entry and then calls each gone listener. All state
 * lives in function-local statics, with no locking.
 */
#include "forms/window_registry.h"

#include <unistd.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace forms {
namespace {

struct WindowEntry {
    WindowTarget* target = nullptr;
    ProcessId owner = 0;
    WndProc procedure;
};

struct Registry {
    std::unordered_map<HWND, WindowEntry> windows;
    // The counter only grows: the first handle is 0x10000, the next 0x10004, then 0x10008.
    HWND nextHandle = 0x10000;
    std::vector<WindowGoneListener> goneListeners;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

// The context is the WindowTarget that registerWindow paired with this procedure.
LRESULT defaultProcedure(void* context, HWND, UINT message, WPARAM wParam, LPARAM lParam) {
    return static_cast<WindowTarget*>(context)->defaultProc(message, wParam, lParam);
}

WindowEntry* find(HWND window) {
    auto& windows = registry().windows;
    const auto it = windows.find(window);
    return it == windows.end() ? nullptr : &it->second;
}

}  // namespace

ProcessId currentProcessId() { return static_cast<ProcessId>(::getpid()); }

HWND registerWindow(WindowTarget* target, ProcessId owner) {
    auto& reg = registry();
    // Handles are never reused, so a stale handle can never reach a newer window.
    const HWND handle = reg.nextHandle;
    reg.nextHandle += 4;
    reg.windows.emplace(handle, WindowEntry{target, owner, WndProc{&defaultProcedure, target}});
    return handle;
}

void unregisterWindow(HWND window) {
    // An unknown or already removed handle returns here without calling listeners, so each
    // window's listeners run at most once.
    if (registry().windows.erase(window) == 0) return;
    // A copy: a listener may add another one.
    const std::vector<WindowGoneListener> listeners = registry().goneListeners;
    // A listener added during this loop is not called for this window, since the copy was taken
    // first.
    for (const WindowGoneListener listener : listeners) listener(window);
}

void addWindowGoneListener(WindowGoneListener listener) {
    auto& listeners = registry().goneListeners;
    // Duplicates are found by comparing function pointers.
    if (std::find(listeners.begin(), listeners.end(), listener) == listeners.end()) {
        listeners.push_back(listener);
    }
}

bool isWindow(HWND window) { return find(window) != nullptr; }

ProcessId getWindowProcessId(HWND window) {
    const WindowEntry* entry = find(window);
    return entry ? entry->owner : 0;
}

WndProc getWindowProc(HWND window) {
    const WindowEntry* entry = find(window);
    return entry ? entry->procedure : WndProc{};
}

WndProc setWindowProc(HWND window, WndProc procedure) {
    WindowEntry* entry = find(window);
    // Refusing a null procedure means every registered window keeps a callable procedure, from
    // registerWindow on.
    if (!entry || !procedure) return {};
    const WndProc previous = entry->procedure;
    entry->procedure = procedure;
    return previous;
}

LRESULT sendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const WindowEntry* entry = find(window);
    // An unknown handle answers 0, the same as a null procedure would.
    if (!entry) return 0;
    // Copy the procedure first: the call may replace it or unregister the window.
    const WndProc procedure = entry->procedure;
    return callWindowProc(procedure, window, message, wParam, lParam);
}

}  // namespace forms
