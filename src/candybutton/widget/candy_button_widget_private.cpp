// The widget as the button's host: notifications become the widget's signals, the painted
// face and region become what the widget shows, Qt's input reaches the button as messages.
#include <QPalette>

#include "candy_button_widget_p.h"
#include "candybutton/candy_button_window_host.h"
#include "widget_values.h"

namespace tovrin {

using detail::ModifiersOf;
using detail::MouseButtonOf;
using detail::MouseButtonsOf;
using detail::QColorOf;

CandyButtonWidgetPrivate::CandyButtonWidgetPrivate(CandyButtonWidget& widget)
    : q(widget), m_bridge(widget, *this), m_button(std::make_unique<candy::CandyButton>(*this)) {}

// The button goes first (declared last): it stops its interception while the window is still
// registered; the bridge then unregisters the window, which drops what was kept for it.
CandyButtonWidgetPrivate::~CandyButtonWidgetPrivate() = default;

void CandyButtonWidgetPrivate::start() {
    // Placed as a new button is on a form being designed: its face colours and caption.
    m_userMode = false;
    m_button->InitProperties();
    m_userMode = true;
    m_button->StartHoverTracking();
}

void CandyButtonWidgetPrivate::takeTextAndFont() {
    if (q.text() != m_button->Caption()) m_button->SetCaption(q.text());
    const candy::FontDesc font = candy::FontDescOf(q.font());
    if (!(font == m_button->Font())) m_button->SetFont(font);
}

void CandyButtonWidgetPrivate::applyPointer() {
    SetMousePointer(m_button->DisplayHand() ? candy::kPointerCustom : candy::kPointerArrow);
}

void CandyButtonWidgetPrivate::PropertyChanged(const QString& name) {
    const candy::CandyButton& b = *m_button;
    if (name == QLatin1String("Caption")) {
        emit q.textChanged(b.Caption());
    } else if (name == QLatin1String("m_ColorScheme")) {
        emit q.colorSchemeChanged(b.ColorScheme());
    } else if (name == QLatin1String("m_ColorButtonUp")) {
        emit q.colorButtonUpChanged(QColorOf(b.ColorButtonUp()));
    } else if (name == QLatin1String("m_ColorButtonHover")) {
        emit q.colorButtonHoverChanged(QColorOf(b.ColorButtonHover()));
    } else if (name == QLatin1String("m_ColorButtonDown")) {
        emit q.colorButtonDownChanged(QColorOf(b.ColorButtonDown()));
    } else if (name == QLatin1String("m_ColorBright")) {
        emit q.colorBrightChanged(QColorOf(b.ColorBright()));
    } else if (name == QLatin1String("ForeColor")) {
        emit q.foreColorChanged(QColorOf(b.ForeColor()));
    } else if (name == QLatin1String("m_BorderBrightness")) {
        emit q.borderBrightnessChanged(b.BorderBrightness());
    } else if (name == QLatin1String("PictureAlignment")) {
        emit q.pictureAlignmentChanged(b.PictureAlignment());
    } else if (name == QLatin1String("Picture")) {
        emit q.pictureChanged(picture);
    } else if (name == QLatin1String("Checked")) {
        emit q.checkedLookChanged(b.isChecked());
    } else if (name == QLatin1String("Style")) {
        emit q.buttonStyleChanged(static_cast<CandyButtonWidget::ButtonStyle>(b.Style()));
    }
    // "Font": the widget's font is the property; QWidget tells of its changes.
}

candy::FontDesc CandyButtonWidgetPrivate::AmbientFont() const {
    return candy::FontDescOf(q.font());
}

QString CandyButtonWidgetPrivate::ExtenderName() const { return q.objectName(); }

std::optional<candy::ColorValue> CandyButtonWidgetPrivate::ParentBackColor() const {
    return detail::ColorValueOf(q.palette().color(QPalette::Window));
}

void CandyButtonWidgetPrivate::SetMousePointer(int pointer) {
    q.setCursor(pointer == candy::kPointerCustom ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void CandyButtonWidgetPrivate::FacePublished(const QImage& face) {
    m_face = face;
    q.update();
}

void CandyButtonWidgetPrivate::setWindowRegion(const std::optional<QRegion>& region, bool redraw) {
    m_bridge.setRegion(region);
    if (region) {
        q.setMask(*region);
    } else {
        q.clearMask();
    }
    if (redraw) q.update();
}

double CandyButtonWidgetPrivate::ScaleWidth() const { return q.width(); }

double CandyButtonWidgetPrivate::ScaleHeight() const { return q.height(); }

void CandyButtonWidgetPrivate::clicked() {
    if (q.isCheckable()) q.nextCheckState();
    emit q.clicked(q.isChecked());
}

void CandyButtonWidgetPrivate::MouseDown(short& button, short& modifiers, float& x, float& y) {
    emit q.mouseDown(MouseButtonOf(button), ModifiersOf(modifiers), QPointF(x, y));
}

void CandyButtonWidgetPrivate::MouseMove(short& button, short& modifiers, float& x, float& y) {
    emit q.mouseMove(MouseButtonsOf(button), ModifiersOf(modifiers), QPointF(x, y));
}

void CandyButtonWidgetPrivate::MouseUp(short& button, short& modifiers, float& x, float& y) {
    emit q.mouseUp(MouseButtonOf(button), ModifiersOf(modifiers), QPointF(x, y));
}

void CandyButtonWidgetPrivate::MouseEnter() { emit q.mouseEnter(); }

void CandyButtonWidgetPrivate::MouseLeave() { emit q.mouseLeave(); }

forms::LRESULT CandyButtonWidgetPrivate::defaultProc(forms::UINT message, forms::WPARAM wParam,
                                                     forms::LPARAM lParam) {
    return m_bridge.notify(*this, message, wParam, lParam);
}

// Qt's pressed() and released() follow the left button (and the second press of a
// double-click); clicked() follows the button's Click.
void CandyButtonWidgetPrivate::onMouseDown(short& button, short& modifiers, float& x, float& y) {
    const bool left = button == 1;
    m_button->OnMouseDown(button, modifiers, x, y);
    if (left) {
        q.setDown(true);
        emit q.pressed();
    }
}

void CandyButtonWidgetPrivate::onMouseMove(short& button, short& modifiers, float& x, float& y) {
    m_button->OnMouseMove(button, modifiers, x, y);
}

void CandyButtonWidgetPrivate::onMouseUp(short& button, short& modifiers, float& x, float& y) {
    const bool left = button == 1;
    m_button->OnMouseUp(button, modifiers, x, y);
    if (left && q.isDown()) {
        q.setDown(false);
        emit q.released();
    }
}

void CandyButtonWidgetPrivate::onClick() { m_button->OnClick(); }

void CandyButtonWidgetPrivate::onDblClick() {
    m_button->OnDblClick();
    q.setDown(true);
    emit q.pressed();
}

void CandyButtonWidgetPrivate::onKeyDown(short& key, short& modifiers) {
    m_button->OnKeyDown(key, modifiers);
}

void CandyButtonWidgetPrivate::onKeyUp(short& key, short& modifiers) {
    m_button->OnKeyUp(key, modifiers);
}

void CandyButtonWidgetPrivate::onGotFocus() { m_button->OnGotFocus(); }

void CandyButtonWidgetPrivate::onLostFocus() { m_button->OnLostFocus(); }

void CandyButtonWidgetPrivate::onResize() { m_button->OnResize(); }

void CandyButtonWidgetPrivate::onShow() { m_button->OnShow(); }

}  // namespace tovrin
