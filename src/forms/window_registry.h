#pragma once
// Window handles and their replaceable window procedures. Plain C++: a test can register a
// window of its own (a WindowTarget) and drive it with messages without any real window.
#include <cstdint>

#include "forms/window_procedure.h"

namespace forms {

// What a registered window does with a message that reaches the end of its procedure chain.
class WindowTarget {
  public:
    virtual ~WindowTarget() = default;
    virtual LRESULT defaultProc(UINT message, WPARAM wParam, LPARAM lParam) = 0;
};

using ProcessId = std::uint64_t;
ProcessId currentProcessId();

// Registers a window; its procedure starts as the default procedure, which hands every
// message to target->defaultProc (the default procedure's context is the target). `owner` names the
// owning process (tests may pretend that a window belongs to another process).
HWND registerWindow(WindowTarget* target, ProcessId owner = currentProcessId());
// Forgets the window: the handle stops being a window, messages to it are dropped. The
// listeners added with addWindowGoneListener hear of it afterwards, so that what they keep for
// the window does not outlive it.
void unregisterWindow(HWND window);

using WindowGoneListener = void (*)(HWND window);
// Adds a listener once; adding the same one again changes nothing.
void addWindowGoneListener(WindowGoneListener listener);

bool isWindow(HWND window);
// The process that owns the window; 0 for a handle that is not a window.
ProcessId getWindowProcessId(HWND window);

WndProc getWindowProc(HWND window);
// Installs a new procedure and returns the previous one; returns a null procedure (and
// changes nothing) when the handle is not a window or the new procedure is null.
WndProc setWindowProc(HWND window, WndProc procedure);

// Delivers a message through the window's current procedure, synchronously.
// Returns 0 for a handle that is not a window.
LRESULT sendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace forms
