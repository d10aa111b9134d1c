#include "launcher/about_window_design.h"

#include "launcher/design_file.h"
#include "launcher/font_design.h"
#include "launcher/window_design.h"

namespace launcher {

namespace {

TextDesign ReadTextDesign(const JsonFields& fields) {
    fields.rejectUnknownKeys({"left", "top", "width", "height", "caption", "font", "backColor"});
    TextDesign design;
    design.left = fields.requireInt("left");
    design.top = fields.requireInt("top");
    design.width = fields.requireSize("width");
    design.height = fields.requireSize("height");
    design.caption = fields.requireString("caption");
    design.font = ReadFontDesc(fields.requireObject("font"));
    design.backColor = ReadColor(fields, "backColor");
    return design;
}

}  // namespace

AboutWindowDesign ParseAboutWindowDesign(const QString& fileName, const QByteArray& json,
                                         const PictureLoader& pictures) {
    const JsonFields root = ParseDesignDocument(fileName, json);
    root.rejectUnknownKeys({"window", "frame1", "image1", "label3", "label4"});
    AboutWindowDesign design;
    design.window = ReadWindowDesign(root.requireObject("window"), pictures);
    design.frame = ReadTextDesign(root.requireObject("frame1"));
    design.logo = ReadPictureDesign(root.requireObject("image1"), pictures);
    design.productName = ReadTextDesign(root.requireObject("label3"));
    design.rightsNotice = ReadTextDesign(root.requireObject("label4"));
    return design;
}

AboutWindowDesign LoadAboutWindowDesign(const QString& path) {
    const DesignFile file = ReadDesignFile(path);
    return ParseAboutWindowDesign(file.name, file.bytes, PicturesIn(file.directory));
}

}  // namespace launcher
