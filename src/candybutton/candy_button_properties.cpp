// The property setters of CandyButton and what each does after storing its value.
#include "candybutton/candy_button.h"
#include "candybutton/color_helpers.h"
#include "candybutton/color_schemes.h"

namespace candy {

void CandyButton::SetDisplayHand(bool value) {
    // The pointer follows this value only when the properties are read.
    m_displayHand = value;
}

void CandyButton::SetColorScheme(std::int32_t scheme) {
    if (const auto preset = SchemeColorsFor(scheme)) {
        SetColorButtonUp(preset->colorButtonUp);
        SetColorButtonHover(preset->colorButtonHover);
        SetColorButtonDown(preset->colorButtonDown);
        SetColorBright(preset->colorBright);
    }
    m_colorScheme = scheme;
    m_host.PropertyChanged(QStringLiteral("m_ColorScheme"));
    Paint(StateNormal);
}

void CandyButton::SetBorderBrightness(std::int32_t value) {
    m_borderBrightness = ClampValue(value, -100, 100);
    m_host.PropertyChanged(QStringLiteral("m_BorderBrightness"));
    Paint(StateNormal);
}

// A colour set by hand turns the button back to SchemeNone.
void CandyButton::SetFaceColor(ColorValue& member, ColorValue color, const char* notificationName) {
    member = color;
    if (m_colorScheme != SchemeNone) {
        m_colorScheme = SchemeNone;
        m_host.PropertyChanged(QStringLiteral("m_ColorScheme"));
    }
    m_host.PropertyChanged(QString::fromLatin1(notificationName));
    Paint(StateNormal);
}

void CandyButton::SetColorBright(ColorValue color) {
    SetFaceColor(m_colorBright, color, "m_ColorBright");
}

void CandyButton::SetColorButtonDown(ColorValue color) {
    SetFaceColor(m_colorButtonDown, color, "m_ColorButtonDown");
}

void CandyButton::SetColorButtonUp(ColorValue color) {
    SetFaceColor(m_colorButtonUp, color, "m_ColorButtonUp");
}

void CandyButton::SetColorButtonHover(ColorValue color) {
    SetFaceColor(m_colorButtonHover, color, "m_ColorButtonHover");
}

void CandyButton::SetForeColor(ColorValue color) {
    m_foreColor = color;
    m_canvas.setForeColor(color);
    m_host.PropertyChanged(QStringLiteral("ForeColor"));
    Paint(StateNormal);
}

void CandyButton::SetPicture(const PicturePtr& picture) {
    m_picture = picture;
    m_host.PropertyChanged(QStringLiteral("Picture"));
    Paint(StateNormal);
}

void CandyButton::SetChecked(bool value) {
    m_checked = value;
    if (m_checked) {
        Paint(StateChecked);
    } else if (m_hovering) {
        Paint(StateHover);
    } else {
        Paint(StateNormal);
    }
    m_host.PropertyChanged(QStringLiteral("Checked"));
}

void CandyButton::SetStyle(ButtonStyle style) {
    if (style == m_style) return;
    m_style = style;
    m_host.PropertyChanged(QStringLiteral("Style"));
    Reshape();
}

void CandyButton::SetPictureAlignment(std::int32_t alignment) {
    if (alignment == m_pictureAlignment) return;
    m_pictureAlignment = alignment;
    m_host.PropertyChanged(QStringLiteral("PictureAlignment"));
    Paint(StateNormal);
}

void CandyButton::SetCaption(const QString& text) {
    m_caption = text;
    m_host.PropertyChanged(QStringLiteral("Caption"));
    Paint(StateNormal);
}

FontDesc CandyButton::Font() const { return m_canvas.font(); }

void CandyButton::SetFont(const FontDesc& font) {
    m_canvas.setFont(font);
    m_host.PropertyChanged(QStringLiteral("Font"));
    Paint(StateNormal);
}

}  // namespace candy
