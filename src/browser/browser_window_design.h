#pragma once
// The browser window's design data.
#include "forms/form.h"

namespace browser {

// Caption "Qelvan for IE", ordinary resizable window with a taskbar button, client area
// 4680 × 3090 twips with its top-left corner at (3030, 2220) on the screen, the shared icon and
// the button-face colour.
forms::FormDesign browserWindowDesign();

// browserView's place and size at creation, in twips.
inline constexpr int kWebBrowserLeft = 0;
inline constexpr int kWebBrowserTop = 0;
inline constexpr int kWebBrowserWidth = 135;
inline constexpr int kWebBrowserHeight = 135;

}  // namespace browser
