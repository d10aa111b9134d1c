#pragma once
// A picture element of a design file:
//   {"left": 5160, "top": 0, "width": 3030, "height": 345, "picture": "pictures/banner.jpg",
//    "toolTipText": "..."}   (toolTipText optional)
// The picture is shown at its natural size, which must agree with width and height.
#include <QImage>
#include <QString>

#include "launcher/json_fields.h"
#include "launcher/picture_loader.h"

namespace launcher {

struct PictureDesign {
    int left = 0;  // twips, in the parent's coordinates
    int top = 0;
    int width = 0;
    int height = 0;
    QImage picture;
    QString toolTipText;
};

PictureDesign readPictureDesign(const JsonFields& fields, const PictureLoader& pictures);

}  // namespace launcher
