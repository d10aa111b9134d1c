/*
 * Reads the About window's design from a JSON design file: a window, a frame, a picture and two
 * text items. LoadForm3Design reads the file and passes its name, its bytes and a picture loader
 * for its directory to ParseForm3Design. ParseForm3Design rejects any unknown top-level key and
 * requires all five objects.
 */
#include "launcher/form3_design.h"

#include "launcher/design_file.h"
#include "launcher/font_design.h"
#include "launcher/window_design.h"

namespace launcher {

namespace {

// Refuses any key outside the seven listed and requires all seven. Width and height go through
// requireSize, so they cannot be negative, while left and top can.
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

Form3Design ParseForm3Design(const QString& fileName, const QByteArray& json,
                             const PictureLoader& pictures) {
    const JsonFields root = ParseDesignDocument(fileName, json);
    root.rejectUnknownKeys({"window", "frame1", "image1", "label3", "label4"});
    Form3Design design;
    design.window = ReadWindowDesign(root.requireObject("window"), pictures);
    design.frame1 = ReadTextDesign(root.requireObject("frame1"));
    design.image1 = ReadPictureDesign(root.requireObject("image1"), pictures);
    design.label3 = ReadTextDesign(root.requireObject("label3"));
    design.label4 = ReadTextDesign(root.requireObject("label4"));
    return design;
}

Form3Design LoadForm3Design(const QString& path) {
    const DesignFile file = ReadDesignFile(path);
    return ParseForm3Design(file.name, file.bytes, PicturesIn(file.directory));
}

}  // namespace launcher
