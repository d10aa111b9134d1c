#include "launcher/about_window.h"

#include "forms/controls.h"
#include "launcher/font_design.h"

namespace launcher {

namespace {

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

AboutWindow::AboutWindow(AboutWindowDesign design) : design_(std::move(design)) {}

AboutWindow::~AboutWindow() { delete window_.data(); }

void AboutWindow::Show() {
    if (window_.isNull()) window_ = build();
    window_->Show();
}

forms::Form* AboutWindow::build() const {
    auto* form = new forms::Form(design_.window);
    form->setObjectName(QStringLiteral("Form3"));
    auto* frame = AddText<forms::Frame>(form, "Frame1", design_.frame);

    auto* image = new forms::ImageBox(frame);
    image->setObjectName(QStringLiteral("Image1"));
    image->setPicture(design_.logo.picture);
    image->setPositionTwips(design_.logo.left, design_.logo.top);

    for (const auto& [name, text] :
         {std::pair{"Label3", &design_.productName}, std::pair{"Label4", &design_.rightsNotice}}) {
        auto* label = AddText<forms::Label>(frame, name, *text);
        label->setOpaque(true);
    }
    return form;
}

}  // namespace launcher
