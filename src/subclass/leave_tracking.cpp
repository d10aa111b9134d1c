#include "subclass/leave_tracking.h"

#include "forms/leave_tracking.h"
#include "forms/modules.h"

namespace subclass {
namespace {

bool TrackLeave(const TrackMouseEventRequest& request) {
    return (request.dwFlags & TME_LEAVE) != 0 && forms::TrackMouseLeave(request.hwndTrack);
}

}  // namespace

bool IsExportAvailable(std::string_view function, std::string_view module) {
    if (const forms::ModuleHandle loaded = forms::GetModuleHandle(module)) {
        return forms::GetProcAddress(loaded, function);
    }
    const forms::ModuleHandle handle = forms::LoadLibrary(module);
    if (!handle) return false;
    const bool found = forms::GetProcAddress(handle, function);
    forms::FreeLibrary(handle);  // loaded only for the question
    return found;
}

void RequestLeaveNotice(forms::HWND window, bool trackInUser32) {
    TrackMouseEventRequest request;
    request.cbSize = 16;
    request.dwFlags = TME_LEAVE;
    request.hwndTrack = window;
    request.dwHoverTime = 0;
    if (trackInUser32) {
        User32TrackMouseEvent(request);
    } else {
        Comctl32TrackMouseEvent(request);
    }
}

bool User32TrackMouseEvent(const TrackMouseEventRequest& request) { return TrackLeave(request); }

bool Comctl32TrackMouseEvent(const TrackMouseEventRequest& request) { return TrackLeave(request); }

}  // namespace subclass
