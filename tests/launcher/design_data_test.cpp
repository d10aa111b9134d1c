// Design files: the shipped ones load completely; broken ones give an error that names the
// file and the fault instead of a crash.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>

#include "launcher/about_window_design.h"
#include "launcher/design_error.h"
#include "launcher/design_file.h"
#include "launcher/json_fields.h"
#include "launcher/launch_table.h"
#include "launcher/main_window_design.h"

namespace launcher {
namespace {

// A solid green RGB32 image, enough for the parser to read a picture's size.
QImage picture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::green);
    return image;
}

// banner.jpg is 202 × 23 pixels; every other name is missing.
QImage testPictures(const QString& name) {
    if (name == QLatin1String("banner.jpg")) return picture(202, 23);
    // back.jpg is the window picture named by validMainWindowDesign. Any other name returns a null
    // image, which the "missing.jpg" case relies on to get "cannot be read".
    if (name == QLatin1String("back.jpg")) return picture(815, 446);
    return QImage();
}

// A button that parses without error. Each failure case below breaks one key of it, so the error
// seen is the one for that key. It has no _extentx, so the extents are computed from width and
// height.
QJsonObject validButton() {
    return QJsonObject{
        {"name", "CandyButton7"},
        {"left", 2760},
        {"top", 3840},
        {"width", 2655},
        {"height", 495},
        {"tabIndex", 6},
        {"toolTipText", "MP3播放器"},
        {"properties", QJsonObject{{"caption", "MP3播放器"},
                                   {"style", 2},
                                   {"colorbuttonup", "0x00008000"},
                                   {"font", QJsonObject{{"name", "Tahoma"}, {"size", 9}}}}},
        {"action", QJsonObject{{"kind", "OpenPageSized"},
                               {"address", "http://app.example.com/ada_mp3play"},
                               {"width", 8145},
                               {"height", 6060}}},
    };
}

// image1's 3030 × 345 twips equal banner.jpg's 202 × 23 pixels at 15 twips a pixel. Any other size
// in twips makes a mismatch, as the width 3000 case shows.
QJsonObject validMainWindowDesign() {
    return QJsonObject{
        {"window", QJsonObject{{"caption", "Tovrin"},
                               {"borderStyle", "FixedToolWindow"},
                               {"clientWidth", 8175},
                               {"clientHeight", 6390},
                               {"clientLeft", 7920},
                               {"clientTop", 2085},
                               {"showInTaskbar", true},
                               {"backColor", "ButtonFace"},
                               {"picture", "back.jpg"}}},
        {"image1", QJsonObject{{"left", 5160},
                               {"top", 0},
                               {"width", 3030},
                               {"height", 345},
                               {"picture", "banner.jpg"}}},
        {"buttons", QJsonArray{validButton()}},
    };
}

// The design is turned into JSON text and parsed from there, so the text-level steps, such as the
// scan for repeated keys, run as they would for a file.
MainWindowDesign parse(const QJsonObject& design) {
    return parseMainWindowDesign(QStringLiteral("form1.json"), QJsonDocument(design).toJson(),
                                 testPictures);
}

// Applies `change` to the object at `path` (keys and list positions) of a valid design.
using Change = std::function<void(QJsonObject&)>;
// Qt's JSON objects and arrays are values, so each level is changed on a copy and written back
// into its parent on the way out. For the path {"buttons[0]", "properties", "font"}, the change is
// applied to the font object, which is then stored back into properties, properties into the first
// button, and the button into the list.
QJsonObject changed(QJsonObject root, const std::vector<QString>& path, const Change& change) {
    if (path.empty()) {
        change(root);
        return root;
    }
    const QString& key = path.front();
    const std::vector<QString> rest(path.begin() + 1, path.end());
    // "buttons[0]" is the only list step understood. Every other step is an object key, and a
    // missing key yields an empty object, which is then created.
    if (key == QLatin1String("buttons[0]")) {
        QJsonArray buttons = root.value("buttons").toArray();
        buttons[0] = changed(buttons[0].toObject(), rest, change);
        root["buttons"] = buttons;
    } else {
        root[key] = changed(root.value(key).toObject(), rest, change);
    }
    return root;
}

Change remove(const char* key) {
    // The key is captured as a pointer, which is sound here because every caller passes a string
    // literal.
    return [key](QJsonObject& o) { o.remove(QLatin1String(key)); };
}
Change set(const char* key, const QJsonValue& value) {
    return [key, value](QJsonObject& o) { o[QLatin1String(key)] = value; };
}

// A width of -15 gives "zero or more", while an action width of 0 gives "more than 0". 1e12 is
// reported as not a whole number. Faults found before the button's name is read (a missing "name",
// or "TOP" next to "top") are placed by list position instead of by name. A second button with the
// same name is refused, and so are keys left over from another action kind.
TEST(DesignDataTest, BrokenMainWindowDesignsNameTheFileAndTheFault) {
    const struct {
        std::vector<QString> path;
        Change change;
        // Only the start of the message: some stop before the part that varies, such as which key
        // was unknown.
        const char* message;
    } cases[] = {
        {{"buttons[0]"}, remove("top"), "form1.json: button CandyButton7: missing key \"top\""},
        {{"buttons[0]"},
         set("top", "high"),
         "form1.json: button CandyButton7: key \"top\" must be a whole number"},
        {{"buttons[0]"},
         set("top", 12.5),
         "form1.json: button CandyButton7: key \"top\" must be a whole number"},
        {{"buttons[0]"},
         set("width", -15),
         "form1.json: button CandyButton7: key \"width\" must be zero or more"},
        {{"buttons[0]"},
         set("top", 1e12),
         "form1.json: button CandyButton7: key \"top\" must be a whole number"},
        {{"buttons[0]"}, remove("name"), "form1.json: buttons[0]: missing key \"name\""},
        {{"buttons[0]"},
         remove("action"),
         "form1.json: button CandyButton7: missing key \"action\""},
        {{"buttons[0]", "action"},
         set("kind", "OpenPage"),
         "form1.json: button CandyButton7: action: key \"kind\" must be OpenPageMaximized, "
         "OpenPageSized, OpenPageExternally, ShowTroubleshooting or ShowAbout, not \"OpenPage\""},
        {{"buttons[0]", "action"},
         remove("kind"),
         "form1.json: button CandyButton7: action: missing key \"kind\""},
        {{"buttons[0]", "action"},
         remove("height"),
         "form1.json: button CandyButton7: action: missing key \"height\""},
        {{"buttons[0]", "action"},
         set("width", 0),
         "form1.json: button CandyButton7: action: key \"width\" must be more than 0"},
        {{"buttons[0]", "action"},
         set("address", "ftp://files.example.com/"),
         "form1.json: button CandyButton7: action: key \"address\" must be an http or https "
         "address, not \"ftp://files.example.com/\""},
        {{"buttons[0]", "action"},
         set("address", 5),
         "form1.json: button CandyButton7: action: key \"address\" must be a text"},
        {{"buttons[0]", "action"},
         set("closeFirstOnFailure", false),
         "form1.json: button CandyButton7: action: key \"closeFirstOnFailure\" cannot be false"},
        {{"buttons[0]", "action"},
         set("kind", "ShowAbout"),
         "form1.json: button CandyButton7: action: unknown key \""},
        {{"buttons[0]", "action"},
         set("kind", "OpenPageMaximized"),
         "form1.json: button CandyButton7: action: unknown key \""},
        {{"buttons[0]"},
         set("action", "ShowAbout"),
         "form1.json: button CandyButton7: key \"action\" must be an object"},
        {{"buttons[0]"}, set("tpo", 5), "form1.json: button CandyButton7: unknown key \"tpo\""},
        {{"buttons[0]"},
         set("TOP", 5),
         "form1.json: buttons[0]: key \"top\" appears more than once"},
        {{"buttons[0]", "properties"},
         set("style", "two"),
         "form1.json: button CandyButton7: properties: key \"style\" must be a whole number or"},
        {{"buttons[0]", "properties"},
         set("colorbright", "0xG0"),
         "form1.json: button CandyButton7: properties: key \"colorbright\" must be"},
        {{"buttons[0]", "properties"},
         set("checked", 1),
         "form1.json: button CandyButton7: properties: key \"checked\" must be true or false"},
        {{"buttons[0]", "properties"},
         set("_extentx", 100),
         "form1.json: button CandyButton7: properties: key \"_extentx\" is 100 but the width "
         "2655 twips make 4683"},
        {{"buttons[0]", "properties"},
         set("picture", "x.bmp"),
         "form1.json: button CandyButton7: properties: unknown key \"picture\""},
        {{"buttons[0]", "properties", "font"},
         remove("name"),
         "form1.json: button CandyButton7: properties: font: missing key \"name\""},
        {{"buttons[0]", "properties", "font"},
         set("size", 0),
         "form1.json: button CandyButton7: properties: font: key \"size\" must be more than 0"},
        {{"window"}, remove("caption"), "form1.json: window: missing key \"caption\""},
        {{"window"},
         set("borderStyle", "Round"),
         "form1.json: window: key \"borderStyle\" must be FixedToolWindow, SizableToolWindow or "
         "Sizable, not \"Round\""},
        {{"window"}, remove("clientTop"), "form1.json: window: missing key \"clientTop\""},
        {{"window"},
         set("backColor", "#12345"),
         "form1.json: window: key \"backColor\" must be \"ButtonFace\" or \"#RRGGBB\""},
        {{"window"},
         set("picture", "missing.jpg"),
         "form1.json: window: picture \"missing.jpg\" cannot be read"},
        {{"image1"},
         set("width", 3000),
         "form1.json: image1: the picture is 3030 × 345 twips, not 3000 × 345"},
        {{}, remove("buttons"), "form1.json: missing key \"buttons\""},
        {{}, set("buttons", QJsonObject()), "form1.json: key \"buttons\" must be a list"},
        {{}, set("buttons", QJsonArray{3}), "form1.json: buttons[0]: must be an object"},
        {{},
         set("buttons", QJsonArray{validButton(), validButton()}),
         "form1.json: button CandyButton7: appears more than once"},
        {{}, set("window", "none"), "form1.json: key \"window\" must be an object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Each case starts from a fresh valid design, so no change leaks into the next case.
        const QJsonObject design = changed(validMainWindowDesign(), c.path, c.change);
        try {
            parse(design);
            ADD_FAILURE() << "accepted";
        } catch (const DesignError& error) {
            // rfind from position 0 returns 0 only when the message starts with the expected text,
            // which makes this a prefix match.
            EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u) << error.what();
        }
    }
}

// Qt's reader keeps the last of two equal keys; the text itself is searched for them.
TEST(DesignDataTest, KeysRepeatedInTheTextAreRejected) {
    const struct {
        const char* text;
        // Matched exactly, with the key path built from object keys and list positions such as "b:
        // c[1]".
        const char* message;  // nullptr: accepted
    } cases[] = {
        {R"({"window": {"caption": "a", "caption": "b"}})",
         "form1.json: window: key \"caption\" appears more than once"},
        {R"({"buttons": [{"top": 1}, {"top": 1, "left": 2, "Top": 3}]})",
         "form1.json: buttons[1]: key \"Top\" appears more than once"},
        {R"({"a": 1, "b": {"a": 2}, "a": 3})", "form1.json: key \"a\" appears more than once"},
        {R"({"b": {"c": [1, {"d": 1, "e": {}, "d": 2}]}})",
         "form1.json: b: c[1]: key \"d\" appears more than once"},
        {R"({"top": 1, "\u0074op": 2})", "form1.json: key \"top\" appears more than once"},
        {R"({"x": "{\"y\": 1, \"y\": 2}", "y": "\\", "z": 1})", nullptr},
        {R"({"l": [[{"k": 1}], {"k": 2}], "k": [{"k": 3}]})", nullptr},
        {R"({"a\"b": 1, "a": 2, "b": 3})", nullptr},
        {R"({"a": ["x", "X", {"x": "a"}], "x": "a"})", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            parseDesignDocument(QStringLiteral("form1.json"), QByteArray(c.text));
            // Fails when an error was expected but none was thrown; the printed message names the
            // expected error.
            EXPECT_EQ(c.message, nullptr) << "accepted";
        } catch (const DesignError& error) {
            // ASSERT leaves the whole test, so an unexpected rejection stops the remaining cases.
            ASSERT_NE(c.message, nullptr) << error.what();
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

// Empty text fails at offset 0. Valid JSON that is not an object is refused before any key is
// looked at, and an empty object is refused first for lacking "window".
TEST(DesignDataTest, TextThatIsNotADesignIsRejected) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"", "form1.json: not valid JSON at offset 0"},
        {"{\"window\": {", "form1.json: not valid JSON at offset"},
        {"[1, 2]", "form1.json: the design must be a JSON object"},
        {"{}", "form1.json: missing key \"window\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            parseMainWindowDesign(QStringLiteral("form1.json"), QByteArray(c.text), testPictures);
            ADD_FAILURE() << "accepted";
        } catch (const DesignError& error) {
            EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u) << error.what();
        }
    }
}

// Key names are matched in any case both when the design is read and when the property bag is read
// back. A colour may be a plain number (65280 is 0x00FF00) as well as a hexadecimal text, and
// "0x00008000" reads as 0x008000.
TEST(DesignDataTest, KeysMatchWithoutRegardToCase) {
    QJsonObject button = validButton();
    button.remove("tabIndex");
    button["TABINDEX"] = 6;
    QJsonObject properties = button["properties"].toObject();
    properties.remove("style");
    properties["Style"] = 3;
    properties["ColorScheme"] = 5;
    properties["colorBRIGHT"] = 65280;
    button["properties"] = properties;
    QJsonObject design = validMainWindowDesign();
    design["buttons"] = QJsonArray{button};

    const MainWindowDesign parsed = parse(design);
    ASSERT_EQ(parsed.buttons.size(), 1u);
    const ButtonDesign& b = parsed.buttons[0];
    EXPECT_EQ(b.tabIndex, 6);
    const candy::MemoryPropertyBag& bag = b.properties;
    EXPECT_EQ(bag.read("STYLE", {}), candy::PropertyValue(std::int32_t{3}));
    EXPECT_EQ(bag.read("colorscheme", {}), candy::PropertyValue(std::int32_t{5}));
    EXPECT_EQ(bag.read("ColorBright", {}), candy::PropertyValue(std::int32_t{0x00FF00}));
    EXPECT_EQ(bag.read("ColorButtonUp", {}), candy::PropertyValue(std::int32_t{0x008000}));
}

// The extents are the size in HIMETRIC: 2655 twips × 2540 / 1440 = 4683.1, which becomes 4683, and
// 495 twips gives 873.1, which becomes 873.
TEST(DesignDataTest, MissingExtentsAreComputedFromTheSize) {
    const MainWindowDesign parsed = parse(validMainWindowDesign());
    const candy::MemoryPropertyBag& bag = parsed.buttons[0].properties;
    EXPECT_EQ(bag.read("_ExtentX", {}), candy::PropertyValue(std::int32_t{4683}));
    EXPECT_EQ(bag.read("_ExtentY", {}), candy::PropertyValue(std::int32_t{873}));
    // Keys not stored stay absent, so that the button's own read defaults apply.
    EXPECT_FALSE(bag.contains("Checked"));
    EXPECT_FALSE(bag.contains("ForeColor"));
}

// 0x8000000F is above the largest int32, so it is kept as the same 32-bit pattern in a signed
// value, which is negative.
TEST(DesignDataTest, HexadecimalColoursKeepAllThirtyTwoBits) {
    const QJsonObject design = changed(validMainWindowDesign(), {"buttons[0]", "properties"},
                                       set("colorbuttonup", "0x8000000F"));
    const MainWindowDesign parsed = parse(design);
    EXPECT_EQ(parsed.buttons[0].properties.read("ColorButtonUp", {}),
              candy::PropertyValue(static_cast<std::int32_t>(0x8000000Fu)));
}

// Without clientLeft and clientTop the position is empty rather than zero, and the window is then
// placed by centring.
TEST(DesignDataTest, AWindowWithoutPositionIsCentred) {
    const QJsonObject design = changed(validMainWindowDesign(), {"window"}, [](QJsonObject& o) {
        o.remove("clientLeft");
        o.remove("clientTop");
    });
    EXPECT_FALSE(parse(design).window.clientPosition.has_value());
}

// A file that cannot be opened is reported by its full path before any parsing.
TEST(DesignDataTest, AnUnreadableFileIsNamed) {
    try {
        loadMainWindowDesign(QStringLiteral("/nonexistent/form1.json"));
        ADD_FAILURE() << "accepted";
    } catch (const DesignError& error) {
        EXPECT_EQ(std::string(error.what()).rfind("/nonexistent/form1.json: cannot be read", 0), 0u)
            << error.what();
    }
}

// The compiled-in main window design: window, banner and the 23 buttons in creation order,
// each with its stored property set.
TEST(ShippedDesignTest, MainWindowDesignIsComplete) {
    // Unlike the cases above, this reads the real resource file, so it also checks the built-in
    // pictures and the window icon.
    const MainWindowDesign design = loadMainWindowDesign(resourceDirectory() + "/form1.json");
    EXPECT_EQ(design.window.caption, QString::fromUtf8("Tovrin综合应用  测试版"));
    EXPECT_EQ(design.window.border, forms::BorderStyle::FixedToolWindow);
    EXPECT_EQ(design.window.clientWidth, 8175);
    EXPECT_EQ(design.window.clientHeight, 6390);
    // The position is stored in twips, as written in the design.
    EXPECT_EQ(design.window.clientPosition, QPoint(7920, 2085));
    EXPECT_TRUE(design.window.showInTaskbar);
    EXPECT_EQ(design.window.picture.size(), QSize(815, 446));
    EXPECT_FALSE(design.window.icon.isNull());

    EXPECT_EQ(design.mailBanner.picture.size(), QSize(202, 23));
    EXPECT_EQ(QRect(design.mailBanner.left, design.mailBanner.top, design.mailBanner.width,
                    design.mailBanner.height),
              QRect(5160, 0, 3030, 345));
    EXPECT_TRUE(design.mailBanner.toolTipText.startsWith(QString::fromUtf8("Tovrin邮箱：")));
    EXPECT_TRUE(design.mailBanner.toolTipText.endsWith(QLatin1String("@example.com")));

    // Buttons 23 and 22 are created in that order, so names follow this list while the tab index
    // equals the position in it.
    const std::vector<int> creationOrder = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                            13, 14, 15, 16, 17, 18, 19, 20, 21, 23, 22};
    ASSERT_EQ(design.buttons.size(), creationOrder.size());
    for (std::size_t i = 0; i < creationOrder.size(); ++i) {
        const ButtonDesign& b = design.buttons[i];
        SCOPED_TRACE(b.name.toStdString());
        EXPECT_EQ(b.name, QStringLiteral("CandyButton%1").arg(creationOrder[i]));
        EXPECT_EQ(b.tabIndex, static_cast<int>(i));
        // Each button must have an entry in the launch table, whose caption is also expected as
        // both the tooltip and the stored Caption property.
        const LaunchAction* action = findLaunchAction(b.name);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(b.toolTipText, action->caption);
        const candy::MemoryPropertyBag& bag = b.properties;
        EXPECT_EQ(bag.read("Caption", {}), candy::PropertyValue(action->caption));
        const candy::FontDesc tahoma{QStringLiteral("Tahoma"), 9.0, 400, 0, false, false, false};
        EXPECT_EQ(bag.read("Font", {}), candy::PropertyValue(tahoma));
        // Buttons 495 twips high use style 2 and all others use style 3.
        EXPECT_EQ(bag.read("Style", {}),
                  candy::PropertyValue(std::int32_t{b.height == 495 ? 2 : 3}));
        EXPECT_EQ(bag.read("ColorScheme", {}), candy::PropertyValue(std::int32_t{5}));
        EXPECT_EQ(bag.read("ColorButtonUp", {}), candy::PropertyValue(std::int32_t{0x008000}));
        EXPECT_EQ(bag.read("ColorButtonHover", {}), candy::PropertyValue(std::int32_t{0x00A000}));
        EXPECT_EQ(bag.read("ColorButtonDown", {}), candy::PropertyValue(std::int32_t{0x00C000}));
        EXPECT_EQ(bag.read("ColorBright", {}), candy::PropertyValue(std::int32_t{0x00FF00}));
        EXPECT_EQ(bag.read("BorderBrightness", {}), candy::PropertyValue(std::int32_t{0}));
        EXPECT_EQ(bag.read("DisplayHand", {}), candy::PropertyValue(false));
        EXPECT_EQ(bag.read("Checked", {}), candy::PropertyValue(false));
        // These properties are left out of the bag, so the button's own defaults apply when it
        // reads them.
        for (const char* absent : {"ForeColor", "Picture", "PictureAlignment"}) {
            EXPECT_FALSE(bag.contains(QLatin1String(absent))) << absent;
        }
    }
    // The stored size in HIMETRIC of the two button shapes.
    EXPECT_EQ(design.buttons[0].properties.read("_ExtentX", {}),
              candy::PropertyValue(std::int32_t{2355}));
    EXPECT_EQ(design.buttons[0].properties.read("_ExtentY", {}),
              candy::PropertyValue(std::int32_t{873}));
    EXPECT_EQ(design.buttons[19].properties.read("_ExtentX", {}),
              candy::PropertyValue(std::int32_t{1296}));
    EXPECT_EQ(design.buttons[19].properties.read("_ExtentY", {}),
              candy::PropertyValue(std::int32_t{1931}));
}

TEST(ShippedDesignTest, AboutWindowDesignIsComplete) {
    const AboutWindowDesign design = loadAboutWindowDesign(resourceDirectory() + "/form3.json");
    EXPECT_EQ(design.window.caption, QString::fromUtf8("关于"));
    EXPECT_EQ(design.window.border, forms::BorderStyle::SizableToolWindow);
    // 5025 × 2745 twips is the 335 × 183 pixel window that AboutWindowTest expects, at 15 twips a
    // pixel.
    EXPECT_EQ(QSize(design.window.clientWidth, design.window.clientHeight), QSize(5025, 2745));
    EXPECT_FALSE(design.window.clientPosition.has_value());
    EXPECT_FALSE(design.window.showInTaskbar);
    EXPECT_EQ(design.window.backColor, QColor(Qt::white));
    EXPECT_EQ(design.logo.picture.size(), QSize(292, 75));
    const candy::FontDesc simsun{QStringLiteral("SimSun"), 12.0, 700, 134, false, false, false};
    // The frame and both labels share one font and a white background, matching the window's own
    // background colour.
    for (const TextDesign* text : {&design.frame, &design.productName, &design.rightsNotice}) {
        EXPECT_EQ(text->font, simsun);
        EXPECT_EQ(text->backColor, QColor(Qt::white));
    }
    EXPECT_EQ(design.productName.caption, QString::fromUtf8("Tovrin综合应用程序"));
    EXPECT_FALSE(design.rightsNotice.caption.isEmpty());
}

}  // namespace
}  // namespace launcher
