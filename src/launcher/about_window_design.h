#pragma once
// The About window's design file (form3.json):
//   {"window": { see window_design.h },
//    "frame1": {"left", "top", "width", "height", "caption", "font", "backColor"},
//    "image1": { see picture_design.h },                       (in frame1's coordinates)
//    "label3": {"left", "top", "width", "height", "caption", "font", "backColor"},  (ditto)
//    "label4": { as label3 }}
// The labels are opaque: their back colour fills them.
#include <QByteArray>
#include <QColor>
#include <QString>

#include "candybutton/property_bag.h"
#include "forms/form.h"
#include "launcher/picture_design.h"
#include "launcher/picture_loader.h"

namespace launcher {

struct TextDesign {
    int left = 0;  // twips, in the parent's coordinates
    int top = 0;
    int width = 0;
    int height = 0;
    QString caption;
    candy::FontDesc font;
    QColor backColor;
};

struct AboutWindowDesign {
    forms::FormDesign window;
    TextDesign frame;
    PictureDesign logo;
    TextDesign productName;
    TextDesign rightsNotice;
};

// Throws DesignError.
AboutWindowDesign parseAboutWindowDesign(const QString& fileName, const QByteArray& json,
                                         const PictureLoader& pictures);
AboutWindowDesign loadAboutWindowDesign(const QString& path);

}  // namespace launcher
