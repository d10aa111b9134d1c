#pragma once
// Mouse-leave tracking: a window asks for one WM_MOUSELEAVE, sent when the pointer leaves the
// window's visible region (its window region, when it has one). One request, one notice.
#include "forms/message_types.h"

namespace forms {

// Requests one WM_MOUSELEAVE for the window. Returns false for a handle that is not a window.
// When the pointer is not over the window at the time of the request, the notice follows at
// once (posted to the event loop).
bool trackMouseLeave(HWND window);
// Whether a request of the window is still waiting for the pointer to leave.
bool leaveRequestPending(HWND window);
// Called by the window system glue when the pointer left the window: if a request is pending
// it is consumed and WM_MOUSELEAVE is sent through the window's procedure.
void notifyPointerLeft(HWND window);

}  // namespace forms
