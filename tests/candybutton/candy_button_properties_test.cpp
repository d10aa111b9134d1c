// Property setters of the candy button: stored values, notifications, paints and their order.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "candybutton/candy_button.h"
#include "candybutton/color_helpers.h"  // OverflowError
#include "candybutton/recording_button_host.h"

namespace candy {
namespace {

using testing::RecordingButtonHost;
using Log = std::vector<std::string>;

class CandyButtonPropertiesTest : public ::testing::Test {
  protected:
    // Reshapes once, so the corner radius and the Canvas match the host's starting scale size
    // before any case runs.
    CandyButtonPropertiesTest() { m_button.reshape(); }

    RecordingButtonHost m_host;
    // Declared after m_host, so the host is already built when the button is constructed with it.
    CandyButton m_button{m_host};
};

// Pairs a setter and a getter by member pointer. The name is also the notification the setter is
// expected to send.
struct ColorSetterCase {
    const char* name;
    void (CandyButton::*set)(ColorValue);
    ColorValue (CandyButton::*get)() const;
};

// These notification names are the m_-prefixed field names, unlike the Caption or Style names sent
// by other setters.
const ColorSetterCase kColorSetters[] = {
    {"m_ColorBright", &CandyButton::setColorBright, &CandyButton::colorBright},
    {"m_ColorButtonDown", &CandyButton::setColorButtonDown, &CandyButton::colorButtonDown},
    {"m_ColorButtonUp", &CandyButton::setColorButtonUp, &CandyButton::colorButtonUp},
    {"m_ColorButtonHover", &CandyButton::setColorButtonHover, &CandyButton::colorButtonHover},
};

TEST_F(CandyButtonPropertiesTest, ColorSetterResetsSchemeThenNotifiesAndRepaints) {
    for (const auto& c : kColorSetters) {
        SCOPED_TRACE(c.name);
        // Each case starts from a preset, so the colour setter has a scheme to reset.
        m_button.setColorScheme(ColorScheme::Green);
        m_host.clear();
        (m_button.*c.set)(0x00123456u);
        EXPECT_EQ((m_button.*c.get)(), 0x00123456u);
        EXPECT_EQ(m_button.colorScheme(), ColorScheme::None);
        EXPECT_EQ(m_host.log,
                  (Log{"notify:m_ColorScheme", std::string("notify:") + c.name, "paint:0"}));

        // Already at ColorScheme::None: no scheme notification.
        m_host.clear();
        (m_button.*c.set)(0x80000012u);
        EXPECT_EQ((m_button.*c.get)(), 0x80000012u);
        EXPECT_EQ(m_host.log, (Log{std::string("notify:") + c.name, "paint:0"}));
    }
}

struct SchemeRow {
    ColorScheme scheme;
    ColorValue up, hover, down, bright;
};

TEST_F(CandyButtonPropertiesTest, SchemePresetSetsFourColorsThroughTheirSetters) {
    const SchemeRow rows[] = {
        {ColorScheme::Blue, 0x00D06720u, 0x00E99950u, 0x00A06710u, 0x00FFEDB0u},
        {ColorScheme::Steel, 0x00D09060u, 0x00E06000u, 0x00A98050u, 0x00FFFAFAu},
        {ColorScheme::Navy, 0x00800000u, 0x00A00000u, 0x00F00000u, 0x00FF0000u},
        {ColorScheme::Red, 0x00000080u, 0x000000A0u, 0x000000F0u, 0x000000FFu},
        {ColorScheme::Green, 0x00008000u, 0x0000A000u, 0x0000C000u, 0x0000FF00u},
        {ColorScheme::Olive, 0x00008080u, 0x0000A0A0u, 0x0000C0C0u, 0x0000FFFFu},
    };
    // From None, each preset colour setter notifies and paints in turn (up, hover, down, bright),
    // and the scheme is notified last with one more paint, ten entries in all.
    const Log fromNone = {
        "notify:m_ColorButtonUp",   "paint:0", "notify:m_ColorButtonHover", "paint:0",
        "notify:m_ColorButtonDown", "paint:0", "notify:m_ColorBright",      "paint:0",
        "notify:m_ColorScheme",     "paint:0"};
    for (const auto& row : rows) {
        SCOPED_TRACE(storedNumber(row.scheme));
        // ForeColor and brightness get non-default values to show that a preset leaves them alone.
        m_button.setForeColor(0x00010203u);
        m_button.setBorderBrightness(-7);
        m_button.setColorScheme(ColorScheme::None);
        m_host.clear();

        m_button.setColorScheme(row.scheme);
        EXPECT_EQ(m_button.colorScheme(), row.scheme);
        EXPECT_EQ(m_button.colorButtonUp(), row.up);
        EXPECT_EQ(m_button.colorButtonHover(), row.hover);
        EXPECT_EQ(m_button.colorButtonDown(), row.down);
        EXPECT_EQ(m_button.colorBright(), row.bright);
        EXPECT_EQ(m_button.foreColor(), 0x00010203u);
        EXPECT_EQ(m_button.borderBrightness(), -7);
        EXPECT_EQ(m_host.log, fromNone);

        // Setting the same scheme again re-applies it; its first colour clears the scheme.
        m_host.clear();
        m_button.setColorScheme(row.scheme);
        // The same ten entries with one extra scheme notification in front, eleven in all.
        Log again = fromNone;
        again.insert(again.begin(), "notify:m_ColorScheme");
        EXPECT_EQ(m_host.log, again);
        // Despite the reset inside, the scheme ends at the preset because it is stored after the
        // four colours.
        EXPECT_EQ(m_button.colorScheme(), row.scheme);
    }
}

TEST_F(CandyButtonPropertiesTest, SchemeOutsidePresetsSetsNoColor) {
    // Values beyond the six tabled presets, negatives and INT_MIN included, are stored unchanged.
    for (const std::int32_t scheme : {0, 9, 7, -1, INT_MIN}) {
        SCOPED_TRACE(scheme);
        m_button.setColorScheme(ColorScheme::Red);
        // This colour setter resets Red to the None scheme, so the call below is a real change.
        // The other three colours keep Red's values.
        m_button.setColorButtonUp(0x00111111u);
        m_host.clear();
        m_button.setColorScheme(static_cast<ColorScheme>(scheme));
        EXPECT_EQ(storedNumber(m_button.colorScheme()), scheme);
        EXPECT_EQ(m_button.colorButtonUp(), 0x00111111u);
        // Hover, down and bright still equal Red's row in the preset table.
        EXPECT_EQ(m_button.colorButtonHover(), 0x000000A0u);
        EXPECT_EQ(m_button.colorButtonDown(), 0x000000F0u);
        EXPECT_EQ(m_button.colorBright(), 0x000000FFu);
        // Only the scheme notification and one paint, with no colour setter called.
        EXPECT_EQ(m_host.log, (Log{"notify:m_ColorScheme", "paint:0"}));
    }
}

TEST_F(CandyButtonPropertiesTest, BorderBrightnessIsClampedBeforeStoring) {
    const struct {
        std::int32_t given, stored;
    } cases[] = {{150, 100},   {-250, -100}, {40, 40},        {100, 100},
                 {-100, -100}, {101, 100},   {INT_MIN, -100}, {INT_MAX, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        m_host.clear();
        m_button.setBorderBrightness(c.given);
        EXPECT_EQ(m_button.borderBrightness(), c.stored);
        EXPECT_EQ(m_host.log, (Log{"notify:m_BorderBrightness", "paint:0"}));
    }
}

TEST_F(CandyButtonPropertiesTest, SimpleSettersNotifyThenRepaintNormal) {
    auto picture =
        std::make_shared<Picture>(Picture{QImage(4, 4, QImage::Format_RGB32), {106, 106}});
    const FontDesc font{QStringLiteral("Arial"), 12.0, 700, 0, true, false, false};
    const struct {
        const char* notification;
        std::function<void()> set;
        std::function<bool()> stored;
    } cases[] = {
        {"ForeColor", [&] { m_button.setForeColor(0x000000FFu); },
         [&] { return m_button.foreColor() == 0x000000FFu; }},
        {"Picture", [&] { m_button.setPicture(picture); },
         [&] { return m_button.picture() == picture; }},
        {"Caption", [&] { m_button.setCaption(QStringLiteral("163邮箱")); },
         [&] { return m_button.caption() == QStringLiteral("163邮箱"); }},
        // No equality test: the same caption notifies and repaints again.
        {"Caption", [&] { m_button.setCaption(QStringLiteral("163邮箱")); },
         [&] { return m_button.caption() == QStringLiteral("163邮箱"); }},
        {"Font", [&] { m_button.setFont(font); }, [&] { return m_button.font() == font; }},
        {"PictureAlignment", [&] { m_button.setPictureAlignment(PictureAlignment::Right); },
         [&] { return m_button.pictureAlignment() == PictureAlignment::Right; }},
        {"PictureAlignment",
         [&] { m_button.setPictureAlignment(static_cast<PictureAlignment>(17)); },
         [&] { return storedNumber(m_button.pictureAlignment()) == 17; }},
        {"Picture", [&] { m_button.setPicture(nullptr); },
         [&] { return m_button.picture() == nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notification);
        m_host.clear();
        c.set();
        EXPECT_TRUE(c.stored());
        // Every case expects only its own notification, then paint:0, the normal state.
        EXPECT_EQ(m_host.log, (Log{std::string("notify:") + c.notification, "paint:0"}));
    }
}

TEST_F(CandyButtonPropertiesTest, EqualStyleOrAlignmentDoesNothing) {
    m_button.setStyle(ButtonStyle::Candy2);
    m_button.setPictureAlignment(PictureAlignment::Left);
    m_host.clear();
    m_button.setStyle(ButtonStyle::Candy2);
    m_button.setPictureAlignment(PictureAlignment::Left);
    // Empty log: style and alignment are compared with the stored value before anything is
    // notified or painted.
    EXPECT_EQ(m_host.log, Log{});
}

TEST_F(CandyButtonPropertiesTest, NewStyleNotifiesThenReshapes) {
    const struct {
        std::int32_t style;
        const char* region;
        std::int32_t radiusAfter;
    } cases[] = {
        {2, "region:set", 16},   // half of 33, truncated
        {0, "region:none", 16},  // a rectangular style keeps the last radius
        {3, "region:set", 12},  {1, "region:none", 12},
        {6, "region:set", 11},  {42, "region:none", 11},  // unknown style: no region, no renderer
    };
    // Cases run in order on one button, so each radiusAfter depends on the cases before it. A
    // style without a region keeps the radius of the last reshape.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        m_host.clear();
        m_button.setStyle(static_cast<ButtonStyle>(c.style));
        EXPECT_EQ(storedNumber(m_button.style()), c.style);
        EXPECT_EQ(m_button.cornerRadius(), c.radiusAfter);
        // Style is notified before the reshape, then the region change, then a normal paint.
        EXPECT_EQ(m_host.log, (Log{"notify:Style", c.region, "paint:0"}));
    }
}

TEST_F(CandyButtonPropertiesTest, ReshapeSizesCanvasAndRegionFromTheInnerSize) {
    const struct {
        std::int32_t style;
        double width, height;
        QSize face;          // the Canvas: the inner size rounded half to even
        QRect regionBounds;  // columns 1 .. right - 1, rows 1 .. bottom - 1
        std::int32_t radius;
    } cases[] = {
        {2, 89, 33, {89, 33}, {1, 1, 87, 31}, 16},
        // right = 88.5 -> 88 and bottom = 32.5 -> 32, while the Canvas becomes 90 x 34.
        {2, 89.5, 33.5, {90, 34}, {1, 1, 87, 31}, 17},
        {3, 49, 73, {49, 73}, {1, 1, 47, 71}, 12},
        {6, 89, 33, {89, 33}, {1, 1, 87, 31}, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        // A fresh host for each case, so the scale size is in place before the button is
        // constructed.
        RecordingButtonHost sized;
        sized.settings.scaleWidth = c.width;
        sized.settings.scaleHeight = c.height;
        CandyButton b(sized);
        b.setStyle(static_cast<ButtonStyle>(c.style));
        sized.clear();
        // onResize reshapes from the current scale size, logging the region and a paint but no
        // notification.
        b.onResize();
        EXPECT_EQ(sized.log, (Log{"region:set", "paint:0"}));
        ASSERT_TRUE(sized.lastRegion.has_value());
        EXPECT_EQ(sized.lastRegion->boundingRect(), c.regionBounds);
        // The radius follows the inner size: 16 at height 33, but 17 at 33.5, where the Canvas
        // becomes 34 high.
        EXPECT_EQ(b.cornerRadius(), c.radius);
        EXPECT_EQ(b.faceImage().size(), c.face);
    }
}

TEST_F(CandyButtonPropertiesTest, CheckedRepaintsBeforeNotifying) {
    const struct {
        bool hovering;
        bool value;
        const char* paint;
    } cases[] = {
        {false, true, "paint:4"},
        {true, true, "paint:4"},
        {true, false, "paint:3"},
        {false, false, "paint:0"},
    };
    // Checking paints state 4 whether or not the mouse is over the button. Unchecking paints 3
    // while hovering and 0 otherwise.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.paint) + (c.hovering ? " hovering" : ""));
        CandyButton b(m_host);
        if (c.hovering) {
            bool handled = false;
            forms::LRESULT result = 0;
            std::intptr_t user = 0;
            // A mouse move passed straight to the subclass handler marks the button as hovering
            // without any hooked window.
            b.onSubclassMessage(false, handled, result, 0, forms::WM_MOUSEMOVE, 0,
                                forms::makeMouseLParam(10, 10), user);
            ASSERT_TRUE(b.isHovering());
        }
        m_host.clear();
        b.setChecked(c.value);
        EXPECT_EQ(b.isChecked(), c.value);
        // Here the paint comes before the Checked notification, the reverse of the other setters.
        EXPECT_EQ(m_host.log, (Log{c.paint, "notify:Checked"}));
    }
}

TEST_F(CandyButtonPropertiesTest, DisplayHandChangesNothingButItsValue) {
    const QImage faceBefore = m_button.faceImage();
    m_host.clear();
    m_button.setDisplayHand(true);
    EXPECT_TRUE(m_button.displayHand());
    EXPECT_EQ(m_host.log, Log{});
    // No repaint took place, so the face image is unchanged.
    EXPECT_EQ(m_button.faceImage(), faceBefore);
}

TEST_F(CandyButtonPropertiesTest, RedrawOfCheckedButtonForcesCheckedStateIntoCallersVariable) {
    m_button.setChecked(true);
    // Every state the caller gives, pressed and hover included, is overwritten.
    for (ButtonState given : {StateNormal, StatePressed, StateFocused, StateHover}) {
        ButtonState state = given;
        m_host.clear();
        m_button.redraw(state);
        // The state variable is passed by reference and rewritten to StateChecked, which is logged
        // as paint 4.
        EXPECT_EQ(state, StateChecked);
        EXPECT_EQ(m_host.log, Log{"paint:4"});
    }
    m_button.setChecked(false);
    ButtonState state = StateHover;
    m_button.redraw(state);
    // Once the button is unchecked, the caller's state is left as given.
    EXPECT_EQ(state, StateHover);
}

TEST_F(CandyButtonPropertiesTest, EveryPaintPublishesTheCanvasSizedFace) {
    m_host.settings.scaleWidth = 49;
    m_host.settings.scaleHeight = 73;
    m_button.onResize();
    // The Canvas follows the scale size of 49 by 73 after a resize.
    EXPECT_EQ(m_button.faceImage().size(), QSize(49, 73));
    // lastFace holds the image published by the latest paint.
    EXPECT_EQ(m_host.lastFace, m_button.faceImage());

    // A caption changes the published face.
    const QImage plain = m_button.faceImage();
    m_button.setCaption(QStringLiteral("WWWW"));
    EXPECT_NE(m_button.faceImage(), plain);
    EXPECT_EQ(m_host.lastFace, m_button.faceImage());

    // A style without a renderer shows the Canvas as the last paint left it: cleared, so an
    // earlier caption does not linger.
    m_button.setCaption(QString());
    // Style 9 has no renderer.
    m_button.setStyle(static_cast<ButtonStyle>(9));
    const QImage bare = m_button.faceImage();
    m_button.setCaption(QStringLiteral("WWWW"));
    m_button.setCaption(QString());
    // Adding and then removing a caption gives back the bare image, so each paint clears the
    // Canvas first.
    EXPECT_EQ(m_button.faceImage(), bare);
}

TEST_F(CandyButtonPropertiesTest, FailureInPaintPropagatesAndKeepsThePreviousFace) {
    const QImage before = m_button.faceImage();
    m_host.settings.scaleWidth = 1e12;  // beyond 32 bits: the paint's size conversion overflows
    m_host.clear();
    EXPECT_THROW(m_button.setCaption(QStringLiteral("x")), OverflowError);
    // The caption is stored and notified before the paint throws, so the new value stays although
    // the exception escaped.
    EXPECT_EQ(m_button.caption(), QStringLiteral("x"));
    EXPECT_EQ(m_host.log, Log{"notify:Caption"});
    // The earlier face stays because the failed paint published nothing.
    EXPECT_EQ(m_button.faceImage(), before);
}

}  // namespace
}  // namespace candy
