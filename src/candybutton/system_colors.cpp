// The classic system colours and their current values. A reference is 0x80000000 | index;
// the values start at the usual desktop defaults and may be refreshed from the real palette.
#include <array>
#include <cstddef>

#include "candybutton/color_helpers.h"

namespace candy {
namespace {

constexpr std::size_t kSystemColorCount = 31;

struct SystemColorEntry {
    bool known;
    ColorValue value;
};

using SystemColorTable = std::array<SystemColorEntry, kSystemColorCount>;

SystemColorTable& table() {
    static SystemColorTable table = {{
        {true, rgb(200, 200, 200)},  // 0 scroll bar
        {true, rgb(0, 0, 0)},        // 1 desktop
        {true, rgb(153, 180, 209)},  // 2 active caption
        {true, rgb(191, 205, 219)},  // 3 inactive caption
        {true, rgb(240, 240, 240)},  // 4 menu
        {true, rgb(255, 255, 255)},  // 5 window
        {true, rgb(100, 100, 100)},  // 6 window frame
        {true, rgb(0, 0, 0)},        // 7 menu text
        {true, rgb(0, 0, 0)},        // 8 window text
        {true, rgb(0, 0, 0)},        // 9 caption text
        {true, rgb(180, 180, 180)},  // 10 active border
        {true, rgb(244, 247, 252)},  // 11 inactive border
        {true, rgb(171, 171, 171)},  // 12 application workspace
        {true, rgb(0, 120, 215)},    // 13 highlight
        {true, rgb(255, 255, 255)},  // 14 highlight text
        {true, rgb(240, 240, 240)},  // 15 button face
        {true, rgb(160, 160, 160)},  // 16 button shadow
        {true, rgb(109, 109, 109)},  // 17 grey text
        {true, rgb(0, 0, 0)},        // 18 button text
        {true, rgb(0, 0, 0)},        // 19 inactive caption text
        {true, rgb(255, 255, 255)},  // 20 button highlight
        {true, rgb(105, 105, 105)},  // 21 3-D dark shadow
        {true, rgb(227, 227, 227)},  // 22 3-D light
        {true, rgb(0, 0, 0)},        // 23 tooltip text
        {true, rgb(255, 255, 225)},  // 24 tooltip background
        {false, 0},                  // 25 not assigned
        {true, rgb(0, 102, 204)},    // 26 hot-tracked item
        {true, rgb(185, 209, 234)},  // 27 active caption gradient
        {true, rgb(215, 228, 242)},  // 28 inactive caption gradient
        {true, rgb(51, 153, 255)},   // 29 menu highlight
        {true, rgb(240, 240, 240)},  // 30 menu bar
    }};
    return table;
}

}  // namespace

ColorValue translateColor(ColorValue color) {
    if (!isSystemColor(color)) return color;
    // Only references of the form 0x80000000 | index name a system colour.
    if ((color & 0xFF000000u) != 0x80000000u) return 0;
    const ColorValue index = color & 0x00FFFFFFu;
    if (index >= kSystemColorCount) return 0;
    const SystemColorEntry& entry = table()[index];
    return entry.known ? entry.value : 0;
}

void setSystemColor(int index, ColorValue rgb) {
    if (index < 0 || static_cast<std::size_t>(index) >= kSystemColorCount) return;
    table()[static_cast<std::size_t>(index)] = {true, rgb & 0x00FFFFFFu};
}

}  // namespace candy
