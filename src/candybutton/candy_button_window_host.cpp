#include "candybutton/candy_button_window_host.h"

#include "candybutton/candy_button_window.h"
#include "forms/form.h"

namespace candy {

CandyButtonWindowHost::CandyButtonWindowHost(CandyButtonWindow& window, bool userMode)
    : m_window(window), m_userMode(userMode) {}

void CandyButtonWindowHost::PropertyChanged(const QString& name) {
    m_window.notifyAccessibility(name);
    emit m_window.PropertyChanged(name);
}

FontDesc CandyButtonWindowHost::AmbientFont() const {
    const QWidget* container = m_window.parentWidget();
    if (container == nullptr || !container->testAttribute(Qt::WA_SetFont)) return FontDesc();
    return FontDescOf(container->font());
}

QString CandyButtonWindowHost::ExtenderName() const { return m_window.objectName(); }

std::optional<ColorValue> CandyButtonWindowHost::ParentBackColor() const {
    const auto* form = qobject_cast<const forms::Form*>(m_window.parentWidget());
    if (form == nullptr) return std::nullopt;
    const QColor back = form->design().backColor;
    if (!back.isValid()) return SystemButtonFace;
    return Rgb(back.red(), back.green(), back.blue());
}

forms::HWND CandyButtonWindowHost::WindowHandle() const { return m_window.handle(); }

void CandyButtonWindowHost::SetMousePointer(int pointer) {
    m_window.setMousePointer(pointer == kPointerCustom ? forms::PointerCustom
                                                       : forms::PointerArrow);
}

void CandyButtonWindowHost::FacePublished(const QImage& face) { m_window.setFaceImage(face); }

void CandyButtonWindowHost::setWindowRegion(const std::optional<QRegion>& region, bool redraw) {
    m_window.setWindowRegion(region, redraw);
}

double CandyButtonWindowHost::ScaleWidth() const { return m_window.scaleWidth(); }

double CandyButtonWindowHost::ScaleHeight() const { return m_window.scaleHeight(); }

double CandyButtonWindowHost::DevicePixelRatio() const { return m_window.devicePixelRatioF(); }

void CandyButtonWindowHost::clicked() { emit m_window.clicked(); }

void CandyButtonWindowHost::doubleClicked() { emit m_window.doubleClicked(); }

void CandyButtonWindowHost::MouseDown(short& button, short& modifiers, float& x, float& y) {
    emit m_window.MouseDown(button, modifiers, x, y);
}

void CandyButtonWindowHost::MouseMove(short& button, short& modifiers, float& x, float& y) {
    emit m_window.MouseMove(button, modifiers, x, y);
}

void CandyButtonWindowHost::MouseUp(short& button, short& modifiers, float& x, float& y) {
    emit m_window.MouseUp(button, modifiers, x, y);
}

void CandyButtonWindowHost::MouseEnter() { emit m_window.MouseEnter(); }

void CandyButtonWindowHost::MouseLeave() { emit m_window.MouseLeave(); }

FontDesc FontDescOf(const QFont& font) {
    FontDesc desc;
    desc.name = font.family();
    if (font.pointSizeF() > 0) desc.points = font.pointSizeF();
    desc.weight = font.weight();  // Qt's weights are the classic 100 to 900 scale
    desc.italic = font.italic();
    desc.underline = font.underline();
    desc.strikeout = font.strikeOut();
    return desc;
}

}  // namespace candy
