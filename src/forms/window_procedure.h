#pragma once
// A window procedure: a function plus the context it was installed with. Keeping a context
// pointer lets several hooks be chained on one window, each knowing its own record.
#include "forms/message_types.h"

namespace forms {

struct WndProc {
    using Fn = LRESULT (*)(void* context, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    Fn fn = nullptr;
    void* context = nullptr;

    explicit operator bool() const { return fn != nullptr; }
    friend bool operator==(const WndProc&, const WndProc&) = default;
};

// Calls the given procedure; a null procedure returns 0.
inline LRESULT callWindowProc(WndProc proc, HWND window, UINT message, WPARAM wParam,
                              LPARAM lParam) {
    return proc.fn ? proc.fn(proc.context, window, message, wParam, lParam) : 0;
}

}  // namespace forms
