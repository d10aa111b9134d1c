#pragma once
// Fonts in design files: {"name": "Tahoma", "size": 9, "weight": 400, "charset": 0,
// "italic": false, "underline": false, "strikethrough": false}; name and size are required.
#include <QFont>

#include "candybutton/property_bag.h"
#include "launcher/json_fields.h"

namespace launcher {

candy::FontDesc readFontDesc(const JsonFields& fields);

// The Qt font of a stored font. A face the system lacks (SimSun, Tahoma on Linux) is left to
// the system's font substitution, which picks a face that has the characters of the text.
QFont toQFont(const candy::FontDesc& desc);

}  // namespace launcher
