// The property setters of CandyButton and what each does after storing its value.
#include "candybutton/candy_button.h"
#include "candybutton/color_helpers.h"
#include "candybutton/color_schemes.h"

namespace candy {

void CandyButton::SetDisplayHand(bool value) {
    // The pointer follows this value only when the properties are read.
    m_DisplayHand = value;
}

void CandyButton::SetColorScheme(std::int32_t scheme) {
    if (const auto preset = SchemeColorsFor(scheme)) {
        SetColorButtonUp(preset->colorButtonUp);
        SetColorButtonHover(preset->colorButtonHover);
        SetColorButtonDown(preset->colorButtonDown);
        SetColorBright(preset->colorBright);
    }
    m_ColorScheme = scheme;
    m_Host.PropertyChanged(QStringLiteral("m_ColorScheme"));
    Paint(StateNormal);
}

void CandyButton::SetBorderBrightness(std::int32_t value) {
    m_BorderBrightness = ClampValue(value, -100, 100);
    m_Host.PropertyChanged(QStringLiteral("m_BorderBrightness"));
    Paint(StateNormal);
}

// A colour set by hand turns the button back to SchemeNone.
void CandyButton::SetFaceColor(ColorValue& member, ColorValue color, const char* notificationName) {
    member = color;
    if (m_ColorScheme != SchemeNone) {
        m_ColorScheme = SchemeNone;
        m_Host.PropertyChanged(QStringLiteral("m_ColorScheme"));
    }
    m_Host.PropertyChanged(QString::fromLatin1(notificationName));
    Paint(StateNormal);
}

void CandyButton::SetColorBright(ColorValue color) {
    SetFaceColor(m_ColorBright, color, "m_ColorBright");
}

void CandyButton::SetColorButtonDown(ColorValue color) {
    SetFaceColor(m_ColorButtonDown, color, "m_ColorButtonDown");
}

void CandyButton::SetColorButtonUp(ColorValue color) {
    SetFaceColor(m_ColorButtonUp, color, "m_ColorButtonUp");
}

void CandyButton::SetColorButtonHover(ColorValue color) {
    SetFaceColor(m_ColorButtonHover, color, "m_ColorButtonHover");
}

void CandyButton::SetForeColor(ColorValue NewForeColor) {
    m_ForeColor = NewForeColor;
    m_Canvas.setForeColor(NewForeColor);
    m_Host.PropertyChanged(QStringLiteral("ForeColor"));
    Paint(StateNormal);
}

void CandyButton::SetPicture(const PicturePtr& picture) {
    m_Picture = picture;
    m_Host.PropertyChanged(QStringLiteral("Picture"));
    Paint(StateNormal);
}

void CandyButton::SetChecked(bool value) {
    m_Checked = value;
    if (m_Checked) {
        Paint(StateChecked);
    } else if (m_Hovering) {
        Paint(StateHover);
    } else {
        Paint(StateNormal);
    }
    m_Host.PropertyChanged(QStringLiteral("Checked"));
}

void CandyButton::SetStyle(ButtonStyle eVal) {
    if (eVal == m_Style) return;
    m_Style = eVal;
    m_Host.PropertyChanged(QStringLiteral("Style"));
    Reshape();
}

void CandyButton::SetPictureAlignment(std::int32_t eVal) {
    if (eVal == m_PictureAlignment) return;
    m_PictureAlignment = eVal;
    m_Host.PropertyChanged(QStringLiteral("PictureAlignment"));
    Paint(StateNormal);
}

void CandyButton::SetCaption(const QString& New_Caption) {
    m_Caption = New_Caption;
    m_Host.PropertyChanged(QStringLiteral("Caption"));
    Paint(StateNormal);
}

FontDesc CandyButton::Font() const { return m_Canvas.font(); }

void CandyButton::SetFont(const FontDesc& NewFont) {
    m_Canvas.setFont(NewFont);
    m_Host.PropertyChanged(QStringLiteral("Font"));
    Paint(StateNormal);
}

}  // namespace candy
