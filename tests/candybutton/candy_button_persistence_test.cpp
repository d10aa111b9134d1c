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
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

Snapshot Take(const CandyButton& b) {
    return {b.Font(),
            b.Caption(),
            b.ForeColor(),
            b.Picture(),
            b.PictureAlignment(),
            b.Style(),
            b.isChecked(),
            b.ColorButtonHover(),
            b.ColorButtonUp(),
            b.ColorButtonDown(),
            b.ColorBright(),
            b.BorderBrightness(),
            b.DisplayHand(),
            b.ColorScheme()};
}

class CandyButtonPersistenceTest : public ::testing::Test {
  protected:
    void TearDown() override { forms::testing::Reset(); }

    RecordingButtonHost m_host;
};

TEST_F(CandyButtonPersistenceTest, InitPropertiesAtDesignTimeStoresDefaultColorsAndName) {
    for (const bool userMode : {false, true}) {
        SCOPED_TRACE(userMode ? "run time" : "design time");
        m_host.userMode = userMode;
        m_host.clear();
        CandyButton button(m_host);
        button.InitProperties();
        const ColorValue expectUp = userMode ? 0 : 0x00E99950u;
        EXPECT_EQ(button.ColorButtonUp(), expectUp);
        EXPECT_EQ(button.ColorButtonDown(), expectUp);
        EXPECT_EQ(button.ColorButtonHover(), userMode ? 0 : 0x00FFC090u);
        EXPECT_EQ(button.ColorBright(), userMode ? 0 : 0x00FFEDB0u);
        EXPECT_EQ(button.Caption(), QStringLiteral("CandyButton1"));
        EXPECT_EQ(button.ColorScheme(), 0);
        EXPECT_EQ(button.Style(), 0);
        EXPECT_FALSE(button.TrackLeave());
        EXPECT_EQ(m_host.log, Log{});  // stored directly: no notification, no paint
    }
}

TEST_F(CandyButtonPersistenceTest, WriteThenReadGivesTheSameProperties) {
    auto picture =
        std::make_shared<Picture>(Picture{QImage(8, 8, QImage::Format_RGB32), {212, 212}});
    m_host.userMode = false;
    CandyButton source(m_host);
    source.InitProperties();
    const std::vector<std::function<void(CandyButton&)>> configurations = {
        [](CandyButton&) {},  // a freshly placed button
        [&](CandyButton& b) {
            b.SetFont({QStringLiteral("Arial"), 10.5, 700, 0, true, true, false});
            b.SetCaption(QStringLiteral("QQ音乐"));
            b.SetForeColor(0x80000012u);  // a system colour survives the integer store
            b.SetPicture(picture);
            b.SetPictureAlignment(AlignRight);
            b.SetStyle(3);
            b.SetChecked(true);
            b.SetColorScheme(SchemeGreen);
            b.SetBorderBrightness(-55);
            b.SetDisplayHand(true);
        },
        [](CandyButton& b) {
            b.SetColorScheme(SchemeOlive);
            b.SetColorBright(0xFFFFFFFFu);
            b.SetChecked(false);
            b.SetStyle(0);
            b.SetCaption(QString());
            b.SetPicture(nullptr);
        },
    };
    for (std::size_t i = 0; i < configurations.size(); ++i) {
        SCOPED_TRACE(i);
        configurations[i](source);
        MemoryPropertyBag bag;
        source.WriteProperties(bag);
        CandyButton target(m_host);
        target.ReadProperties(bag);
        EXPECT_EQ(Take(target), Take(source));
    }
}

TEST_F(CandyButtonPersistenceTest, ValuesEqualToTheirWriteDefaultAreLeftOut) {
    CandyButton button(m_host);
    button.SetCaption(QStringLiteral("CandyButton"));
    button.SetFont(m_host.ambientFont);
    MemoryPropertyBag bag;
    button.WriteProperties(bag);
    for (const char* key :
         {"Font", "Caption", "ForeColor", "Picture", "PictureAlignment", "Style"}) {
        EXPECT_FALSE(bag.contains(QString::fromLatin1(key))) << key;
    }
    for (const char* key : {"Checked", "ColorButtonHover", "ColorButtonUp", "ColorButtonDown",
                            "BorderBrightness", "ColorBright", "DisplayHand", "ColorScheme"}) {
        EXPECT_TRUE(bag.contains(QString::fromLatin1(key))) << key;
    }
    EXPECT_EQ(bag.read(QStringLiteral("Checked"), {}), PropertyValue(false));
    EXPECT_EQ(bag.read(QStringLiteral("ColorButtonUp"), {}), PropertyValue(std::int32_t{0}));
}

TEST_F(CandyButtonPersistenceTest, MissingKeysReadAsTheirReadDefaults) {
    CandyButton button(m_host);
    button.SetChecked(true);  // "Checked" defaults to the current value
    m_host.clear();
    MemoryPropertyBag empty;
    button.ReadProperties(empty);

    EXPECT_EQ(button.Font(), m_host.ambientFont);
    EXPECT_EQ(button.Caption(), QStringLiteral("CandyButton"));
    EXPECT_EQ(button.ForeColor(), 0u);
    EXPECT_EQ(button.Picture(), nullptr);
    EXPECT_EQ(button.PictureAlignment(), 0);
    EXPECT_EQ(button.Style(), 0);
    EXPECT_TRUE(button.isChecked());
    EXPECT_EQ(button.ColorButtonHover(), 0x00FFC090u);
    EXPECT_EQ(button.ColorButtonUp(), 0x00E99950u);
    EXPECT_EQ(button.ColorButtonDown(), 0x00E99950u);
    EXPECT_EQ(button.ColorBright(), 0x00FFEDB0u);
    EXPECT_EQ(button.BorderBrightness(), 0);
    EXPECT_FALSE(button.DisplayHand());
    EXPECT_EQ(button.ColorScheme(), 0);
    // No notification and no paint; only the pointer is set.
    EXPECT_EQ(m_host.log, Log{"pointer:1"});
}

TEST_F(CandyButtonPersistenceTest, ReadStoresValuesWithoutRunningTheSetters) {
    // As the launcher stores them: lower-case keys, scheme 5 with colours of another scheme,
    // a brightness outside the setter's range.
    MemoryPropertyBag bag;
    bag.write(QStringLiteral("colorscheme"), std::int32_t{5}, {});
    bag.write(QStringLiteral("colorbuttonup"), std::int32_t{0x00123456}, {});
    bag.write(QStringLiteral("borderbrightness"), std::int32_t{250}, {});
    bag.write(QStringLiteral("STYLE"), std::int32_t{2}, {});
    bag.write(QStringLiteral("caption"), QStringLiteral("163邮箱"), {});
    bag.write(QStringLiteral("displayhand"), true, {});
    CandyButton button(m_host);
    m_host.clear();
    button.ReadProperties(bag);
    EXPECT_EQ(button.ColorScheme(), 5);
    EXPECT_EQ(button.ColorButtonUp(), 0x00123456u);
    EXPECT_EQ(button.ColorButtonHover(), 0x00FFC090u);
    EXPECT_EQ(button.BorderBrightness(), 250);
    EXPECT_EQ(button.Style(), 2);
    EXPECT_EQ(button.CornerRadius(), 0);  // no reshape
    EXPECT_EQ(button.Caption(), QStringLiteral("163邮箱"));
    EXPECT_EQ(m_host.log, Log{"pointer:99"});
}

// Properties read again at run time (a reloaded design) keep the interception that the first
// read started, without an "already subclassed" box.
TEST_F(CandyButtonPersistenceTest, SecondReadAtRunTimeReportsNothing) {
    MemoryPropertyBag bag;
    bag.write(QStringLiteral("Style"), std::int32_t{2}, {});
    CandyButton button(m_host);
    button.ReadProperties(bag);
    ASSERT_TRUE(button.TrackLeave());
    const forms::WndProc hooked = forms::GetWindowProc(m_host.WindowHandle());
    m_host.clear();

    bag.write(QStringLiteral("Style"), std::int32_t{3}, {});
    button.ReadProperties(bag);

    EXPECT_EQ(button.Style(), 3);
    EXPECT_TRUE(button.TrackLeave());
    EXPECT_EQ(m_host.entries("messagebox:"), std::vector<std::string>{});
    EXPECT_EQ(forms::GetWindowProc(m_host.WindowHandle()), hooked);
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
        bag.write(QString::fromLatin1(c.key).toLower(), c.value, {});
        CandyButton button(m_host);
        button.InitProperties();
        const Snapshot before = Take(button);
        m_host.clear();
        try {
            button.ReadProperties(bag);
            ADD_FAILURE() << "no PropertyTypeError";
        } catch (const PropertyTypeError& e) {
            EXPECT_EQ(e.key(), c.key);
        }
        EXPECT_EQ(Take(button), before);
        EXPECT_EQ(m_host.log, Log{});
    }
}

TEST_F(CandyButtonPersistenceTest, AmbientNotificationSetsCaptionToInstanceName) {
    CandyButton button(m_host);
    button.SetCaption(QStringLiteral("old"));
    m_host.extenderName = QStringLiteral("CandyButton7");
    m_host.clear();
    button.OnAmbientChanged(QStringLiteral("BackColor"));
    EXPECT_EQ(button.Caption(), QStringLiteral("CandyButton7"));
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
        forms::testing::Reset();
        forms::testing::SetExportAvailable("User32", "TrackMouseEvent", c.user32);
        forms::testing::SetExportAvailable("Comctl32", "_TrackMouseEvent", c.comctl32);
        RecordingButtonHost runHost;
        runHost.userMode = c.userMode;
        const forms::HWND window = runHost.window;
        const forms::WndProc original = forms::GetWindowProc(window);
        const int comctlLoads = forms::testing::LoadCount("Comctl32");
        {
            CandyButton button(runHost);
            MemoryPropertyBag bag;
            button.ReadProperties(bag);
            EXPECT_EQ(button.TrackLeave(), c.trackLeave);
            EXPECT_EQ(button.TrackInUser32(), c.inUser32);
            // The probe frees a library it had to load.
            EXPECT_EQ(forms::testing::LoadCount("Comctl32"), comctlLoads);
            EXPECT_EQ(forms::GetWindowProc(window) != original, c.trackLeave);

            runHost.clear();
            forms::SendMessage(window, forms::WM_MOUSEMOVE, 0, forms::MakeMouseLParam(10, 10));
            EXPECT_EQ(button.isHovering(), c.trackLeave);
            EXPECT_EQ(runHost.entries("messagebox:"), Log{});
        }
        // Terminate released the interception: the next message no longer reaches the
        // destroyed button, and the previous procedure is back in place after it.
        forms::SendMessage(window, forms::WM_MOUSEMOVE, 0, forms::MakeMouseLParam(20, 20));
        EXPECT_EQ(forms::GetWindowProc(window), original);
        EXPECT_EQ(runHost.entries("messagebox:"), Log{});
    }
}

}  // namespace
}  // namespace candy
