// The built-in design's button actions: kinds, sizes and the addresses as they are handed on.
#include "launcher/launch_table.h"

#include <gtest/gtest.h>

#include <QUrl>

namespace launcher {
namespace {

using enum ActionKind;

struct Row {
    const char* button;
    const char* caption;
    ActionKind kind;
    int width;
    int height;
    const char* afterHost;  // nullptr: no address
};

const Row kRows[] = {
    {"CandyButton1", "163邮箱", OpenPageMaximized, 0, 0, "/#163"},
    {"CandyButton2", "QQ工具箱", OpenPageSized, 12495, 8715, "/tool.html"},
    {"CandyButton3", "QQ头像", OpenPageSized, 8265, 8025, "/apps/qqtouxiang/"},
    {"CandyButton4", "IP地址查询", OpenPageSized, 8100, 5040, "/ada_chaadres"},
    {"CandyButton5", "WAPQQ图标点亮", OpenPageSized, 4815, 8550, "/qqwap/"},
    {"CandyButton6", "秒表计时器", OpenPageSized, 8430, 6060, "/bd_miaodao.php"},
    {"CandyButton7", "MP3播放器", OpenPageSized, 8145, 6060, "/ada_mp3play"},
    {"CandyButton8", "56视频", OpenPageMaximized, 0, 0, "/randplay360/"},
    {"CandyButton9", "QQ好友印象", OpenPageSized, 7965, 7275, "/ada_yinxiang"},
    {"CandyButton10", "web飞信", OpenPageMaximized, 0, 0, "/login.aspx?"},
    {"CandyButton11", "土豆视频", OpenPageMaximized, 0, 0, "/360api/index.php"},
    {"CandyButton12", "多米动听", OpenPageSized, 4710, 7995, "/webapp/"},
    {"CandyButton13", "迅雷看看", OpenPageMaximized, 0, 0, "/channel360/channel360_index.html"},
    {"CandyButton14", "酷6视频", OpenPageMaximized, 0, 0, "/service/360/filmlist/c1s0o1-p0.html"},
    {"CandyButton15", "网速测试", OpenPageSized, 12120, 7845, "/speed/index_360"},
    {"CandyButton16", "热播电影", OpenPageMaximized, 0, 0, "/a/top10/dianying.html"},
    {"CandyButton17", "奇艺视频", OpenPageMaximized, 0, 0, "/mini/360.html"},
    {"CandyButton18", "酷狗音乐", OpenPageSized, 11505, 8535, "/360desk.html"},
    {"CandyButton19", "webQQ", OpenPageMaximized, 0, 0, ""},
    {"CandyButton20", "关于", ShowAbout, 0, 0, nullptr},
    {"CandyButton21", "进入", OpenPageExternally, 0, 0, "/tovrin"},
    {"CandyButton22", "疑难解答", ShowTroubleshooting, 0, 0, nullptr},
    {"CandyButton23", "反馈问题", OpenPageExternally, 0, 0, ""},
};

// Splits "scheme://host rest" without any normalisation, so that "?", "#" and an absent
// path stay visible.
struct SplitAddress {
    QString scheme;
    QString host;
    QString rest;
};
SplitAddress Split(const QString& address) {
    const qsizetype schemeEnd = address.indexOf(QLatin1String("://"));
    if (schemeEnd < 0) return {};
    const qsizetype hostStart = schemeEnd + 3;
    qsizetype hostEnd = address.size();
    for (const QChar c : {QChar('/'), QChar('?'), QChar('#')}) {
        const qsizetype at = address.indexOf(c, hostStart);
        if (at >= 0 && at < hostEnd) hostEnd = at;
    }
    return {address.left(schemeEnd), address.mid(hostStart, hostEnd - hostStart),
            address.mid(hostEnd)};
}

TEST(LaunchTableTest, RowsMatchTheButtons) {
    ASSERT_EQ(LaunchTable().size(), std::size(kRows));
    for (const Row& expected : kRows) {
        SCOPED_TRACE(expected.button);
        const LaunchAction* found = FindLaunchAction(QString::fromUtf8(expected.button));
        ASSERT_NE(found, nullptr);
        const LaunchAction& action = *found;
        EXPECT_EQ(action.buttonName, QString::fromUtf8(expected.button));
        EXPECT_EQ(action.caption, QString::fromUtf8(expected.caption));
        EXPECT_EQ(action.kind, expected.kind);
        EXPECT_EQ(action.widthTwips, expected.width);
        EXPECT_EQ(action.heightTwips, expected.height);
        EXPECT_EQ(action.closeFirstOnFailure,
                  expected.kind == OpenPageSized || action.buttonName == "CandyButton13");
        if (expected.afterHost == nullptr) {
            EXPECT_TRUE(action.address.isEmpty());
            continue;
        }
        const SplitAddress parts = Split(action.address);
        EXPECT_EQ(parts.scheme,
                  action.buttonName == "CandyButton10" ? QString("https") : QString("http"));
        EXPECT_EQ(parts.rest, QString::fromUtf8(expected.afterHost));
        const QUrl url(action.address, QUrl::StrictMode);
        EXPECT_TRUE(url.isValid()) << url.errorString().toStdString();
        EXPECT_EQ(url.host(), parts.host);
        EXPECT_FALSE(parts.host.isEmpty());
    }
}

TEST(LaunchTableTest, PagesOfTheSameSiteShareTheirHost) {
    const auto host = [](const char* name) {
        return Split(FindLaunchAction(QString::fromLatin1(name))->address).host;
    };
    EXPECT_EQ(host("CandyButton5"), host("CandyButton2"));
    for (const char* name : {"CandyButton6", "CandyButton7", "CandyButton9"}) {
        EXPECT_EQ(host(name), host("CandyButton4")) << name;
    }
    // The maker's blog is a placeholder on a reserved example domain.
    EXPECT_TRUE(host("CandyButton21").endsWith(QLatin1String("example.com")));
}

TEST(LaunchTableTest, UnknownNamesHaveNoAction) {
    EXPECT_EQ(FindLaunchAction(QStringLiteral("CandyButton24")), nullptr);
    EXPECT_EQ(FindLaunchAction(QStringLiteral("candybutton1")), nullptr);
    EXPECT_EQ(FindLaunchAction(QString()), nullptr);
}

}  // namespace
}  // namespace launcher
