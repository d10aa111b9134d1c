// Button actions in design files: what each kind reads, and which addresses each may open.
#include "launcher/action_design.h"

#include <gtest/gtest.h>

#include <QJsonObject>

#include "launcher/design_error.h"

namespace launcher {
namespace {

using enum ActionKind;

// Wraps readLaunchAction with the context text that starts every DesignError, plus a fixed button
// name and caption that every result must carry through unchanged.
LaunchAction read(const QJsonObject& action) {
    return readLaunchAction(JsonFields(action, QStringLiteral("form1.json: button Mine: action")),
                            QStringLiteral("Mine"), QStringLiteral("我的"));
}

// Kind values and key names match in any case ("openpagemaximized", "WIDTH", "Kind").
// closeFirstOnFailure is true for OpenPageSized even when the key is absent, but false for
// OpenPageMaximized unless it is set. Kinds that open nothing read back zero sizes and an empty
// address. Sizes are stored in twips exactly as given.
TEST(ActionDesignTest, EachKindReadsItsKeys) {
    const struct {
        QJsonObject json;
        LaunchAction expected;
    } cases[] = {
        {{{"kind", "OpenPageMaximized"}, {"address", "https://mail.example.com/#inbox"}},
         {"Mine", "我的", OpenPageMaximized, 0, 0, "https://mail.example.com/#inbox", false}},
        {{{"kind", "openpagemaximized"},
          {"address", "http://video.example.com"},
          {"closeFirstOnFailure", true}},
         {"Mine", "我的", OpenPageMaximized, 0, 0, "http://video.example.com", true}},
        {{{"kind", "OpenPageSized"},
          {"address", "http://tool.example.com/x?"},
          {"width", 4710},
          {"height", 7995}},
         {"Mine", "我的", OpenPageSized, 4710, 7995, "http://tool.example.com/x?", true}},
        {{{"kind", "OpenPageSized"},
          {"address", "http://tool.example.com/"},
          {"WIDTH", 15},
          {"height", 30},
          {"closeFirstOnFailure", true}},
         {"Mine", "我的", OpenPageSized, 15, 30, "http://tool.example.com/", true}},
        {{{"kind", "OpenPageExternally"}, {"address", "mailto:tovrin@example.com"}},
         {"Mine", "我的", OpenPageExternally, 0, 0, "mailto:tovrin@example.com", false}},
        {{{"kind", "OpenPageExternally"}, {"address", "https://blog.example.com/tovrin"}},
         {"Mine", "我的", OpenPageExternally, 0, 0, "https://blog.example.com/tovrin", false}},
        {{{"kind", "ShowTroubleshooting"}}, {"Mine", "我的", ShowTroubleshooting, 0, 0, "", false}},
        {{{"Kind", "ShowAbout"}}, {"Mine", "我的", ShowAbout, 0, 0, "", false}},
    };
    for (const auto& c : cases) {
        const LaunchAction& want = c.expected;
        // The two show kinds both have an empty address, so the kind's number is added to the
        // trace to tell their cases apart.
        SCOPED_TRACE(want.address.toStdString() + " " + std::to_string(int(want.kind)));
        // Any DesignError thrown here is not caught, so gtest reports it as a failure of the whole
        // test.
        const LaunchAction got = read(c.json);
        EXPECT_EQ(got.buttonName, want.buttonName);
        EXPECT_EQ(got.caption, want.caption);
        EXPECT_EQ(got.kind, want.kind);
        EXPECT_EQ(got.widthTwips, want.widthTwips);
        EXPECT_EQ(got.heightTwips, want.heightTwips);
        EXPECT_EQ(got.address, want.address);
        EXPECT_EQ(got.closeFirstOnFailure, want.closeFirstOnFailure);
    }
}

// A kind takes only the keys it uses, so that a size or address given to the wrong kind is
// not silently ignored.
TEST(ActionDesignTest, KeysOfOtherKindsAreRefused) {
    // Each object is valid for its kind apart from one extra key. OpenPageExternally refuses
    // closeFirstOnFailure as well as sizes.
    const QJsonObject cases[] = {
        {{"kind", "ShowAbout"}, {"address", "http://example.com"}},
        {{"kind", "ShowTroubleshooting"}, {"closeFirstOnFailure", true}},
        {{"kind", "OpenPageMaximized"}, {"address", "http://example.com"}, {"width", 4000}},
        {{"kind", "OpenPageExternally"}, {"address", "http://example.com"}, {"height", 4000}},
        {{"kind", "OpenPageExternally"},
         {"address", "http://example.com"},
         {"closeFirstOnFailure", true}},
    };
    for (const QJsonObject& json : cases) {
        SCOPED_TRACE(json.value("kind").toString().toStdString());
        try {
            read(json);
            // Reached only if read returned instead of throwing.
            ADD_FAILURE() << "accepted";
        } catch (const DesignError& error) {
            // A search rather than an equality check, because the message goes on to name the
            // refused key.
            EXPECT_NE(
                std::string(error.what()).find("form1.json: button Mine: action: unknown key"),
                std::string::npos)
                << error.what();
        }
    }
}

TEST(ActionDesignTest, AddressesByKind) {
    const struct {
        const char* address;
        bool inBrowser;  // OpenPageMaximized and OpenPageSized
        bool outside;    // OpenPageExternally
    } cases[] = {
        {"http://mail.163.com/#163", true, true},
        {"https://webim.example.cn/login.aspx?", true, true},
        {"HTTP://WEB.QQ.COM", true, true},
        {"http://web.qq.com", true, true},
        {"mailto:tovrin@example.com", false, true},
        {"mailto:", false, false},
        {"file:///etc/passwd", false, false},
        {"javascript:alert(1)", false, false},
        {"ftp://files.example.com/", false, false},
        {"about:blank", false, false},
        {"http://", false, false},
        {"http:/mail.example.com", false, false},
        {"mail.example.com", false, false},
        {"", false, false},
        {" http://mail.example.com", false, false},
        {"http://mail.example.com/a b", false, false},
        {"--help", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        const QString address = QString::fromUtf8(c.address);
        for (const ActionKind kind : {OpenPageMaximized, OpenPageSized}) {
            // An empty problem text means the address is accepted. Both browser kinds must agree
            // on every address.
            EXPECT_EQ(addressProblem(kind, address).isEmpty(), c.inBrowser);
        }
        EXPECT_EQ(addressProblem(OpenPageExternally, address).isEmpty(), c.outside);
    }
    // The problem text lists the schemes the kind allows and quotes the refused address.
    EXPECT_EQ(addressProblem(OpenPageExternally, QStringLiteral("gopher://x")),
              QStringLiteral("must be an http, https or mailto address, not \"gopher://x\""));
}

}  // namespace
}  // namespace launcher
