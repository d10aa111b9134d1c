/*
 * Implements the host interface the button calls, on top of a CandyButtonWindow. Queries are
 * answered from the window or its parent widget, and the painted face and the window region are
 * handed to the window. Each button event is emitted as the window's matching signal.
 * propertyChanged tells assistive technology before it emits its signal. fontDescOf converts a
 * QFont to the FontDesc the font properties use.
 */
#include "candybutton/candy_button_window_host.h"

#include "candybutton/candy_button_window.h"
#include "forms/form.h"

namespace candy {

CandyButtonWindowHost::CandyButtonWindowHost(CandyButtonWindow& window, bool userMode)
    : m_window(window), m_userMode(userMode) {}

void CandyButtonWindowHost::propertyChanged(CandyProperty property) {
    m_window.notifyAccessibility(property);
    emit m_window.propertyChanged(property);
}

FontDesc CandyButtonWindowHost::ambientFont() const {
    const QWidget* container = m_window.parentWidget();
    // The container's font counts as ambient only when it was set explicitly (WA_SetFont);
    // otherwise the button gets a default FontDesc.
    if (container == nullptr || !container->testAttribute(Qt::WA_SetFont)) return FontDesc();
    return fontDescOf(container->font());
}

QString CandyButtonWindowHost::extenderName() const { return m_window.objectName(); }

std::optional<ColorValue> CandyButtonWindowHost::parentBackColor() const {
    const auto* form = qobject_cast<const forms::Form*>(m_window.parentWidget());
    // A container that is not a forms::Form has no BackColor; a Form whose backColor is not valid
    // reports kSystemButtonFace instead.
    if (form == nullptr) return std::nullopt;
    const QColor back = form->design().backColor;
    if (!back.isValid()) return kSystemButtonFace;
    // Only red, green and blue are passed on; the alpha channel is dropped.
    return rgb(back.red(), back.green(), back.blue());
}

forms::HWND CandyButtonWindowHost::windowHandle() const { return m_window.handle(); }

void CandyButtonWindowHost::setMousePointer(int pointer) {
    // Any value other than kPointerCustom becomes the arrow.
    m_window.setMousePointer(pointer == kPointerCustom ? kPointerCustom : kPointerArrow);
}

void CandyButtonWindowHost::facePublished(const QImage& face) { m_window.setFaceImage(face); }

void CandyButtonWindowHost::setWindowRegion(const std::optional<QRegion>& region, bool redraw) {
    m_window.setWindowRegion(region, redraw);
}

double CandyButtonWindowHost::scaleWidth() const { return m_window.scaleWidth(); }

double CandyButtonWindowHost::scaleHeight() const { return m_window.scaleHeight(); }

double CandyButtonWindowHost::devicePixelRatio() const { return m_window.devicePixelRatioF(); }

void CandyButtonWindowHost::clicked() { emit m_window.clicked(); }

void CandyButtonWindowHost::doubleClicked() { emit m_window.doubleClicked(); }

void CandyButtonWindowHost::mouseDown(MouseEventArgs& event) {
    // The signal's reference parameters point at the event's own fields, so directly connected
    // handlers write straight into what the button reads back.
    emit m_window.mouseDown(event.button, event.modifiers, event.x, event.y);
}

void CandyButtonWindowHost::mouseMove(MouseEventArgs& event) {
    emit m_window.mouseMove(event.button, event.modifiers, event.x, event.y);
}

void CandyButtonWindowHost::mouseUp(MouseEventArgs& event) {
    emit m_window.mouseUp(event.button, event.modifiers, event.x, event.y);
}

void CandyButtonWindowHost::mouseEnter() { emit m_window.mouseEnter(); }

void CandyButtonWindowHost::mouseLeave() { emit m_window.mouseLeave(); }

FontDesc fontDescOf(const QFont& font) {
    FontDesc desc;
    desc.name = font.family();
    // pointSizeF is -1 for a font sized in pixels, so in that case points keeps its FontDesc
    // default.
    if (font.pointSizeF() > 0) desc.points = font.pointSizeF();
    desc.weight = font.weight();  // Qt's weights are the classic 100 to 900 scale
    desc.italic = font.italic();
    desc.underline = font.underline();
    desc.strikeout = font.strikeOut();
    return desc;
}

}  // namespace candy
