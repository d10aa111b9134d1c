// Colours written in hexadecimal: the accepted forms and what is turned away.
#include "candybutton/hex_color.h"

#include <gtest/gtest.h>

#include <optional>

namespace candy {
namespace {

TEST(ParseHexColor, AcceptsOneToEightDigitsWithOrWithoutThePrefix) {
    const struct {
        const char* text;
        std::optional<std::uint32_t> value;
    } cases[] = {
        {"0x0000A000", 0x0000A000u},
        {"0X00ff00ff", 0x00FF00FFu},
        {"00E99950", 0x00E99950u},
        {"f", 0xFu},
        {"0x1", 0x1u},
        {"FFFFFFFF", 0xFFFFFFFFu},  // all 32 bits, the system-colour bit included
        {"0x80000012", 0x80000012u},
        {"", std::nullopt},
        {"0x", std::nullopt},
        {"123456789", std::nullopt},  // nine digits
        {"0x123456789", std::nullopt},
        {"0xG0", std::nullopt},
        {"#00FF00", std::nullopt},
        {"-1", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseHexColor(QString::fromLatin1(c.text)), c.value) << c.text;
    }
}

}  // namespace
}  // namespace candy
