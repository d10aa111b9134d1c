// Stored properties of the candy button: new instances, writing, reading back, defaults,
// wrong types, and the start of mouse-leave tracking when read at run time.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "candybutton/candy_button.h"
#include "candybutton/recording_button_host.h"
#include "forms/modules.h"
#include "forms/window_registry.h"

namespace candy {
namespace {

using testing::RecordingButtonHost;
using Log = std::vector<std::string>;

// The fourteen property values of a button, for comparing two buttons.
struct Snapshot {
    FontDesc font;
    QString caption;
    ColorValue foreColor;
    PicturePtr picture;
    std::int32_t alignment, style;
    bool checked;
    ColorValue hover, up, down, bright;
    std::int32_t brightness;
    bool displayHand;
    std::int32_t scheme;
    // Defaulted equality compares the fields one by one, each with its own operator==, so the
    // picture field is compared with PicturePtr's comparison.
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

// Reads all fourteen getters. The three enum properties go through storedNumber, so a value
// outside the named enumerators still compares as its plain integer.
Snapshot take(const CandyButton& b) {
    return {b.font(),
            b.caption(),
            b.foreColor(),
            b.picture(),
            storedNumber(b.pictureAlignment()),
            storedNumber(b.style()),
            b.isChecked(),
            b.colorButtonHover(),
            b.colorButtonUp(),
            b.colorButtonDown(),
            b.colorBright(),
            b.borderBrightness(),
            b.displayHand(),
            storedNumber(b.colorScheme())};
}

class CandyButtonPersistenceTest : public ::testing::Test {
  protected:
    // Resets the shared forms test state after each test, so window procedures, export
    // availability and load counts set by one test don't carry into the next.
    void TearDown() override { forms::testing::reset(); }

    // One recording host per test. Its log collects calls as strings such as "notify:Caption",
    // "paint:0" or "pointer:1", and clear() empties it so that only the calls under test are
    // checked.
    RecordingButtonHost m_host;
};

TEST_F(CandyButtonPersistenceTest, InitPropertiesAtDesignTimeStoresDefaultColorsAndName) {
    // Both modes run on the same host, so the log is cleared each pass before a new button is
    // built.
    for (const bool userMode : {false, true}) {
        SCOPED_TRACE(userMode ? "run time" : "design time");
        m_host.settings.userMode = userMode;
        m_host.clear();
        CandyButton button(m_host);
        button.initProperties();
        // In run mode the four colours stay 0. At design time up and down both get 0x00E99950,
        // while hover and bright get their own values.
        const ColorValue expectUp = userMode ? 0 : 0x00E99950u;
        EXPECT_EQ(button.colorButtonUp(), expectUp);
        EXPECT_EQ(button.colorButtonDown(), expectUp);
        EXPECT_EQ(button.colorButtonHover(), userMode ? 0 : 0x00FFC090u);
        EXPECT_EQ(button.colorBright(), userMode ? 0 : 0x00FFEDB0u);
        EXPECT_EQ(button.caption(), QStringLiteral("CandyButton1"));
        EXPECT_EQ(storedNumber(button.colorScheme()), 0);
        EXPECT_EQ(storedNumber(button.style()), 0);
        // initProperties does not turn on leave tracking in either mode.
        EXPECT_FALSE(button.trackLeave());
        EXPECT_EQ(m_host.log, Log{});  // stored directly: no notification, no paint
    }
}

TEST_F(CandyButtonPersistenceTest, WriteThenReadGivesTheSameProperties) {
    auto picture =
        std::make_shared<Picture>(Picture{QImage(8, 8, QImage::Format_RGB32), {212, 212}});
    m_host.settings.userMode = false;
    CandyButton source(m_host);
    // The source is initialised once, and each configuration is applied on top of the one before,
    // so the third case starts from the second case's font, picture alignment, brightness and hand
    // setting.
    source.initProperties();
    const std::vector<std::function<void(CandyButton&)>> configurations = {
        [](CandyButton&) {},  // a freshly placed button
        [&](CandyButton& b) {
            b.setFont({QStringLiteral("Arial"), 10.5, 700, 0, true, true, false});
            b.setCaption(QStringLiteral("QQ音乐"));
            b.setForeColor(0x80000012u);  // a system colour survives the integer store
            b.setPicture(picture);
            b.setPictureAlignment(PictureAlignment::Right);
            b.setStyle(ButtonStyle::Candy3);
            b.setChecked(true);
            b.setColorScheme(ColorScheme::Green);
            b.setBorderBrightness(-55);
            b.setDisplayHand(true);
        },
        [](CandyButton& b) {
            b.setColorScheme(ColorScheme::Olive);
            b.setColorBright(0xFFFFFFFFu);
            b.setChecked(false);
            b.setStyle(ButtonStyle::Raised);
            b.setCaption(QString());
            b.setPicture(nullptr);
        },
    };
    for (std::size_t i = 0; i < configurations.size(); ++i) {
        SCOPED_TRACE(i);
        configurations[i](source);
        // A fresh bag and a fresh target for each case, so no value from an earlier round trip can
        // make the comparison pass.
        MemoryPropertyBag bag;
        source.writeProperties(bag);
        CandyButton target(m_host);
        target.readProperties(bag);
        // Equality of the whole Snapshot, picture included, is the round-trip check.
        EXPECT_EQ(take(target), take(source));
    }
}

TEST_F(CandyButtonPersistenceTest, ValuesEqualToTheirWriteDefaultAreLeftOut) {
    CandyButton button(m_host);
    // Caption and font are set to their write defaults, the literal CandyButton and the host's
    // ambient font, so their keys must be absent from the bag.
    button.setCaption(QStringLiteral("CandyButton"));
    button.setFont(m_host.settings.ambientFont);
    MemoryPropertyBag bag;
    button.writeProperties(bag);
    for (const char* key :
         {"Font", "Caption", "ForeColor", "Picture", "PictureAlignment", "Style"}) {
        EXPECT_FALSE(bag.contains(QString::fromLatin1(key))) << key;
    }
    // These eight keys are written even when they hold what a button that was never initialised
    // starts with, for example Checked as false and ColorButtonUp as 0.
    for (const char* key : {"Checked", "ColorButtonHover", "ColorButtonUp", "ColorButtonDown",
                            "BorderBrightness", "ColorBright", "DisplayHand", "ColorScheme"}) {
        EXPECT_TRUE(bag.contains(QString::fromLatin1(key))) << key;
    }
    // read gets an empty default, so the returned value is the one actually stored in the bag.
    EXPECT_EQ(bag.read(QStringLiteral("Checked"), {}), PropertyValue(false));
    EXPECT_EQ(bag.read(QStringLiteral("ColorButtonUp"), {}), PropertyValue(std::int32_t{0}));
}

TEST_F(CandyButtonPersistenceTest, MissingKeysReadAsTheirReadDefaults) {
    CandyButton button(m_host);
    button.setChecked(true);  // "Checked" defaults to the current value
    // Clearing the log after the setter leaves only the calls made by the read.
    m_host.clear();
    MemoryPropertyBag empty;
    button.readProperties(empty);

    // The font falls back to the host's ambient font rather than to a fixed description.
    EXPECT_EQ(button.font(), m_host.settings.ambientFont);
    EXPECT_EQ(button.caption(), QStringLiteral("CandyButton"));
    EXPECT_EQ(button.foreColor(), 0u);
    EXPECT_EQ(button.picture(), nullptr);
    EXPECT_EQ(storedNumber(button.pictureAlignment()), 0);
    EXPECT_EQ(storedNumber(button.style()), 0);
    EXPECT_TRUE(button.isChecked());
    EXPECT_EQ(button.colorButtonHover(), 0x00FFC090u);
    // The read defaults for the colours equal the values that design-time initProperties stores,
    // although this button was never initialised.
    EXPECT_EQ(button.colorButtonUp(), 0x00E99950u);
    EXPECT_EQ(button.colorButtonDown(), 0x00E99950u);
    EXPECT_EQ(button.colorBright(), 0x00FFEDB0u);
    EXPECT_EQ(button.borderBrightness(), 0);
    EXPECT_FALSE(button.displayHand());
    EXPECT_EQ(storedNumber(button.colorScheme()), 0);
    // No notification and no paint; only the pointer is set.
    EXPECT_EQ(m_host.log, Log{"pointer:1"});
}

TEST_F(CandyButtonPersistenceTest, ReadStoresValuesWithoutRunningTheSetters) {
    // As the launcher stores them: lower-case keys, scheme 5 with colours of another scheme,
    // a brightness outside the setter's range.
    MemoryPropertyBag bag;
    // Keys are matched without regard to case: lower-case and upper-case keys here are all found.
    bag.write(QStringLiteral("colorscheme"), std::int32_t{5}, {});
    bag.write(QStringLiteral("colorbuttonup"), std::int32_t{0x00123456}, {});
    bag.write(QStringLiteral("borderbrightness"), std::int32_t{250}, {});
    bag.write(QStringLiteral("STYLE"), std::int32_t{2}, {});
    bag.write(QStringLiteral("caption"), QStringLiteral("163邮箱"), {});
    bag.write(QStringLiteral("displayhand"), true, {});
    CandyButton button(m_host);
    m_host.clear();
    button.readProperties(bag);
    EXPECT_EQ(storedNumber(button.colorScheme()), 5);
    EXPECT_EQ(button.colorButtonUp(), 0x00123456u);
    // Hover is not in the bag, so it takes its read default. The scheme 5 stored with it applied
    // no preset over the colours.
    EXPECT_EQ(button.colorButtonHover(), 0x00FFC090u);
    // 250 is kept as given, while setBorderBrightness would have clamped it to 100.
    EXPECT_EQ(button.borderBrightness(), 250);
    EXPECT_EQ(storedNumber(button.style()), 2);
    // Style 2 is stored without a reshape, so the corner radius keeps its initial 0.
    EXPECT_EQ(button.cornerRadius(), 0);  // no reshape
    EXPECT_EQ(button.caption(), QStringLiteral("163邮箱"));
    // With DisplayHand true the only logged call is pointer 99, where a missing key gives pointer
    // 1.
    EXPECT_EQ(m_host.log, Log{"pointer:99"});
}

// Properties read again at run time (a reloaded design) keep the interception that the first
// read started, without an "already subclassed" box.
TEST_F(CandyButtonPersistenceTest, SecondReadAtRunTimeReportsNothing) {
    MemoryPropertyBag bag;
    bag.write(QStringLiteral("Style"), std::int32_t{2}, {});
    CandyButton button(m_host);
    // With the host's default settings this first read turns leave tracking on and replaces the
    // window procedure.
    button.readProperties(bag);
    ASSERT_TRUE(button.trackLeave());
    // The installed procedure is remembered so the second read can be shown to install nothing
    // new.
    const forms::WndProc hooked = forms::getWindowProc(m_host.windowHandle());
    m_host.clear();

    bag.write(QStringLiteral("Style"), std::int32_t{3}, {});
    button.readProperties(bag);

    EXPECT_EQ(storedNumber(button.style()), 3);
    EXPECT_TRUE(button.trackLeave());
    // entries returns the log lines that start with the given prefix, so an empty result means no
    // message box was shown.
    EXPECT_EQ(m_host.entries("messagebox:"), std::vector<std::string>{});
    EXPECT_EQ(forms::getWindowProc(m_host.windowHandle()), hooked);
}

TEST_F(CandyButtonPersistenceTest, ValueOfTheWrongTypeNamesItsKeyAndStoresNothing) {
    const struct {
        const char* key;
        PropertyValue value;
    } cases[] = {
        {"Font", std::int32_t{9}},
        {"Caption", std::int32_t{5}},
        {"ForeColor", QStringLiteral("red")},
        {"Picture", QStringLiteral("pic.bmp")},
        {"PictureAlignment", true},
        {"Style", QStringLiteral("2")},
        {"Checked", std::int32_t{1}},
        {"ColorButtonHover", FontDesc{}},
        {"ColorButtonUp", QStringLiteral("&H00E99950&")},
        {"ColorButtonDown", false},
        {"BorderBrightness", QStringLiteral("10")},
        {"ColorBright", PicturePtr{}},
        {"DisplayHand", QStringLiteral("True")},
        {"ColorScheme", QStringLiteral("5")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        MemoryPropertyBag bag;
        bag.write(QStringLiteral("Caption"), QStringLiteral("stored"), {});
        bag.write(QStringLiteral("Style"), std::int32_t{3}, {});
        // The bad value goes under the lower-case key, next to a valid Caption and Style, so a
        // read that kept some values before failing would show up in the snapshot.
        bag.write(QString::fromLatin1(c.key).toLower(), c.value, {});
        CandyButton button(m_host);
        button.initProperties();
        // Taken before the read. Equality afterwards means not even the valid Caption or Style
        // from the same bag was applied.
        const Snapshot before = take(button);
        m_host.clear();
        try {
            button.readProperties(bag);
            // Reaching this line means the read accepted a value of the wrong type.
            ADD_FAILURE() << "no PropertyTypeError";
        } catch (const PropertyTypeError& e) {
            // The error names the key as spelled in the table, not the lower-case form found in
            // the bag.
            EXPECT_EQ(e.key(), c.key);
        }
        EXPECT_EQ(take(button), before);
        // Not even the pointer change that a successful read logs.
        EXPECT_EQ(m_host.log, Log{});
    }
}

TEST_F(CandyButtonPersistenceTest, AmbientNotificationSetsCaptionToInstanceName) {
    CandyButton button(m_host);
    button.setCaption(QStringLiteral("old"));
    m_host.settings.extenderName = QStringLiteral("CandyButton7");
    m_host.clear();
    // The ambient that changed here is BackColor, yet the caption still becomes the extender name.
    button.onAmbientChanged(QStringLiteral("BackColor"));
    EXPECT_EQ(button.caption(), QStringLiteral("CandyButton7"));
    // Same sequence as setCaption: the Caption notification, then a normal-state paint.
    EXPECT_EQ(m_host.log, (Log{"notify:Caption", "paint:0"}));
}

TEST_F(CandyButtonPersistenceTest, RunTimeReadProbesTrackingAndInterceptsOwnWindow) {
    const struct {
        const char* name;
        bool userMode, user32, comctl32;
        bool trackLeave, inUser32;
    } cases[] = {
        {"user32 has it", true, true, true, true, true},
        {"only comctl32", true, false, true, true, false},
        {"neither", true, false, false, false, false},
        {"design time", false, true, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset for each case, because export availability and load counts are shared across
        // hosts.
        forms::testing::reset();
        forms::testing::setExportAvailable("User32", "TrackMouseEvent", c.user32);
        forms::testing::setExportAvailable("Comctl32", "_TrackMouseEvent", c.comctl32);
        RecordingButtonHost runHost;
        runHost.settings.userMode = c.userMode;
        const forms::HWND window = runHost.window;
        const forms::WndProc original = forms::getWindowProc(window);
        // Load count taken before the button exists, to compare with after the probe.
        const int comctlLoads = forms::testing::loadCount("Comctl32");
        {
            // The inner scope ends the button's life before the checks that follow it.
            CandyButton button(runHost);
            MemoryPropertyBag bag;
            button.readProperties(bag);
            EXPECT_EQ(button.trackLeave(), c.trackLeave);
            EXPECT_EQ(button.trackInUser32(), c.inUser32);
            // The probe frees a library it had to load.
            EXPECT_EQ(forms::testing::loadCount("Comctl32"), comctlLoads);
            // The window procedure is replaced exactly when leave tracking is on.
            EXPECT_EQ(forms::getWindowProc(window) != original, c.trackLeave);

            runHost.clear();
            // A mouse move on the window reaches the button, and sets hovering, only through the
            // installed procedure.
            forms::sendMessage(window, forms::WM_MOUSEMOVE, 0, forms::makeMouseLParam(10, 10));
            EXPECT_EQ(button.isHovering(), c.trackLeave);
            EXPECT_EQ(runHost.entries("messagebox:"), Log{});
        }
        // Terminate released the interception: the next message no longer reaches the
        // destroyed button, and the previous procedure is back in place after it.
        forms::sendMessage(window, forms::WM_MOUSEMOVE, 0, forms::makeMouseLParam(20, 20));
        // Checked after a message has passed through, so the procedure restored by terminate is
        // the one in place.
        EXPECT_EQ(forms::getWindowProc(window), original);
        EXPECT_EQ(runHost.entries("messagebox:"), Log{});
    }
}

}  // namespace
}  // namespace candy
