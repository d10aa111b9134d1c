#pragma once
// Fixed texts of the launcher's messages (UTF-8).
namespace launcher {

// Captions every message box of the launcher.
inline constexpr const char* kApplicationTitle = "应用";

// Shown when the browser window cannot take a page's size (it is maximized or minimized).
inline constexpr const char* kCloseFirstMessage = "请先关闭窗口！";

// The help about script-error prompts, one line.
inline constexpr const char* kTroubleshootingText =
    "问：为什么会出现“当前页面的脚本发生错误”的提示呢？答：若要关闭脚本调试器，打开“Internet "
    "Explorer”浏览器，在“工具”菜单上单击“Internet "
    "选项”。在“高级”选项卡上选择“禁用脚本调试”复选框，然后单击“确定”。";

}  // namespace launcher
