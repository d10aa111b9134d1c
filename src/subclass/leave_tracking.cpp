#include "subclass/leave_tracking.h"

#include "forms/leave_tracking.h"
#include "forms/modules.h"

namespace subclass {
namespace {

bool trackLeave(const TrackMouseEventRequest& request) {
    return (request.dwFlags & TME_LEAVE) != 0 && forms::trackMouseLeave(request.hwndTrack);
}

}  // namespace

bool isExportAvailable(std::string_view function, std::string_view module) {
    if (const forms::ModuleHandle loaded = forms::getModuleHandle(module)) {
        return forms::getProcAddress(loaded, function);
    }
    const forms::ModuleHandle handle = forms::loadLibrary(module);
    if (!handle) return false;
    const bool found = forms::getProcAddress(handle, function);
    forms::freeLibrary(handle);  // loaded only for the question
    return found;
}

void requestLeaveNotice(forms::HWND window, bool trackInUser32) {
    TrackMouseEventRequest request;
    request.cbSize = 16;
    request.dwFlags = TME_LEAVE;
    request.hwndTrack = window;
    request.dwHoverTime = 0;
    if (trackInUser32) {
        user32TrackMouseEvent(request);
    } else {
        comctl32TrackMouseEvent(request);
    }
}

bool user32TrackMouseEvent(const TrackMouseEventRequest& request) { return trackLeave(request); }

bool comctl32TrackMouseEvent(const TrackMouseEventRequest& request) { return trackLeave(request); }

}  // namespace subclass
