#pragma once
// Mouse-leave tracking helpers of the button: finding out whether a library offers the
// tracking function, and asking it for one WM_MOUSELEAVE.
#include <cstdint>
#include <string_view>

#include "forms/message_types.h"

namespace subclass {

// dwFlags of a tracking request: notify once when the pointer leaves the window.
inline constexpr std::uint32_t TME_LEAVE = 2;

// The tracking request handed to the tracking function (four fields, in this order).
struct TrackMouseEventRequest {
    std::uint32_t cbSize = 16;
    std::uint32_t dwFlags = 0;
    forms::HWND hwndTrack = 0;
    std::uint32_t dwHoverTime = 0;
};

// Whether `module` exports `function`. A module that is not loaded yet is loaded for the
// question and freed again; a loaded one stays as it is.
bool isExportAvailable(std::string_view function, std::string_view module);

// Asks for one WM_MOUSELEAVE for `window`, through TrackMouseEvent of "User32" when
// `trackInUser32` is true, else through _TrackMouseEvent of "Comctl32". The outcome is ignored:
// when the request fails no notice follows.
void requestLeaveNotice(forms::HWND window, bool trackInUser32);

// The two tracking functions, as the libraries offer them. True when the request was accepted.
bool user32TrackMouseEvent(const TrackMouseEventRequest& request);
bool comctl32TrackMouseEvent(const TrackMouseEventRequest& request);

}  // namespace subclass
