/*
 * Reads one entry of a design's buttons list into a ButtonDesign: placement, tab index, tooltip,
 * stored properties as a MemoryPropertyBag, and the action. Properties are written only when
 * present, except _ExtentX and _ExtentY, which are always written from the button's twips; a
 * stored extent must equal that figure. Error places name the list index until the name is read,
 * then the button's name.
 */
#include "launcher/button_design.h"

#include "launcher/action_design.h"
#include "launcher/font_design.h"
#include "launcher/himetric.h"

namespace launcher {

namespace {

// Read with requireBits and written as they are.
constexpr const char* kNumberKeys[] = {
    "ForeColor",       "PictureAlignment", "Style",       "ColorButtonHover", "ColorButtonUp",
    "ColorButtonDown", "BorderBrightness", "ColorBright", "ColorScheme",
};
constexpr const char* kBoolKeys[] = {"Checked", "DisplayHand"};

// The extent written is always the one computed from twips; a stored value only serves as a check,
// and a mismatch reports the stored value, the dimension, the twips and the computed figure.
void writeExtent(candy::MemoryPropertyBag& bag, const JsonFields& fields, const char* key,
                 const char* sizeName, int twips) {
    const int expected = twipsToHimetric(twips);
    if (fields.has(key)) {
        const int stored = fields.requireInt(key);
        if (stored != expected) {
            fields.failKey(key, QStringLiteral("is %1 but the %2 %3 twips make %4")
                                    .arg(stored)
                                    .arg(QLatin1String(sizeName))
                                    .arg(twips)
                                    .arg(expected));
        }
    }
    // Written whether or not the key was present, as a 32-bit integer.
    bag.write(QLatin1String(key), candy::PropertyValue(std::int32_t{expected}),
              candy::PropertyValue());
}

}  // namespace

candy::MemoryPropertyBag readStoredProperties(const JsonFields& fields, int widthTwips,
                                              int heightTwips) {
    fields.rejectUnknownKeys({"Font", "Caption", "ForeColor", "PictureAlignment", "Style",
                              "Checked", "ColorButtonHover", "ColorButtonUp", "ColorButtonDown",
                              "BorderBrightness", "ColorBright", "DisplayHand", "ColorScheme",
                              "_ExtentX", "_ExtentY"});
    candy::MemoryPropertyBag bag;
    const candy::PropertyValue noDefault;
    if (fields.has("Font")) {
        bag.write(QStringLiteral("Font"), readFontDesc(fields.requireObject("Font")), noDefault);
    }
    if (fields.has("Caption")) {
        bag.write(QStringLiteral("Caption"), fields.requireString("Caption"), noDefault);
    }
    for (const char* key : kNumberKeys) {
        if (fields.has(key)) bag.write(QLatin1String(key), fields.requireBits(key), noDefault);
    }
    for (const char* key : kBoolKeys) {
        if (fields.has(key)) bag.write(QLatin1String(key), fields.requireBool(key), noDefault);
    }
    writeExtent(bag, fields, "_ExtentX", "width", widthTwips);
    writeExtent(bag, fields, "_ExtentY", "height", heightTwips);
    return bag;
}

ButtonDesign readButtonDesign(const QJsonValue& element, const QString& fileName, int index) {
    const QString listPlace = QStringLiteral("%1: buttons[%2]").arg(fileName).arg(index);
    if (!element.isObject()) {
        // An empty object is built only to carry the list place into the error.
        JsonFields(QJsonObject(), listPlace).fail(QStringLiteral("must be an object"));
    }
    const JsonFields unnamed(element.toObject(), listPlace);
    ButtonDesign design;
    design.name = unnamed.requireString("name");
    // An empty name is refused because the next error place is built from it.
    if (design.name.isEmpty()) unnamed.failKey("name", QStringLiteral("must not be empty"));

    // The same object read again, now with a place naming the button instead of its index.
    const JsonFields fields(element.toObject(),
                            QStringLiteral("%1: button %2").arg(fileName, design.name));
    fields.rejectUnknownKeys({"name", "left", "top", "width", "height", "tabIndex", "toolTipText",
                              "properties", "action"});
    design.left = fields.requireInt("left");
    design.top = fields.requireInt("top");
    design.width = fields.requireSize("width");
    design.height = fields.requireSize("height");
    design.tabIndex = fields.requireSize("tabIndex");
    design.toolTipText = fields.requireString("toolTipText");
    const JsonFields properties = fields.requireObject("properties");
    // The button's width and height go in so the extents are derived from them.
    design.properties = readStoredProperties(properties, design.width, design.height);
    // Without a Caption property the tooltip stands in: no Caption and toolTipText "Mail" give the
    // action the caption "Mail".
    const QString caption = properties.optionalString("Caption").value_or(design.toolTipText);
    design.action = readLaunchAction(fields.requireObject("action"), design.name, caption);
    return design;
}

}  // namespace launcher
