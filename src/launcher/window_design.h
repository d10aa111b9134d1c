#pragma once
// The window part of a design file:
//   {"caption": "...", "borderStyle": "FixedToolWindow" | "SizableToolWindow" | "Sizable",
//    "clientWidth": 8175, "clientHeight": 6390,
//    "clientLeft": 7920, "clientTop": 2085,      (both absent: centred on the screen)
//    "showInTaskbar": true, "backColor": "ButtonFace" | "#RRGGBB",
//    "picture": "pictures/background.jpg", "icon": "pictures/icon.png"}  (pictures optional)
#include <QColor>

#include "forms/form.h"
#include "launcher/json_fields.h"
#include "launcher/picture_loader.h"

namespace launcher {

forms::FormDesign readWindowDesign(const JsonFields& fields, const PictureLoader& pictures);

// "ButtonFace" (the system's button-face colour) or "#RRGGBB".
QColor readColor(const JsonFields& fields, const char* key);

// A picture named under `key`, loaded; DesignError when it cannot be read.
QImage readPicture(const JsonFields& fields, const char* key, const PictureLoader& pictures);

}  // namespace launcher
