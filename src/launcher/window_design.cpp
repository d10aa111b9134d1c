/*
 * Reads a window's settings from design-file fields into a forms::FormDesign, checking each
 * value's form and reporting a bad one through the fields object under its key. readColor and
 * readPicture are public as well as used here for the back colour, background picture and icon.
 */
#include "launcher/window_design.h"

#include <QApplication>
#include <QPalette>

#include "candybutton/hex_color.h"

namespace launcher {

namespace {

// Names match case-insensitively, so "sizable" gives Sizable; any other name is reported together
// with the text found.
forms::BorderStyle readBorderStyle(const JsonFields& fields) {
    const QString name = fields.requireString("borderStyle");
    const std::pair<const char*, forms::BorderStyle> styles[] = {
        {"FixedToolWindow", forms::BorderStyle::FixedToolWindow},
        {"SizableToolWindow", forms::BorderStyle::SizableToolWindow},
        {"Sizable", forms::BorderStyle::Sizable},
    };
    for (const auto& [text, style] : styles) {
        if (name.compare(QLatin1String(text), Qt::CaseInsensitive) == 0) return style;
    }
    fields.failKey(
        "borderStyle",
        QStringLiteral("must be FixedToolWindow, SizableToolWindow or Sizable, not \"%1\"")
            .arg(name));
}

}  // namespace

QColor readColor(const JsonFields& fields, const char* key) {
    const QString text = fields.requireString(key);
    if (text.compare(QLatin1String("ButtonFace"), Qt::CaseInsensitive) == 0) {
        return QApplication::palette().color(QPalette::Button);
    }
    // Only a hash and six hex digits pass: "#FFF" fails the length test even though Qt accepts the
    // short form.
    if (text.size() == 7 && text.startsWith(QLatin1Char('#')) &&
        candy::parseHexColor(text.mid(1))) {
        return QColor(text);
    }
    fields.failKey(key,
                   QStringLiteral("must be \"ButtonFace\" or \"#RRGGBB\", not \"%1\"").arg(text));
}

QImage readPicture(const JsonFields& fields, const char* key, const PictureLoader& pictures) {
    const QString name = fields.requireString(key);
    QImage picture = pictures(name);
    if (picture.isNull()) {
        fields.fail(QStringLiteral("picture \"%1\" cannot be read").arg(name));
    }
    return picture;
}

forms::FormDesign readWindowDesign(const JsonFields& fields, const PictureLoader& pictures) {
    // Unknown keys are checked first, so a misspelt key is reported rather than ignored.
    fields.rejectUnknownKeys({"caption", "borderStyle", "clientWidth", "clientHeight", "clientLeft",
                              "clientTop", "showInTaskbar", "backColor", "picture", "icon"});
    forms::FormDesign design;
    design.caption = fields.requireString("caption");
    design.border = readBorderStyle(fields);
    design.clientWidth = fields.requireSize("clientWidth");
    design.clientHeight = fields.requireSize("clientHeight");
    // Either position key asks for both; with neither, clientPosition stays unset.
    if (fields.has("clientLeft") || fields.has("clientTop")) {
        design.clientPosition =
            QPoint(fields.requireInt("clientLeft"), fields.requireInt("clientTop"));
    }
    design.showInTaskbar = fields.requireBool("showInTaskbar");
    design.backColor = readColor(fields, "backColor");
    // Picture and icon are optional, but a named one that cannot be loaded is reported.
    if (fields.has("picture")) design.picture = readPicture(fields, "picture", pictures);
    if (fields.has("icon")) {
        design.icon = QIcon(QPixmap::fromImage(readPicture(fields, "icon", pictures)));
    }
    return design;
}

}  // namespace launcher
