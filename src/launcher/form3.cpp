/*
 * Builds the About window from its stored design on the first Show and reuses it for later calls.
 * The frame holds the picture and both labels, so their positions are taken relative to the frame.
 */
#include "launcher/form3.h"

#include "forms/controls.h"
#include "launcher/font_design.h"

namespace launcher {

namespace {

// Sets up the frame and the labels alike from one text design: bounds in twips, caption, font and
// back colour.
template <typename Text>
Text* AddText(QWidget* parent, const char* name, const TextDesign& design) {
    auto* text = new Text(parent);
    text->setObjectName(QLatin1String(name));
    text->setBoundsTwips(design.left, design.top, design.width, design.height);
    text->setCaption(design.caption);
    text->setTextFont(ToQFont(design.font));
    text->setBackColor(design.backColor);
    return text;
}

}  // namespace

Form3::Form3(Form3Design design) : design_(std::move(design)) {}

// Before the first Show the pointer is null, and deleting null does nothing.
Form3::~Form3() { delete window_.data(); }

void Form3::Show() {
    if (window_.isNull()) window_ = build();
    window_->Show();
}

forms::Form* Form3::build() const {
    auto* form = new forms::Form(design_.window);
    form->setObjectName(QStringLiteral("Form3"));
    auto* frame = AddText<forms::Frame>(form, "Frame1", design_.frame1);

    // The picture is a child of the frame, so its twips position counts from the frame's corner.
    auto* image = new forms::ImageBox(frame);
    image->setObjectName(QStringLiteral("Image1"));
    image->setPicture(design_.image1.picture);
    image->setPositionTwips(design_.image1.left, design_.image1.top);

    // The pairs point into design_, so the text designs are not copied.
    for (const auto& [name, text] :
         {std::pair{"Label3", &design_.label3}, std::pair{"Label4", &design_.label4}}) {
        auto* label = AddText<forms::Label>(frame, name, *text);
        label->setOpaque(true);
    }
    return form;
}

}  // namespace launcher
