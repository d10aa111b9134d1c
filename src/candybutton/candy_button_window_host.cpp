#include "candybutton/candy_button_window_host.h"

#include "candybutton/candy_button_window.h"
#include "forms/form.h"

namespace candy {

CandyButtonWindowHost::CandyButtonWindowHost(CandyButtonWindow& window, bool userMode)
    : window_(window), userMode_(userMode) {}

void CandyButtonWindowHost::PropertyChanged(const QString& name) {
    window_.notifyAccessibility(name);
    emit window_.PropertyChanged(name);
}

FontDesc CandyButtonWindowHost::AmbientFont() const {
    const QWidget* container = window_.parentWidget();
    if (container == nullptr || !container->testAttribute(Qt::WA_SetFont)) return FontDesc();
    return FontDescOf(container->font());
}

QString CandyButtonWindowHost::ExtenderName() const { return window_.objectName(); }

std::optional<ColorValue> CandyButtonWindowHost::ParentBackColor() const {
    const auto* form = qobject_cast<const forms::Form*>(window_.parentWidget());
    if (form == nullptr) return std::nullopt;
    const QColor back = form->design().backColor;
    if (!back.isValid()) return SystemButtonFace;
    return Rgb(back.red(), back.green(), back.blue());
}

forms::HWND CandyButtonWindowHost::WindowHandle() const { return window_.handle(); }

void CandyButtonWindowHost::SetMousePointer(int pointer) {
    window_.setMousePointer(pointer == kPointerCustom ? forms::PointerCustom : forms::PointerArrow);
}

void CandyButtonWindowHost::FacePublished(const QImage& face) { window_.setFaceImage(face); }

void CandyButtonWindowHost::SetWindowRgn(const std::optional<QRegion>& region, bool redraw) {
    window_.setWindowRegion(region, redraw);
}

double CandyButtonWindowHost::ScaleWidth() const { return window_.scaleWidth(); }

double CandyButtonWindowHost::ScaleHeight() const { return window_.scaleHeight(); }

double CandyButtonWindowHost::DevicePixelRatio() const { return window_.devicePixelRatioF(); }

void CandyButtonWindowHost::Click() { emit window_.Click(); }

void CandyButtonWindowHost::DblClick() { emit window_.DblClick(); }

void CandyButtonWindowHost::MouseDown(short& Button, short& Shift, float& x, float& y) {
    emit window_.MouseDown(Button, Shift, x, y);
}

void CandyButtonWindowHost::MouseMove(short& Button, short& Shift, float& x, float& y) {
    emit window_.MouseMove(Button, Shift, x, y);
}

void CandyButtonWindowHost::MouseUp(short& Button, short& Shift, float& x, float& y) {
    emit window_.MouseUp(Button, Shift, x, y);
}

void CandyButtonWindowHost::MouseEnter() { emit window_.MouseEnter(); }

void CandyButtonWindowHost::MouseLeave() { emit window_.MouseLeave(); }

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
