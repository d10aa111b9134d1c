#pragma once
// The message vocabulary of our forms layer. Numbers and parameter packing follow the
// classic desktop conventions so that window procedures written against them read naturally.
#include <cstdint>

namespace forms {

using HWND = std::uintptr_t;  // 0 is "no window"
using UINT = std::uint32_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

inline constexpr UINT WM_NULL = 0x0000;
inline constexpr UINT WM_SIZE = 0x0005;
inline constexpr UINT WM_SETFOCUS = 0x0007;
inline constexpr UINT WM_KILLFOCUS = 0x0008;
inline constexpr UINT WM_CLOSE = 0x0010;
inline constexpr UINT WM_SHOWWINDOW = 0x0018;
inline constexpr UINT WM_NCLBUTTONDOWN = 0x00A1;
inline constexpr UINT WM_KEYDOWN = 0x0100;
inline constexpr UINT WM_KEYUP = 0x0101;
inline constexpr UINT WM_MOUSEMOVE = 0x0200;
inline constexpr UINT WM_LBUTTONDOWN = 0x0201;
inline constexpr UINT WM_LBUTTONUP = 0x0202;
inline constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
inline constexpr UINT WM_RBUTTONDOWN = 0x0204;
inline constexpr UINT WM_RBUTTONUP = 0x0205;
inline constexpr UINT WM_RBUTTONDBLCLK = 0x0206;
inline constexpr UINT WM_MBUTTONDOWN = 0x0207;
inline constexpr UINT WM_MBUTTONUP = 0x0208;
inline constexpr UINT WM_MBUTTONDBLCLK = 0x0209;
inline constexpr UINT WM_MOUSELEAVE = 0x02A3;

// wParam key-state flags of mouse messages.
inline constexpr WPARAM MK_LBUTTON = 0x0001;
inline constexpr WPARAM MK_RBUTTON = 0x0002;
inline constexpr WPARAM MK_SHIFT = 0x0004;
inline constexpr WPARAM MK_CONTROL = 0x0008;
inline constexpr WPARAM MK_MBUTTON = 0x0010;

// Hit-test code handed with WM_NCLBUTTONDOWN: "the title bar was pressed".
inline constexpr WPARAM HTCAPTION = 2;

// Mouse coordinates travel in lParam: x in the low 16 bits, y in the high 16 bits,
// each a signed 16-bit value in the window's client pixels.
constexpr LPARAM makeMouseLParam(int x, int y) {
    const auto lo = static_cast<std::uint32_t>(static_cast<std::uint16_t>(x));
    const auto hi = static_cast<std::uint32_t>(static_cast<std::uint16_t>(y));
    return static_cast<LPARAM>(static_cast<std::int32_t>((hi << 16) | lo));
}
constexpr int mouseX(LPARAM l) { return static_cast<std::int16_t>(l & 0xFFFF); }
constexpr int mouseY(LPARAM l) { return static_cast<std::int16_t>((l >> 16) & 0xFFFF); }

// WM_SIZE carries the new client size the same way (width low, height high).
constexpr LPARAM makeSizeLParam(int w, int h) { return makeMouseLParam(w, h); }

}  // namespace forms
