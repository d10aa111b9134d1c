// The property setters of CandyButton and what each does after storing its value.
#include "candybutton/candy_button.h"
#include "candybutton/color_helpers.h"
#include "candybutton/color_schemes.h"

namespace candy {

void CandyButton::setDisplayHand(bool value) {
    // The pointer follows this value only when the properties are read.
    m_displayHand = value;
}

// Each preset colour goes through its setter, and setFaceColor switches the scheme to None; the
// requested scheme is stored only after those four calls, so the preset's own setters cannot undo
// it.
void CandyButton::setColorScheme(ColorScheme scheme) {
    if (const auto preset = schemeColorsFor(scheme)) {
        setColorButtonUp(preset->colorButtonUp);
        setColorButtonHover(preset->colorButtonHover);
        setColorButtonDown(preset->colorButtonDown);
        setColorBright(preset->colorBright);
    }
    m_colorScheme = scheme;
    m_host.propertyChanged(CandyProperty::ColorScheme);
    paint(StateNormal);
}

void CandyButton::setBorderBrightness(std::int32_t value) {
    // Out-of-range values are pinned rather than rejected: for example, 150 becomes 100 and -250
    // becomes -100.
    m_borderBrightness = clampValue(value, -100, 100);
    m_host.propertyChanged(CandyProperty::BorderBrightness);
    paint(StateNormal);
}

// A colour set by hand turns the button back to ColorScheme::None.
void CandyButton::setFaceColor(ColorValue& member, ColorValue color, CandyProperty property) {
    member = color;
    // ColorScheme is reported only when it actually changes to None, and before the colour's own
    // property.
    if (m_colorScheme != ColorScheme::None) {
        m_colorScheme = ColorScheme::None;
        m_host.propertyChanged(CandyProperty::ColorScheme);
    }
    m_host.propertyChanged(property);
    paint(StateNormal);
}

void CandyButton::setColorBright(ColorValue color) {
    setFaceColor(m_colorBright, color, CandyProperty::ColorBright);
}

void CandyButton::setColorButtonDown(ColorValue color) {
    setFaceColor(m_colorButtonDown, color, CandyProperty::ColorButtonDown);
}

void CandyButton::setColorButtonUp(ColorValue color) {
    setFaceColor(m_colorButtonUp, color, CandyProperty::ColorButtonUp);
}

void CandyButton::setColorButtonHover(ColorValue color) {
    setFaceColor(m_colorButtonHover, color, CandyProperty::ColorButtonHover);
}

void CandyButton::setForeColor(ColorValue color) {
    m_foreColor = color;
    m_canvas.setForeColor(color);
    m_host.propertyChanged(CandyProperty::ForeColor);
    paint(StateNormal);
}

void CandyButton::setPicture(const PicturePtr& picture) {
    m_picture = picture;
    m_host.propertyChanged(CandyProperty::Picture);
    paint(StateNormal);
}

void CandyButton::setChecked(bool value) {
    // The flag must be set before painting, because redraw turns any state into StateChecked while
    // m_checked is true.
    m_checked = value;
    if (m_checked) {
        paint(StateChecked);
    } else if (m_hovering) {
        paint(StateHover);
    } else {
        paint(StateNormal);
    }
    m_host.propertyChanged(CandyProperty::Checked);
}

void CandyButton::setStyle(ButtonStyle style) {
    if (style == m_style) return;
    m_style = style;
    m_host.propertyChanged(CandyProperty::Style);
    // reshape recomputes the window region and the Canvas size, then paints StateNormal.
    reshape();
}

void CandyButton::setPictureAlignment(PictureAlignment alignment) {
    if (alignment == m_pictureAlignment) return;
    m_pictureAlignment = alignment;
    m_host.propertyChanged(CandyProperty::PictureAlignment);
    paint(StateNormal);
}

// setCaption does no equality check, so setting the same text still notifies and repaints.
void CandyButton::setCaption(const QString& text) {
    m_caption = text;
    m_host.propertyChanged(CandyProperty::Caption);
    paint(StateNormal);
}

// The font is kept in the Canvas, not in a member of the button.
FontDesc CandyButton::font() const { return m_canvas.font(); }

void CandyButton::setFont(const FontDesc& font) {
    m_canvas.setFont(font);
    m_host.propertyChanged(CandyProperty::Font);
    paint(StateNormal);
}

}  // namespace candy
