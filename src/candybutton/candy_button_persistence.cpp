// CandyButton's persistent form: new instances, reading and writing the stored properties.
#include "candybutton/candy_button.h"
#include "candybutton/stored_values.h"

namespace candy {
namespace {

// The class name is the caption a read falls back to, and the same value is the Caption default in
// writeProperties.
const QString kClassName = QStringLiteral("CandyButton");

// Colours of a new instance placed at design time; also the read defaults.
constexpr ColorValue kDefaultColorButtonUp = 0x00E99950u;
constexpr ColorValue kDefaultColorButtonDown = 0x00E99950u;
constexpr ColorValue kDefaultColorButtonHover = 0x00FFC090u;
constexpr ColorValue kDefaultColorBright = 0x00FFEDB0u;

// Colours travel through the store as 32-bit integers with the same bits.
std::int32_t storedColor(ColorValue color) { return static_cast<std::int32_t>(color); }
ColorValue colorFromStore(std::int32_t stored) { return static_cast<ColorValue>(stored); }

// The default goes to the store as an integer and the result comes back with its bits unchanged,
// so a colour with the top bit set is stored as a negative number and still reads back as the same
// colour.
ColorValue readColor(const PropertyBag& bag, const QString& key, ColorValue defaultValue) {
    return colorFromStore(readStoredInt32(bag, key, storedColor(defaultValue)));
}

}  // namespace

// At design time (userMode false), a new instance gets the default colours and a cleared Canvas;
// at run time the colours are left as they are.
void CandyButton::initProperties() {
    if (!m_host.userMode()) {
        m_colorButtonUp = kDefaultColorButtonUp;
        m_colorButtonDown = kDefaultColorButtonDown;
        m_colorButtonHover = kDefaultColorButtonHover;
        m_colorBright = kDefaultColorBright;
        m_canvas.clearCanvas();
    }
    // The caption is assigned directly, with no propertyChanged and no paint, in either mode.
    m_caption = m_host.extenderName();
}

void CandyButton::readProperties(const PropertyBag& bag) {
    // Everything is read before anything is stored, so a value of the wrong type leaves the
    // button as it was.
    const FontDesc font = readStoredFont(bag, QStringLiteral("Font"), m_host.ambientFont());
    const QString caption = readStoredText(bag, QStringLiteral("Caption"), kClassName);
    const ColorValue foreColor = readColor(bag, QStringLiteral("ForeColor"), 0);
    const PicturePtr picture = readStoredPicture(bag, QStringLiteral("Picture"), nullptr);
    const std::int32_t alignment = readStoredInt32(bag, QStringLiteral("PictureAlignment"), 0);
    const std::int32_t style = readStoredInt32(bag, QStringLiteral("Style"), 0);
    // A missing Checked key keeps the current state rather than resetting it.
    const bool checked = readStoredBool(bag, QStringLiteral("Checked"), m_checked);
    const ColorValue hover =
        readColor(bag, QStringLiteral("ColorButtonHover"), kDefaultColorButtonHover);
    const ColorValue up = readColor(bag, QStringLiteral("ColorButtonUp"), kDefaultColorButtonUp);
    const ColorValue down =
        readColor(bag, QStringLiteral("ColorButtonDown"), kDefaultColorButtonDown);
    const ColorValue bright = readColor(bag, QStringLiteral("ColorBright"), kDefaultColorBright);
    const std::int32_t brightness = readStoredInt32(bag, QStringLiteral("BorderBrightness"), 0);
    const bool displayHand = readStoredBool(bag, QStringLiteral("DisplayHand"), false);
    const std::int32_t scheme = readStoredInt32(bag, QStringLiteral("ColorScheme"), 0);

    // Stored directly: no clamping, no scheme preset, no notification, no paint.
    m_canvas.setFont(font);
    m_caption = caption;
    m_foreColor = foreColor;
    m_canvas.setForeColor(foreColor);
    m_picture = picture;
    m_pictureAlignment = static_cast<PictureAlignment>(alignment);
    m_style = static_cast<ButtonStyle>(style);
    m_checked = checked;
    m_colorButtonHover = hover;
    m_colorButtonUp = up;
    m_colorButtonDown = down;
    m_colorBright = bright;
    m_borderBrightness = brightness;
    m_displayHand = displayHand;
    m_colorScheme = static_cast<ColorScheme>(scheme);

    // This is where DisplayHand reaches the mouse pointer; setDisplayHand on its own does not
    // change it.
    m_host.setMousePointer(m_displayHand ? kPointerCustom : kPointerArrow);

    // probeAndStartTracking returns early when this window is already intercepted, so reading the
    // properties a second time does not subclass the window again.
    if (m_host.userMode()) probeAndStartTracking();
}

// Font, Caption, ForeColor, Picture, PictureAlignment and Style are written with the defaults
// readProperties uses; the remaining keys are written with the default-less value.
void CandyButton::writeProperties(PropertyBag& bag) const {
    const PropertyValue always;  // no default: the value is always stored
    bag.write(QStringLiteral("Font"), m_canvas.font(), m_host.ambientFont());
    bag.write(QStringLiteral("Caption"), m_caption, kClassName);
    bag.write(QStringLiteral("ForeColor"), storedColor(m_foreColor), std::int32_t{0});
    bag.write(QStringLiteral("Picture"), m_picture, PicturePtr{});
    bag.write(QStringLiteral("PictureAlignment"), storedNumber(m_pictureAlignment),
              std::int32_t{0});
    bag.write(QStringLiteral("Style"), storedNumber(m_style), std::int32_t{0});
    bag.write(QStringLiteral("Checked"), m_checked, always);
    bag.write(QStringLiteral("ColorButtonHover"), storedColor(m_colorButtonHover), always);
    bag.write(QStringLiteral("ColorButtonUp"), storedColor(m_colorButtonUp), always);
    bag.write(QStringLiteral("ColorButtonDown"), storedColor(m_colorButtonDown), always);
    bag.write(QStringLiteral("BorderBrightness"), m_borderBrightness, always);
    bag.write(QStringLiteral("ColorBright"), storedColor(m_colorBright), always);
    bag.write(QStringLiteral("DisplayHand"), m_displayHand, always);
    bag.write(QStringLiteral("ColorScheme"), storedNumber(m_colorScheme), always);
}

// Whatever ambient property changed, the caption is reset to the extender name through setCaption,
// so propertyChanged is raised and the face is painted.
void CandyButton::onAmbientChanged(const QString& ignored) {
    (void)ignored;
    setCaption(m_host.extenderName());
}

}  // namespace candy
