// CandyButton's persistent form: new instances, reading and writing the stored properties.
#include "candybutton/candy_button.h"
#include "candybutton/stored_values.h"

namespace candy {
namespace {

const QString kClassName = QStringLiteral("CandyButton");

// Colours of a new instance placed at design time; also the read defaults.
constexpr ColorValue kDefaultColorButtonUp = 0x00E99950u;
constexpr ColorValue kDefaultColorButtonDown = 0x00E99950u;
constexpr ColorValue kDefaultColorButtonHover = 0x00FFC090u;
constexpr ColorValue kDefaultColorBright = 0x00FFEDB0u;

// Colours travel through the store as 32-bit integers with the same bits.
std::int32_t StoredColor(ColorValue color) { return static_cast<std::int32_t>(color); }
ColorValue ColorFromStore(std::int32_t stored) { return static_cast<ColorValue>(stored); }

ColorValue ReadColor(const PropertyBag& bag, const QString& key, ColorValue defaultValue) {
    return ColorFromStore(ReadStoredInt32(bag, key, StoredColor(defaultValue)));
}

}  // namespace

void CandyButton::InitProperties() {
    if (!m_Host.UserMode()) {
        m_ColorButtonUp = kDefaultColorButtonUp;
        m_ColorButtonDown = kDefaultColorButtonDown;
        m_ColorButtonHover = kDefaultColorButtonHover;
        m_ColorBright = kDefaultColorBright;
        m_Canvas.ClearCanvas();
    }
    m_Caption = m_Host.ExtenderName();
}

void CandyButton::ReadProperties(const PropertyBag& bag) {
    // Everything is read before anything is stored, so a value of the wrong type leaves the
    // button as it was.
    const FontDesc font = ReadStoredFont(bag, QStringLiteral("Font"), m_Host.AmbientFont());
    const QString caption = ReadStoredText(bag, QStringLiteral("Caption"), kClassName);
    const ColorValue foreColor = ReadColor(bag, QStringLiteral("ForeColor"), 0);
    const PicturePtr picture = ReadStoredPicture(bag, QStringLiteral("Picture"), nullptr);
    const std::int32_t alignment = ReadStoredInt32(bag, QStringLiteral("PictureAlignment"), 0);
    const std::int32_t style = ReadStoredInt32(bag, QStringLiteral("Style"), 0);
    const bool checked = ReadStoredBool(bag, QStringLiteral("Checked"), m_Checked);
    const ColorValue hover =
        ReadColor(bag, QStringLiteral("ColorButtonHover"), kDefaultColorButtonHover);
    const ColorValue up = ReadColor(bag, QStringLiteral("ColorButtonUp"), kDefaultColorButtonUp);
    const ColorValue down =
        ReadColor(bag, QStringLiteral("ColorButtonDown"), kDefaultColorButtonDown);
    const ColorValue bright = ReadColor(bag, QStringLiteral("ColorBright"), kDefaultColorBright);
    const std::int32_t brightness = ReadStoredInt32(bag, QStringLiteral("BorderBrightness"), 0);
    const bool displayHand = ReadStoredBool(bag, QStringLiteral("DisplayHand"), false);
    const std::int32_t scheme = ReadStoredInt32(bag, QStringLiteral("ColorScheme"), 0);

    // Stored directly: no clamping, no scheme preset, no notification, no paint.
    m_Canvas.setFont(font);
    m_Caption = caption;
    m_ForeColor = foreColor;
    m_Canvas.setForeColor(foreColor);
    m_Picture = picture;
    m_PictureAlignment = alignment;
    m_Style = style;
    m_Checked = checked;
    m_ColorButtonHover = hover;
    m_ColorButtonUp = up;
    m_ColorButtonDown = down;
    m_ColorBright = bright;
    m_BorderBrightness = brightness;
    m_DisplayHand = displayHand;
    m_ColorScheme = scheme;

    m_Host.SetMousePointer(m_DisplayHand ? kPointerCustom : kPointerArrow);

    if (m_Host.UserMode()) ProbeAndStartTracking();
}

void CandyButton::WriteProperties(PropertyBag& bag) const {
    const PropertyValue always;  // no default: the value is always stored
    bag.write(QStringLiteral("Font"), m_Canvas.font(), m_Host.AmbientFont());
    bag.write(QStringLiteral("Caption"), m_Caption, kClassName);
    bag.write(QStringLiteral("ForeColor"), StoredColor(m_ForeColor), std::int32_t{0});
    bag.write(QStringLiteral("Picture"), m_Picture, PicturePtr{});
    bag.write(QStringLiteral("PictureAlignment"), m_PictureAlignment, std::int32_t{0});
    bag.write(QStringLiteral("Style"), m_Style, std::int32_t{0});
    bag.write(QStringLiteral("Checked"), m_Checked, always);
    bag.write(QStringLiteral("ColorButtonHover"), StoredColor(m_ColorButtonHover), always);
    bag.write(QStringLiteral("ColorButtonUp"), StoredColor(m_ColorButtonUp), always);
    bag.write(QStringLiteral("ColorButtonDown"), StoredColor(m_ColorButtonDown), always);
    bag.write(QStringLiteral("BorderBrightness"), m_BorderBrightness, always);
    bag.write(QStringLiteral("ColorBright"), StoredColor(m_ColorBright), always);
    bag.write(QStringLiteral("DisplayHand"), m_DisplayHand, always);
    bag.write(QStringLiteral("ColorScheme"), m_ColorScheme, always);
}

void CandyButton::OnAmbientChanged(const QString& ignored) {
    (void)ignored;
    SetCaption(m_Host.ExtenderName());
}

}  // namespace candy
