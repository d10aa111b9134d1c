/*
 * Turns the About window's JSON design into an AboutWindowDesign. Every object first refuses keys
 * it does not know and then requires each field it reads, so a missing or extra key ends the parse
 * through the JsonFields checks. loadAboutWindowDesign reads the file and passes a picture loader
 * for the file's own directory.
 */
#include "launcher/about_window_design.h"

#include "launcher/design_file.h"
#include "launcher/font_design.h"
#include "launcher/window_design.h"

namespace launcher {

namespace {

// The frame and both labels share this shape; unknown keys are checked before any field is read,
// so a misspelt key is reported even when all required ones are present.
TextDesign readTextDesign(const JsonFields& fields) {
    fields.rejectUnknownKeys({"left", "top", "width", "height", "caption", "font", "backColor"});
    TextDesign design;
    design.left = fields.requireInt("left");
    design.top = fields.requireInt("top");
    design.width = fields.requireSize("width");
    design.height = fields.requireSize("height");
    design.caption = fields.requireString("caption");
    design.font = readFontDesc(fields.requireObject("font"));
    design.backColor = readColor(fields, "backColor");
    return design;
}

}  // namespace

AboutWindowDesign parseAboutWindowDesign(const QString& fileName, const QByteArray& json,
                                         const PictureLoader& pictures) {
    const JsonFields root = parseDesignDocument(fileName, json);
    root.rejectUnknownKeys({"window", "frame1", "image1", "label3", "label4"});
    AboutWindowDesign design;
    design.window = readWindowDesign(root.requireObject("window"), pictures);
    design.frame = readTextDesign(root.requireObject("frame1"));
    design.logo = readPictureDesign(root.requireObject("image1"), pictures);
    design.productName = readTextDesign(root.requireObject("label3"));
    design.rightsNotice = readTextDesign(root.requireObject("label4"));
    return design;
}

AboutWindowDesign loadAboutWindowDesign(const QString& path) {
    const DesignFile file = readDesignFile(path);
    // The file's name is passed on so that error places name the file.
    return parseAboutWindowDesign(file.name, file.bytes, picturesIn(file.directory));
}

}  // namespace launcher
