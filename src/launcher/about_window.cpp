/*
 * Builds the About form from a parsed AboutWindowDesign and shows it on demand. show() builds only
 * while m_window is null; the QPointer turns null when the form is destroyed, so the next show()
 * builds a new form from the same stored design.
 */
#include "launcher/about_window.h"

#include "forms/controls.h"
#include "launcher/font_design.h"

namespace launcher {

namespace {

// Applies one TextDesign to a new child of `parent`: bounds in twips, caption, font and back
// colour.
template <typename Text>
Text* addText(QWidget* parent, const char* name, const TextDesign& design) {
    auto* text = new Text(parent);
    text->setObjectName(QLatin1String(name));
    text->setBoundsTwips(design.left, design.top, design.width, design.height);
    text->setCaption(design.caption);
    text->setTextFont(toQFont(design.font));
    text->setBackColor(design.backColor);
    return text;
}

}  // namespace

AboutWindow::AboutWindow(AboutWindowDesign design) : m_design(std::move(design)) {}

// A form already destroyed leaves data() null, and deleting null does nothing.
AboutWindow::~AboutWindow() { delete m_window.data(); }

void AboutWindow::show() {
    if (m_window.isNull()) m_window = build();
    m_window->open();
}

forms::Form* AboutWindow::build() const {
    auto* form = new forms::Form(m_design.window);
    form->setObjectName(QStringLiteral("Form3"));
    auto* frame = addText<forms::Frame>(form, "Frame1", m_design.frame);

    auto* image = new forms::ImageBox(frame);
    image->setObjectName(QStringLiteral("Image1"));
    image->setPicture(m_design.logo.picture);
    image->setPositionTwips(m_design.logo.left, m_design.logo.top);

    // Both labels are children of the frame, so their twips are in its coordinates, and both are
    // made opaque.
    for (const auto& [name, text] : {std::pair{"Label3", &m_design.productName},
                                     std::pair{"Label4", &m_design.rightsNotice}}) {
        auto* label = addText<forms::Label>(frame, name, *text);
        label->setOpaque(true);
    }
    return form;
}

}  // namespace launcher
