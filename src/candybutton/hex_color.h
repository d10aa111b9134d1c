#pragma once
// Colours written as hexadecimal text, such as "0x00BBGGRR" in a design or on a command line.
#include <QString>
#include <cstdint>
#include <optional>

namespace candy {

// The number written as 1 to 8 hexadecimal digits, with or without a leading "0x" (either
// case); nullopt for anything else.
std::optional<std::uint32_t> parseHexColor(const QString& text);

}  // namespace candy
