// The property setters of CandyButton and what each does after storing its value.
#include "candybutton/candy_button.h"
#include "candybutton/color_helpers.h"
#include "candybutton/color_schemes.h"

namespace candy {

void CandyButton::setDisplayHand(bool value) {
    // The pointer follows this value only when the properties are read.
    m_displayHand = value;
}

void CandyButton::setColorScheme(std::int32_t scheme) {
    if (const auto preset = schemeColorsFor(scheme)) {
        setColorButtonUp(preset->colorButtonUp);
        setColorButtonHover(preset->colorButtonHover);
        setColorButtonDown(preset->colorButtonDown);
        setColorBright(preset->colorBright);
    }
    m_colorScheme = scheme;
    m_host.propertyChanged(QStringLiteral("m_ColorScheme"));
    paint(StateNormal);
}

void CandyButton::setBorderBrightness(std::int32_t value) {
    m_borderBrightness = clampValue(value, -100, 100);
    m_host.propertyChanged(QStringLiteral("m_BorderBrightness"));
    paint(StateNormal);
}

// A colour set by hand turns the button back to SchemeNone.
void CandyButton::setFaceColor(ColorValue& member, ColorValue color, const char* notificationName) {
    member = color;
    if (m_colorScheme != SchemeNone) {
        m_colorScheme = SchemeNone;
        m_host.propertyChanged(QStringLiteral("m_ColorScheme"));
    }
    m_host.propertyChanged(QString::fromLatin1(notificationName));
    paint(StateNormal);
}

void CandyButton::setColorBright(ColorValue color) {
    setFaceColor(m_colorBright, color, "m_ColorBright");
}

void CandyButton::setColorButtonDown(ColorValue color) {
    setFaceColor(m_colorButtonDown, color, "m_ColorButtonDown");
}

void CandyButton::setColorButtonUp(ColorValue color) {
    setFaceColor(m_colorButtonUp, color, "m_ColorButtonUp");
}

void CandyButton::setColorButtonHover(ColorValue color) {
    setFaceColor(m_colorButtonHover, color, "m_ColorButtonHover");
}

void CandyButton::setForeColor(ColorValue color) {
    m_foreColor = color;
    m_canvas.setForeColor(color);
    m_host.propertyChanged(QStringLiteral("ForeColor"));
    paint(StateNormal);
}

void CandyButton::setPicture(const PicturePtr& picture) {
    m_picture = picture;
    m_host.propertyChanged(QStringLiteral("Picture"));
    paint(StateNormal);
}

void CandyButton::setChecked(bool value) {
    m_checked = value;
    if (m_checked) {
        paint(StateChecked);
    } else if (m_hovering) {
        paint(StateHover);
    } else {
        paint(StateNormal);
    }
    m_host.propertyChanged(QStringLiteral("Checked"));
}

void CandyButton::setStyle(ButtonStyle style) {
    if (style == m_style) return;
    m_style = style;
    m_host.propertyChanged(QStringLiteral("Style"));
    reshape();
}

void CandyButton::setPictureAlignment(std::int32_t alignment) {
    if (alignment == m_pictureAlignment) return;
    m_pictureAlignment = alignment;
    m_host.propertyChanged(QStringLiteral("PictureAlignment"));
    paint(StateNormal);
}

void CandyButton::setCaption(const QString& text) {
    m_caption = text;
    m_host.propertyChanged(QStringLiteral("Caption"));
    paint(StateNormal);
}

FontDesc CandyButton::font() const { return m_canvas.font(); }

void CandyButton::setFont(const FontDesc& font) {
    m_canvas.setFont(font);
    m_host.propertyChanged(QStringLiteral("Font"));
    paint(StateNormal);
}

}  // namespace candy
