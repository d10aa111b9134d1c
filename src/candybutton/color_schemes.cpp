/*
 * Looks up the four preset face colours of a colour scheme: the scheme's stored number becomes a
 * row of a six-row table, and numbers outside Blue to Olive give no preset.
 */
#include "candybutton/color_schemes.h"

#include <array>

namespace candy {
namespace {

// Rows in scheme order, 1 (Blue) to 6 (Olive).
constexpr std::array<SchemeColors, 6> kPresets = {{
    {0x00D06720u, 0x00E99950u, 0x00A06710u, 0x00FFEDB0u},  // Blue
    {0x00D09060u, 0x00E06000u, 0x00A98050u, 0x00FFFAFAu},  // Steel
    {0x00800000u, 0x00A00000u, 0x00F00000u, 0x00FF0000u},  // Navy
    {0x00000080u, 0x000000A0u, 0x000000F0u, 0x000000FFu},  // Red
    {0x00008000u, 0x0000A000u, 0x0000C000u, 0x0000FF00u},  // Green
    {0x00008080u, 0x0000A0A0u, 0x0000C0C0u, 0x0000FFFFu},  // Olive
}};

}  // namespace

std::optional<SchemeColors> schemeColorsFor(ColorScheme scheme) {
    const std::int32_t number = storedNumber(scheme);
    const std::int32_t first = storedNumber(ColorScheme::Blue);
    // Subtracting Blue's number makes Blue row 0 and Olive row 5, which holds only while the
    // schemes from Blue to Olive are numbered consecutively in table order.
    if (number < first || number > storedNumber(ColorScheme::Olive)) return std::nullopt;
    return kPresets[static_cast<std::size_t>(number - first)];
}

}  // namespace candy
