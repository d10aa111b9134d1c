#pragma once
// One button of a design file:
//   {"name": "CandyButton1", "left": 4080, "top": 3360, "width": 1335, "height": 495,
//    "tabIndex": 0, "toolTipText": "163邮箱",
//    "properties": { the button's stored property set, see readStoredProperties },
//    "action": { what a click does, see action_design.h }}
#include <QString>

#include "candybutton/property_bag.h"
#include "launcher/json_fields.h"
#include "launcher/launch_action.h"

namespace launcher {

struct ButtonDesign {
    QString name;
    int left = 0;  // twips, in the window's client area
    int top = 0;
    int width = 0;
    int height = 0;
    int tabIndex = 0;
    QString toolTipText;
    // What the button reads when it is created: its persistent properties under their keys,
    // plus its size in HIMETRIC as "_ExtentX" and "_ExtentY".
    candy::MemoryPropertyBag properties;
    LaunchAction action;
};

// Element `index` of the "buttons" list of `fileName`.
ButtonDesign readButtonDesign(const QJsonValue& element, const QString& fileName, int index);

// The stored property set: any of "font" (a font, see font_design.h), "caption" (text),
// "style", "pictureAlignment", "foreColor", "colorButtonHover", "colorButtonUp",
// "colorButtonDown", "colorBright", "borderBrightness", "colorScheme" (numbers or "0x..."
// texts; colours are 0x00BBGGRR), "checked", "displayHand" (true/false), "_extentX",
// "_extentY". A missing key reads as the button's default. The extents, when given, must agree
// with the size in twips; when absent they are computed from it.
candy::MemoryPropertyBag readStoredProperties(const JsonFields& fields, int widthTwips,
                                              int heightTwips);

}  // namespace launcher
