#include "tovrin/candy_button_widget.h"

#include <QDialog>
#include <QKeyEvent>
#include <QPainter>

#include "candy_button_widget_p.h"
#include "candybutton/candy_button_window_host.h"
#include "candybutton/canvas.h"
#include "candybutton/caption_layout.h"
#include "candybutton/color_helpers.h"
#include "caption_block.h"
#include "forms/event_edge.h"
#include "forms/picture_scaling.h"
#include "widget_values.h"

namespace tovrin {

using detail::colorValueOf;
using detail::qColorOf;

CandyButtonWidget::CandyButtonWidget(QWidget* parent)
    : QAbstractButton(parent), m_d(std::make_unique<CandyButtonWidgetPrivate>(*this)) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    m_d->start();
}

CandyButtonWidget::~CandyButtonWidget() = default;

void CandyButtonWidget::writeText(const QString& text) {
    setText(text);
    m_d->takeText();
}

CandyButtonWidget::ButtonStyle CandyButtonWidget::buttonStyle() const {
    return static_cast<ButtonStyle>(candy::storedNumber(m_d->button().style()));
}

void CandyButtonWidget::setButtonStyle(ButtonStyle style) {
    m_d->button().setStyle(static_cast<candy::ButtonStyle>(style));
}

CandyButtonWidget::ColorSchemeValue CandyButtonWidget::colorScheme() const {
    return static_cast<ColorSchemeValue>(candy::storedNumber(m_d->button().colorScheme()));
}

void CandyButtonWidget::setColorScheme(ColorSchemeValue scheme) {
    m_d->button().setColorScheme(static_cast<candy::ColorScheme>(scheme));
}

QColor CandyButtonWidget::colorButtonUp() const { return qColorOf(m_d->button().colorButtonUp()); }

void CandyButtonWidget::setColorButtonUp(const QColor& color) {
    m_d->button().setColorButtonUp(colorValueOf(color));
}

QColor CandyButtonWidget::colorButtonHover() const {
    return qColorOf(m_d->button().colorButtonHover());
}

void CandyButtonWidget::setColorButtonHover(const QColor& color) {
    m_d->button().setColorButtonHover(colorValueOf(color));
}

QColor CandyButtonWidget::colorButtonDown() const {
    return qColorOf(m_d->button().colorButtonDown());
}

void CandyButtonWidget::setColorButtonDown(const QColor& color) {
    m_d->button().setColorButtonDown(colorValueOf(color));
}

QColor CandyButtonWidget::colorBright() const { return qColorOf(m_d->button().colorBright()); }

void CandyButtonWidget::setColorBright(const QColor& color) {
    m_d->button().setColorBright(colorValueOf(color));
}

QColor CandyButtonWidget::foreColor() const { return qColorOf(m_d->button().foreColor()); }

void CandyButtonWidget::setForeColor(const QColor& color) {
    m_d->button().setForeColor(colorValueOf(color));
}

int CandyButtonWidget::borderBrightness() const { return m_d->button().borderBrightness(); }

void CandyButtonWidget::setBorderBrightness(int value) { m_d->button().setBorderBrightness(value); }

bool CandyButtonWidget::displayHand() const { return m_d->button().displayHand(); }

// As on the button itself, the pointer follows the value when the widget is polished, not
// on every change.
void CandyButtonWidget::setDisplayHand(bool on) {
    if (on == displayHand()) return;
    m_d->button().setDisplayHand(on);
    emit displayHandChanged(on);
}

CandyButtonWidget::PictureAlignmentValue CandyButtonWidget::pictureAlignment() const {
    return static_cast<PictureAlignmentValue>(
        candy::storedNumber(m_d->button().pictureAlignment()));
}

void CandyButtonWidget::setPictureAlignment(PictureAlignmentValue alignment) {
    m_d->button().setPictureAlignment(static_cast<candy::PictureAlignment>(alignment));
    updateGeometry();  // the size hint depends on it
}

QPixmap CandyButtonWidget::picture() const { return m_d->picture; }

void CandyButtonWidget::setPicture(const QPixmap& picture) {
    m_d->picture = picture;
    m_d->button().setPicture(detail::pictureOf(picture));
    updateGeometry();
}

bool CandyButtonWidget::checkedLook() const { return m_d->button().isChecked(); }

void CandyButtonWidget::setCheckedLook(bool on) { m_d->button().setChecked(on); }

// Measured from the widget's own text and font, which the button's caption and font follow.
QSize CandyButtonWidget::sizeHint() const {
    const candy::CandyButton& button = m_d->button();
    candy::Canvas measure;
    measure.setFont(candy::fontDescOf(font()));
    detail::CaptionBlockInputs in;
    const QString caption = text();
    if (!caption.isEmpty()) {
        in.textWidth = candy::roundHalfEven(measure.textWidth(caption));
        in.textHeight = candy::roundHalfEven(measure.textHeight(caption));
    }
    if (const candy::PicturePtr picture = button.picture()) {
        in.pictureWidth = candy::himetricToPixels(picture->himetric.width());
        in.pictureHeight = candy::himetricToPixels(picture->himetric.height());
    }
    in.pictureAlignment = candy::storedNumber(button.pictureAlignment());
    return detail::captionBlockSize(in);
}

QSize CandyButtonWidget::minimumSizeHint() const { return sizeHint(); }

QImage CandyButtonWidget::faceImage() const { return m_d->face(); }

namespace {

bool isMouseEvent(const QEvent& event) {
    switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            return true;
        default:
            return false;
    }
}

bool isKeyEvent(const QEvent& event) {
    return event.type() == QEvent::KeyPress || event.type() == QEvent::KeyRelease;
}

}  // namespace

// A failing handler is logged at the event's edge and not carried into Qt's event loop.
//
// Mouse and key input reach the button first, as its window's messages (its looks, its mouse
// and key signals, the pointer's entering and leaving), and then QAbstractButton, whose
// machinery presses, releases, clicks and toggles the widget and tells its group. A disabled
// widget takes no input, as a disabled QPushButton does.
bool CandyButtonWidget::event(QEvent* event) {
    return forms::catchAtEventEdge("CandyButtonWidget::event", [&] {
        const bool mouse = isMouseEvent(*event);
        const bool key = isKeyEvent(*event);
        m_d->takeUp(*event);
        const bool enabled = isEnabled();
        const bool taken = (enabled || !(mouse || key)) && m_d->bridge().translate(event);
        const bool handled = !taken || mouse || key ? QAbstractButton::event(event) : true;
        // The button used every mouse event it was given, whatever the base class made of it.
        if (mouse) event->accept();
        m_d->followDown();
        return handled || taken;
    });
}

void CandyButtonWidget::keyPressEvent(QKeyEvent* event) {
    // Enter clicks where a QPushButton's would: in a dialog, whose buttons default to
    // autoDefault. Elsewhere it goes on to the parent.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && qobject_cast<QDialog*>(window()) != nullptr) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void CandyButtonWidget::paintEvent(QPaintEvent*) {
    m_d->followBeforePaint();
    const QImage& face = m_d->face();
    if (face.isNull()) return;
    QPainter painter(this);
    forms::smoothWhenScaled(painter, face);
    painter.drawImage(QPoint(0, 0), face);
}

void CandyButtonWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) m_d->takeFont();
    QAbstractButton::changeEvent(event);
}

bool CandyButtonWidget::hitButton(const QPoint& position) const {
    return m_d->bridge().contains(position);
}

}  // namespace tovrin
