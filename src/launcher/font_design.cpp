/*
 * Reads font objects of a design file into stored font descriptions and turns those into Qt fonts.
 * Reading fails on unknown keys, a size of 0 or less, or a weight outside 0..1000.
 */
#include "launcher/font_design.h"

#include <algorithm>

namespace launcher {

candy::FontDesc readFontDesc(const JsonFields& fields) {
    // A misspelled key such as "bold" fails here instead of being silently ignored.
    fields.rejectUnknownKeys(
        {"name", "size", "weight", "charset", "italic", "underline", "strikethrough"});
    candy::FontDesc desc;
    desc.name = fields.requireString("name");
    desc.points = fields.requireNumber("size");
    if (desc.points <= 0) fields.failKey("size", QStringLiteral("must be more than 0"));
    // A missing weight reads as 400, the normal weight.
    desc.weight = fields.optionalInt("weight").value_or(400);
    if (desc.weight < 0 || desc.weight > 1000) {
        fields.failKey("weight", QStringLiteral("must lie between 0 and 1000"));
    }
    desc.charset = fields.optionalInt("charset").value_or(0);
    desc.italic = fields.optionalBool("italic").value_or(false);
    desc.underline = fields.optionalBool("underline").value_or(false);
    desc.strikeout = fields.optionalBool("strikethrough").value_or(false);
    return desc;
}

QFont toQFont(const candy::FontDesc& desc) {
    QFont font(desc.name);
    font.setPointSizeF(desc.points);
    // Classic weights run 1..1000 like OpenType's, which Qt 6 takes as they are.
    font.setWeight(static_cast<QFont::Weight>(std::clamp(desc.weight, 1, 1000)));
    font.setItalic(desc.italic);
    font.setUnderline(desc.underline);
    font.setStrikeOut(desc.strikeout);
    return font;
}

}  // namespace launcher
