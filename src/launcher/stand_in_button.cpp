/*
 * Keeps the candy button's property values in fields and paints them through DrawStandInFace.
 * ReadProperties fills every field from a property bag at once, each setter changes one field, and
 * most setters, the mouse handlers, resize and show end in repaintFace, which renders a new face
 * image from the caption, up, down and bright colours, font and pressed or checked state. Style,
 * hover colour, border brightness and colour scheme are only stored and returned; the face does
 * not use them.
 */
#include "launcher/stand_in_button.h"

#include <algorithm>

#include "launcher/font_design.h"
#include "launcher/stand_in_face.h"

namespace launcher {

namespace {

// Reads the key with the fallback as its default and accepts the value only when it holds a T; any
// other stored type throws PropertyTypeError naming the key and the expected kind, e.g. a Caption
// stored as a number gives ("Caption", "a text").
template <typename T>
T ReadAs(const candy::PropertyBag& bag, const char* key, T fallback, const char* expected) {
    const candy::PropertyValue value = bag.read(QLatin1String(key), candy::PropertyValue(fallback));
    if (const T* typed = std::get_if<T>(&value)) return *typed;
    throw candy::PropertyTypeError(key, expected);
}

// The fallbacks are written as unsigned colour constants such as 0x00FFC090; they fit in 31 bits,
// so the cast to int32 keeps their value.
std::int32_t ReadInt(const candy::PropertyBag& bag, const char* key, std::uint32_t fallback) {
    return ReadAs<std::int32_t>(bag, key, static_cast<std::int32_t>(fallback), "a number");
}

}  // namespace

StandInButton::StandInButton(QWidget* parent) : forms::Control(parent) {
    setFocusPolicy(Qt::StrongFocus);
}

void StandInButton::ReadProperties(const candy::PropertyBag& bag) {
    // Everything is read first, so that a bad value leaves the button as it was.
    const candy::FontDesc font = ReadAs<candy::FontDesc>(bag, "Font", candy::FontDesc(), "a font");
    const QString caption =
        ReadAs<QString>(bag, "Caption", QStringLiteral("CandyButton"), "a text");
    const candy::ButtonStyle style = ReadInt(bag, "Style", 0);
    // Checked falls back to the current state rather than to a fixed default, so a bag without it
    // leaves the button checked or unchecked as it was.
    const bool checked = ReadAs<bool>(bag, "Checked", checked_, "true or false");
    const auto hover = static_cast<candy::ColorValue>(ReadInt(bag, "ColorButtonHover", 0x00FFC090));
    const auto up = static_cast<candy::ColorValue>(ReadInt(bag, "ColorButtonUp", 0x00E99950));
    const auto down = static_cast<candy::ColorValue>(ReadInt(bag, "ColorButtonDown", 0x00E99950));
    const std::int32_t borderBrightness = ReadInt(bag, "BorderBrightness", 0);
    const auto bright = static_cast<candy::ColorValue>(ReadInt(bag, "ColorBright", 0x00FFEDB0));
    const bool displayHand = ReadAs<bool>(bag, "DisplayHand", false, "true or false");
    const std::int32_t scheme = ReadInt(bag, "ColorScheme", 0);

    font_ = font;
    setFont(ToQFont(font));
    caption_ = caption;
    style_ = style;
    checked_ = checked;
    colorHover_ = hover;
    colorUp_ = up;
    colorDown_ = down;
    borderBrightness_ = borderBrightness;
    colorBright_ = bright;
    displayHand_ = displayHand;
    colorScheme_ = scheme;
    setMousePointer(displayHand_ ? forms::PointerCustom : forms::PointerArrow);
    setAccessibilityName(caption_);
}

void StandInButton::SetCaption(const QString& caption) {
    caption_ = caption;
    setAccessibilityName(caption_);
    repaintFace();
}

void StandInButton::SetStyle(candy::ButtonStyle style) {
    style_ = style;
    repaintFace();
}

void StandInButton::SetColorScheme(std::int32_t scheme) {
    colorScheme_ = scheme;
    repaintFace();
}

void StandInButton::SetColorButtonUp(candy::ColorValue color) {
    colorUp_ = color;
    repaintFace();
}

void StandInButton::SetColorButtonHover(candy::ColorValue color) { colorHover_ = color; }

void StandInButton::SetColorButtonDown(candy::ColorValue color) {
    colorDown_ = color;
    repaintFace();
}

void StandInButton::SetColorBright(candy::ColorValue color) {
    colorBright_ = color;
    repaintFace();
}

void StandInButton::SetBorderBrightness(std::int32_t value) {
    borderBrightness_ = std::clamp(value, -100, 100);
}

void StandInButton::SetChecked(bool value) {
    checked_ = value;
    repaintFace();
}

void StandInButton::SetFont(const candy::FontDesc& font) {
    font_ = font;
    setFont(ToQFont(font));
    repaintFace();
}

// Only button 1 presses the face; other buttons leave it as it is.
void StandInButton::onMouseDown(short& button, short&, float&, float&) {
    if (button != 1) return;
    pressed_ = true;
    repaintFace();
}

// Any released button lifts a pressed face, so the face does not stay down after a release.
void StandInButton::onMouseUp(short&, short&, float&, float&) {
    if (!pressed_) return;
    pressed_ = false;
    repaintFace();
}

void StandInButton::onClick() { emit Click(); }

void StandInButton::onResize() { repaintFace(); }

void StandInButton::onShow() { repaintFace(); }

void StandInButton::repaintFace() {
    // A checked button is drawn down even when not pressed: it gets the down colour and the
    // caption shifted by one pixel.
    const bool down = pressed_ || checked_;
    setFaceImage(DrawStandInFace(
        size(), {down ? colorDown_ : colorUp_, colorBright_, caption_, font(), down}));
}

}  // namespace launcher
