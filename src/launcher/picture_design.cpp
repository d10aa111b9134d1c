/*
 * Reads one picture element of a design. Then it checks that the loaded picture's natural size,
 * converted from pixels to twips, equals the declared width and height, and fails otherwise.
 */
#include "launcher/picture_design.h"

#include "forms/twips.h"
#include "launcher/window_design.h"

namespace launcher {

PictureDesign readPictureDesign(const JsonFields& fields, const PictureLoader& pictures) {
    fields.rejectUnknownKeys({"left", "top", "width", "height", "picture", "toolTipText"});
    PictureDesign design;
    design.left = fields.requireInt("left");
    design.top = fields.requireInt("top");
    design.width = fields.requireSize("width");
    design.height = fields.requireSize("height");
    design.picture = readPicture(fields, "picture", pictures);
    design.toolTipText = fields.optionalString("toolTipText").value_or(QString());
    const QSize natural(forms::pixelsToTwips(design.picture.width()),
                        forms::pixelsToTwips(design.picture.height()));
    // The comparison is exact in both dimensions: a matching width with a height off by one twip
    // still fails.
    if (natural != QSize(design.width, design.height)) {
        fields.fail(QStringLiteral("the picture is %1 × %2 twips, not %3 × %4")
                        .arg(natural.width())
                        .arg(natural.height())
                        .arg(design.width)
                        .arg(design.height));
    }
    return design;
}

}  // namespace launcher
