/*
 * Builds the browser window's design: a fixed caption, a sizable border with a taskbar button,
 * client size and screen position in twips, the application palette's button colour as background,
 * and the first icon found among four resource paths.
 */
#include "browser/browser_window_design.h"

#include <QApplication>
#include <QFile>
#include <QPalette>

namespace browser {
namespace {

// The 64 × 64 icon shared with the main window, if the application carries it.
QIcon sharedIcon() {
    // Tried in order and the first existing path wins, so in each prefix the .ico comes before the
    // .png.
    for (const char* path :
         {":/tovrin/icon.ico", ":/tovrin/icon.png", ":/icon.ico", ":/icon.png"}) {
        if (QFile::exists(QString::fromLatin1(path))) return QIcon(QString::fromLatin1(path));
    }
    // With no file found the window gets an empty icon.
    return QIcon();
}

}  // namespace

forms::FormDesign browserWindowDesign() {
    forms::FormDesign design;
    design.caption = QStringLiteral("Qelvan for IE");
    design.border = forms::BorderStyle::Sizable;
    design.clientWidth = 4680;
    design.clientHeight = 3090;
    design.clientPosition = QPoint(3030, 2220);
    design.showInTaskbar = true;
    design.backColor = QApplication::palette().color(QPalette::Button);
    design.icon = sharedIcon();
    return design;
}

}  // namespace browser
