/*
 * Converts between Qt values and the button's own values. Colours are packed with red in the low
 * byte, pictures carry a HiMetric size, and mouse and shift bit fields become Qt flags.
 */
#include "widget_values.h"

#include <memory>

#include "candybutton/color_helpers.h"

namespace tovrin::detail {
namespace {

// 2540 HiMetric units make one inch of 96 pixels.
int pixelsToHimetric(int pixels) { return candy::roundHalfEven(pixels * 2540.0 / 96.0); }

}  // namespace

QColor qColorOf(candy::ColorValue color) {
    const candy::ColorValue rgb = candy::translateColor(color);
    // translateColor resolves system colour references first; the result is read with red in bits
    // 0 to 7, green in 8 to 15 and blue in 16 to 23.
    return QColor(static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                  static_cast<int>((rgb >> 16) & 0xFF));
}

candy::ColorValue colorValueOf(const QColor& color) {
    if (!color.isValid()) return 0;
    const QColor rgb = color.toRgb();
    return candy::rgb(rgb.red(), rgb.green(), rgb.blue());
}

candy::PicturePtr pictureOf(const QPixmap& pixmap) {
    if (pixmap.isNull()) return nullptr;
    auto picture = std::make_shared<candy::Picture>();
    picture->image = pixmap.toImage();
    // At 96 pixels per inch, 96 px become 2540, and 100 px become 2645.83, which rounds to 2646.
    picture->himetric = QSize(pixelsToHimetric(pixmap.width()), pixelsToHimetric(pixmap.height()));
    return picture;
}

Qt::MouseButton mouseButtonOf(short buttonBit) {
    // Only a single bit maps to a button; a combination such as 3 gives Qt::NoButton.
    switch (buttonBit) {
        case 1:
            return Qt::LeftButton;
        case 2:
            return Qt::RightButton;
        case 4:
            return Qt::MiddleButton;
        default:
            return Qt::NoButton;
    }
}

Qt::MouseButtons mouseButtonsOf(short buttonBits) {
    Qt::MouseButtons buttons;
    if (buttonBits & 1) buttons |= Qt::LeftButton;
    if (buttonBits & 2) buttons |= Qt::RightButton;
    if (buttonBits & 4) buttons |= Qt::MiddleButton;
    return buttons;
}

Qt::KeyboardModifiers modifiersOf(short shiftBits) {
    Qt::KeyboardModifiers modifiers;
    if (shiftBits & 1) modifiers |= Qt::ShiftModifier;
    if (shiftBits & 2) modifiers |= Qt::ControlModifier;
    if (shiftBits & 4) modifiers |= Qt::AltModifier;
    return modifiers;
}

}  // namespace tovrin::detail
