/*
 * Turns hexadecimal colour text into a 32-bit number: an optional 0x prefix in either case is
 * dropped, and only one to eight digits are accepted.
 */
#include "candybutton/hex_color.h"

namespace candy {

std::optional<std::uint32_t> parseHexColor(const QString& text) {
    const bool prefixed = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive);
    const QString digits = prefixed ? text.mid(2) : text;
    if (digits.isEmpty() || digits.size() > 8) return std::nullopt;
    bool ok = false;
    const uint value = digits.toUInt(&ok, 16);
    if (!ok) return std::nullopt;
    return value;
}

}  // namespace candy
