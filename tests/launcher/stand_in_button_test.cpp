// The stand-in button reads the candy button's stored property set.
#include "launcher/stand_in_button.h"

#include <gtest/gtest.h>

namespace launcher {
namespace {

// An empty bag leaves every key absent, so each getter reports the default that ReadProperties
// falls back to. The caption default is the text "CandyButton", and the pointer stays the arrow
// because DisplayHand defaults to false.
TEST(StandInButtonTest, MissingKeysTakeTheReadDefaults) {
    StandInButton button;
    button.ReadProperties(candy::MemoryPropertyBag());
    EXPECT_EQ(button.Caption(), QStringLiteral("CandyButton"));
    EXPECT_EQ(button.Style(), 0);
    EXPECT_EQ(button.ColorScheme(), 0);
    EXPECT_EQ(button.ColorButtonUp(), 0x00E99950u);
    EXPECT_EQ(button.ColorButtonDown(), 0x00E99950u);
    EXPECT_EQ(button.ColorButtonHover(), 0x00FFC090u);
    EXPECT_EQ(button.ColorBright(), 0x00FFEDB0u);
    EXPECT_FALSE(button.DisplayHand());
    EXPECT_EQ(button.mousePointer(), forms::PointerArrow);
}

// The keys are written as "caption" and "STYLE" yet read back as Caption and Style, so the
// expectations rely on the bag matching key names without regard to case. BorderBrightness 250
// comes back unchanged.
TEST(StandInButtonTest, StoredValuesAreTakenAsTheyAre) {
    candy::MemoryPropertyBag bag;
    const candy::PropertyValue none;
    bag.write("caption", QStringLiteral("进入"), none);
    bag.write("STYLE", std::int32_t{3}, none);
    bag.write("BorderBrightness", std::int32_t{250}, none);  // not clamped on reading
    bag.write("DisplayHand", true, none);
    bag.write("Font", candy::FontDesc{QStringLiteral("Tahoma"), 9.0, 700}, none);
    StandInButton button;
    button.ReadProperties(bag);
    EXPECT_EQ(button.Caption(), QString::fromUtf8("进入"));
    EXPECT_EQ(button.Style(), 3);
    EXPECT_EQ(button.BorderBrightness(), 250);
    // Setting DisplayHand to true shows up as PointerCustom, not as a separate hand pointer value.
    EXPECT_EQ(button.mousePointer(), forms::PointerCustom);
    EXPECT_EQ(button.Font().weight, 700);
    // The weight of 700 stored in the FontDesc must also make the widget's QFont bold.
    EXPECT_TRUE(button.font().bold());
}

// Each case pairs a valid "After" caption with one key of the wrong type. The throw must leave
// "Before" in place, so ReadProperties applies nothing until every value has passed its type
// check.
TEST(StandInButtonTest, AValueOfTheWrongTypeChangesNothing) {
    const candy::PropertyValue none;
    const struct {
        const char* key;
        candy::PropertyValue value;
    } cases[] = {
        {"Style", QStringLiteral("two")},
        {"Caption", std::int32_t{5}},
        {"Checked", std::int32_t{1}},
        {"Font", QStringLiteral("Tahoma")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        candy::MemoryPropertyBag bag;
        bag.write("Caption", QStringLiteral("Before"), none);
        StandInButton button;
        button.ReadProperties(bag);
        candy::MemoryPropertyBag bad;
        bad.write("Caption", QStringLiteral("After"), none);
        bad.write(QLatin1String(c.key), c.value, none);
        EXPECT_THROW(button.ReadProperties(bad), candy::PropertyTypeError);
        EXPECT_EQ(button.Caption(), QStringLiteral("Before"));
    }
}

}  // namespace
}  // namespace launcher
