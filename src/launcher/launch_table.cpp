#include "launcher/launch_table.h"

#include <array>

namespace launcher {

namespace {

using enum ActionKind;

LaunchAction Maximized(const char* name, const char* caption, const char* address) {
    return {QString::fromUtf8(name),
            QString::fromUtf8(caption),
            OpenPageMaximized,
            0,
            0,
            QString::fromUtf8(address),
            false};
}

LaunchAction Sized(const char* name, const char* caption, int width, int height,
                   const char* address) {
    return {QString::fromUtf8(name),
            QString::fromUtf8(caption),
            OpenPageSized,
            width,
            height,
            QString::fromUtf8(address),
            true};
}

LaunchAction Other(const char* name, const char* caption, ActionKind kind,
                   const char* address = "") {
    return {QString::fromUtf8(name),
            QString::fromUtf8(caption),
            kind,
            0,
            0,
            QString::fromUtf8(address),
            false};
}

// Xunlei Kankan opens maximized but answers a failure like the sized pages do.
LaunchAction MaximizedWithCloseFirst(const char* name, const char* caption, const char* address) {
    LaunchAction action = Maximized(name, caption, address);
    action.closeFirstOnFailure = true;
    return action;
}

const std::array<LaunchAction, 23>& Table() {
    static const std::array<LaunchAction, 23> table = {
        Maximized("CandyButton1", "163邮箱", "http://mail.163.com/#163"),
        Sized("CandyButton2", "QQ工具箱", 12495, 8715, "http://tool.chinaz.com/tool.html"),
        Sized("CandyButton3", "QQ头像", 8265, 8025, "http://www.qqtouxiang.com/apps/qqtouxiang/"),
        Sized("CandyButton4", "IP地址查询", 8100, 5040, "http://app.baidu.com/ada_chaadres"),
        Sized("CandyButton5", "WAPQQ图标点亮", 4815, 8550, "http://tool.chinaz.com/qqwap/"),
        Sized("CandyButton6", "秒表计时器", 8430, 6060, "http://app.baidu.com/bd_miaodao.php"),
        Sized("CandyButton7", "MP3播放器", 8145, 6060, "http://app.baidu.com/ada_mp3play"),
        Maximized("CandyButton8", "56视频", "http://www.56.com/randplay360/"),
        Sized("CandyButton9", "QQ好友印象", 7965, 7275, "http://app.baidu.com/ada_yinxiang"),
        Maximized("CandyButton10", "web飞信", "https://webim.feixin.10086.cn/login.aspx?"),
        Maximized("CandyButton11", "土豆视频", "http://www.tudou.com/360api/index.php"),
        Sized("CandyButton12", "多米动听", 4710, 7995, "http://www.duomi.com/webapp/"),
        MaximizedWithCloseFirst("CandyButton13", "迅雷看看",
                                "http://www.kankan.com/channel360/channel360_index.html"),
        Maximized("CandyButton14", "酷6视频",
                  "http://www.ku6.com/service/360/filmlist/c1s0o1-p0.html"),
        Sized("CandyButton15", "网速测试", 12120, 7845, "http://www.speedtest.cn/speed/index_360"),
        Maximized("CandyButton16", "热播电影", "http://www.hao123.com/a/top10/dianying.html"),
        Maximized("CandyButton17", "奇艺视频", "http://www.qiyi.com/mini/360.html"),
        Sized("CandyButton18", "酷狗音乐", 11505, 8535, "http://www.kugou.com/360desk.html"),
        Maximized("CandyButton19", "webQQ", "http://web.qq.com"),
        Other("CandyButton20", "关于", ShowAbout),
        Other("CandyButton21", "进入", OpenPageExternally, "http://blog.example.com/tovrin"),
        Other("CandyButton22", "疑难解答", ShowTroubleshooting),
        Other("CandyButton23", "反馈问题", OpenPageExternally, "http://mail.qq.com"),
    };
    return table;
}

}  // namespace

std::span<const LaunchAction> LaunchTable() { return Table(); }

const LaunchAction* FindLaunchAction(const QString& buttonName) {
    for (const LaunchAction& action : Table()) {
        if (action.buttonName == buttonName) return &action;
    }
    return nullptr;
}

}  // namespace launcher
