// The built-in design's button actions: kinds, sizes and the addresses as they are handed on.
#include "launcher/launch_table.h"

#include <gtest/gtest.h>

namespace launcher {
namespace {

using enum ActionKind;

// Expected values per button. Width and height are 0 on every row that isn't OpenPageSized.
struct Row {
    const char* button;
    const char* caption;
    ActionKind kind;
    int width;
    int height;
    const char* address;  // the whole address as the launcher gets it; nullptr: none
};

// One entry per button, 23 in all, in button-number order. RowsMatchTheButtons also requires the
// table to hold exactly this many actions.
const Row kRows[] = {
    {"CandyButton1", "163邮箱", OpenPageMaximized, 0, 0, "http://mail.163.com/#163"},
    {"CandyButton2", "QQ工具箱", OpenPageSized, 12495, 8715, "http://tool.chinaz.com/tool.html"},
    {"CandyButton3", "QQ头像", OpenPageSized, 8265, 8025,
     "http://www.qqtouxiang.com/apps/qqtouxiang/"},
    {"CandyButton4", "IP地址查询", OpenPageSized, 8100, 5040, "http://app.baidu.com/ada_chaadres"},
    {"CandyButton5", "WAPQQ图标点亮", OpenPageSized, 4815, 8550, "http://tool.chinaz.com/qqwap/"},
    {"CandyButton6", "秒表计时器", OpenPageSized, 8430, 6060,
     "http://app.baidu.com/bd_miaodao.php"},
    {"CandyButton7", "MP3播放器", OpenPageSized, 8145, 6060, "http://app.baidu.com/ada_mp3play"},
    {"CandyButton8", "56视频", OpenPageMaximized, 0, 0, "http://www.56.com/randplay360/"},
    {"CandyButton9", "QQ好友印象", OpenPageSized, 7965, 7275, "http://app.baidu.com/ada_yinxiang"},
    {"CandyButton10", "web飞信", OpenPageMaximized, 0, 0,
     "https://webim.feixin.10086.cn/login.aspx?"},
    {"CandyButton11", "土豆视频", OpenPageMaximized, 0, 0, "http://www.tudou.com/360api/index.php"},
    {"CandyButton12", "多米动听", OpenPageSized, 4710, 7995, "http://www.duomi.com/webapp/"},
    {"CandyButton13", "迅雷看看", OpenPageMaximized, 0, 0,
     "http://www.kankan.com/channel360/channel360_index.html"},
    {"CandyButton14", "酷6视频", OpenPageMaximized, 0, 0,
     "http://www.ku6.com/service/360/filmlist/c1s0o1-p0.html"},
    {"CandyButton15", "网速测试", OpenPageSized, 12120, 7845,
     "http://www.speedtest.cn/speed/index_360"},
    {"CandyButton16", "热播电影", OpenPageMaximized, 0, 0,
     "http://www.hao123.com/a/top10/dianying.html"},
    {"CandyButton17", "奇艺视频", OpenPageMaximized, 0, 0, "http://www.qiyi.com/mini/360.html"},
    {"CandyButton18", "酷狗音乐", OpenPageSized, 11505, 8535, "http://www.kugou.com/360desk.html"},
    {"CandyButton19", "webQQ", OpenPageMaximized, 0, 0, "http://web.qq.com"},
    {"CandyButton20", "关于", ShowAbout, 0, 0, nullptr},
    {"CandyButton21", "进入", OpenPageExternally, 0, 0, "http://blog.example.com/tovrin"},
    {"CandyButton22", "疑难解答", ShowTroubleshooting, 0, 0, nullptr},
    {"CandyButton23", "反馈问题", OpenPageExternally, 0, 0, "http://mail.qq.com"},
};

// Splits "scheme://host rest" without any normalisation, so that "?", "#" and an absent
// path stay visible.
struct SplitAddress {
    QString scheme;
    QString host;
    QString rest;
};
SplitAddress split(const QString& address) {
    const qsizetype schemeEnd = address.indexOf(QLatin1String("://"));
    if (schemeEnd < 0) return {};
    // The +3 skips the "://" itself.
    const qsizetype hostStart = schemeEnd + 3;
    qsizetype hostEnd = address.size();
    // The host ends at the earliest '/', '?' or '#' after it. If none is found, hostEnd stays at
    // the end and the whole remainder is host.
    for (const QChar c : {QChar('/'), QChar('?'), QChar('#')}) {
        const qsizetype at = address.indexOf(c, hostStart);
        if (at >= 0 && at < hostEnd) hostEnd = at;
    }
    return {address.left(schemeEnd), address.mid(hostStart, hostEnd - hostStart),
            address.mid(hostEnd)};
}

// Every expected row must be found by name and match field by field. The size check means the
// table has no rows beyond these.
TEST(LaunchTableTest, RowsMatchTheButtons) {
    ASSERT_EQ(launchTable().size(), std::size(kRows));
    for (const Row& expected : kRows) {
        SCOPED_TRACE(expected.button);
        const LaunchAction* found = findLaunchAction(QString::fromUtf8(expected.button));
        ASSERT_NE(found, nullptr);
        const LaunchAction& action = *found;
        EXPECT_EQ(action.buttonName, QString::fromUtf8(expected.button));
        EXPECT_EQ(action.caption, QString::fromUtf8(expected.caption));
        EXPECT_EQ(action.kind, expected.kind);
        EXPECT_EQ(action.widthTwips, expected.width);
        EXPECT_EQ(action.heightTwips, expected.height);
        // closeFirstOnFailure is expected on every sized row and, among the other rows, only on
        // CandyButton13.
        EXPECT_EQ(action.closeFirstOnFailure,
                  expected.kind == OpenPageSized || action.buttonName == "CandyButton13");
        if (expected.address == nullptr) {
            EXPECT_TRUE(action.address.isEmpty());
            continue;
        }
        // Exactly as stored: a trailing "?", a fragment, no "/" after a bare host.
        EXPECT_EQ(action.address, QString::fromUtf8(expected.address));
    }
}

TEST(LaunchTableTest, PagesOfTheSameSiteShareTheirHost) {
    // Hosts are compared rather than whole addresses, so differing paths don't matter. The lookup
    // result is dereferenced unchecked, so these names must exist in the table.
    const auto host = [](const char* name) {
        return split(findLaunchAction(QString::fromLatin1(name))->address).host;
    };
    // CandyButton2 and CandyButton5 share one host; CandyButton4, 6, 7 and 9 share another.
    EXPECT_EQ(host("CandyButton5"), host("CandyButton2"));
    for (const char* name : {"CandyButton6", "CandyButton7", "CandyButton9"}) {
        EXPECT_EQ(host(name), host("CandyButton4")) << name;
    }
    // The maker's blog is a placeholder on a reserved example domain.
    EXPECT_TRUE(host("CandyButton21").endsWith(QLatin1String("example.com")));
}

TEST(LaunchTableTest, UnknownNamesHaveNoAction) {
    // Lookup is exact: a name past the last button, a change of case and an empty string all give
    // nullptr.
    EXPECT_EQ(findLaunchAction(QStringLiteral("CandyButton24")), nullptr);
    EXPECT_EQ(findLaunchAction(QStringLiteral("candybutton1")), nullptr);
    EXPECT_EQ(findLaunchAction(QString()), nullptr);
}

}  // namespace
}  // namespace launcher
