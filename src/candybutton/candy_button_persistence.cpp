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
    if (!m_host.UserMode()) {
        m_colorButtonUp = kDefaultColorButtonUp;
        m_colorButtonDown = kDefaultColorButtonDown;
        m_colorButtonHover = kDefaultColorButtonHover;
        m_colorBright = kDefaultColorBright;
        m_canvas.ClearCanvas();
    }
    m_caption = m_host.ExtenderName();
}

void CandyButton::ReadProperties(const PropertyBag& bag) {
    // Everything is read before anything is stored, so a value of the wrong type leaves the
    // button as it was.
    const FontDesc font = ReadStoredFont(bag, QStringLiteral("Font"), m_host.AmbientFont());
    const QString caption = ReadStoredText(bag, QStringLiteral("Caption"), kClassName);
    const ColorValue foreColor = ReadColor(bag, QStringLiteral("ForeColor"), 0);
    const PicturePtr picture = ReadStoredPicture(bag, QStringLiteral("Picture"), nullptr);
    const std::int32_t alignment = ReadStoredInt32(bag, QStringLiteral("PictureAlignment"), 0);
    const std::int32_t style = ReadStoredInt32(bag, QStringLiteral("Style"), 0);
    const bool checked = ReadStoredBool(bag, QStringLiteral("Checked"), m_checked);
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
    m_canvas.setFont(font);
    m_caption = caption;
    m_foreColor = foreColor;
    m_canvas.setForeColor(foreColor);
    m_picture = picture;
    m_pictureAlignment = alignment;
    m_style = style;
    m_checked = checked;
    m_colorButtonHover = hover;
    m_colorButtonUp = up;
    m_colorButtonDown = down;
    m_colorBright = bright;
    m_borderBrightness = brightness;
    m_displayHand = displayHand;
    m_colorScheme = scheme;

    m_host.SetMousePointer(m_displayHand ? kPointerCustom : kPointerArrow);

    if (m_host.UserMode()) ProbeAndStartTracking();
}

void CandyButton::WriteProperties(PropertyBag& bag) const {
    const PropertyValue always;  // no default: the value is always stored
    bag.write(QStringLiteral("Font"), m_canvas.font(), m_host.AmbientFont());
    bag.write(QStringLiteral("Caption"), m_caption, kClassName);
    bag.write(QStringLiteral("ForeColor"), StoredColor(m_foreColor), std::int32_t{0});
    bag.write(QStringLiteral("Picture"), m_picture, PicturePtr{});
    bag.write(QStringLiteral("PictureAlignment"), m_pictureAlignment, std::int32_t{0});
    bag.write(QStringLiteral("Style"), m_style, std::int32_t{0});
    bag.write(QStringLiteral("Checked"), m_checked, always);
    bag.write(QStringLiteral("ColorButtonHover"), StoredColor(m_colorButtonHover), always);
    bag.write(QStringLiteral("ColorButtonUp"), StoredColor(m_colorButtonUp), always);
    bag.write(QStringLiteral("ColorButtonDown"), StoredColor(m_colorButtonDown), always);
    bag.write(QStringLiteral("BorderBrightness"), m_borderBrightness, always);
    bag.write(QStringLiteral("ColorBright"), StoredColor(m_colorBright), always);
    bag.write(QStringLiteral("DisplayHand"), m_displayHand, always);
    bag.write(QStringLiteral("ColorScheme"), m_colorScheme, always);
}

void CandyButton::OnAmbientChanged(const QString& ignored) {
    (void)ignored;
    SetCaption(m_host.ExtenderName());
}

}  // namespace candy
