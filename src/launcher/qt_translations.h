// Qt's own texts in the launcher's language.
#pragma once

class QCoreApplication;

namespace launcher {

// Makes every text that Qt or the web engine shows Simplified Chinese, whatever the system's
// locale: message box buttons, the file and print dialogs, the page's menu and the engine's own
// pages. A catalogue that is not installed leaves Qt's English texts and one line in the event
// log; the program runs on.
void useChineseQtTexts(QCoreApplication& app);

}  // namespace launcher
