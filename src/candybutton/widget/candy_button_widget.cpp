#include "tovrin/candy_button_widget.h"

#include <QKeyEvent>
#include <QPainter>
#include <QtGlobal>

#include "candy_button_widget_p.h"
#include "candybutton/canvas.h"
#include "candybutton/caption_layout.h"
#include "candybutton/color_helpers.h"
#include "caption_block.h"
#include "forms/event_edge.h"
#include "forms/picture_scaling.h"
#include "widget_values.h"

namespace tovrin {

using detail::ColorValueOf;
using detail::QColorOf;

CandyButtonWidget::CandyButtonWidget(QWidget* parent)
    : QAbstractButton(parent), d_(std::make_unique<CandyButtonWidgetPrivate>(*this)) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    d_->start();
}

CandyButtonWidget::~CandyButtonWidget() = default;

void CandyButtonWidget::setText(const QString& text) {
    QAbstractButton::setText(text);
    d_->button().SetCaption(text);
}

CandyButtonWidget::ButtonStyle CandyButtonWidget::buttonStyle() const {
    return static_cast<ButtonStyle>(d_->button().Style());
}

void CandyButtonWidget::setButtonStyle(ButtonStyle style) {
    d_->button().SetStyle(static_cast<candy::ButtonStyle>(style));
}

int CandyButtonWidget::colorScheme() const { return d_->button().ColorScheme(); }

void CandyButtonWidget::setColorScheme(int scheme) { d_->button().SetColorScheme(scheme); }

QColor CandyButtonWidget::colorButtonUp() const { return QColorOf(d_->button().ColorButtonUp()); }

void CandyButtonWidget::setColorButtonUp(const QColor& color) {
    d_->button().SetColorButtonUp(ColorValueOf(color));
}

QColor CandyButtonWidget::colorButtonHover() const {
    return QColorOf(d_->button().ColorButtonHover());
}

void CandyButtonWidget::setColorButtonHover(const QColor& color) {
    d_->button().SetColorButtonHover(ColorValueOf(color));
}

QColor CandyButtonWidget::colorButtonDown() const {
    return QColorOf(d_->button().ColorButtonDown());
}

void CandyButtonWidget::setColorButtonDown(const QColor& color) {
    d_->button().SetColorButtonDown(ColorValueOf(color));
}

QColor CandyButtonWidget::colorBright() const { return QColorOf(d_->button().ColorBright()); }

void CandyButtonWidget::setColorBright(const QColor& color) {
    d_->button().SetColorBright(ColorValueOf(color));
}

QColor CandyButtonWidget::foreColor() const { return QColorOf(d_->button().ForeColor()); }

void CandyButtonWidget::setForeColor(const QColor& color) {
    d_->button().SetForeColor(ColorValueOf(color));
}

int CandyButtonWidget::borderBrightness() const { return d_->button().BorderBrightness(); }

void CandyButtonWidget::setBorderBrightness(int value) { d_->button().SetBorderBrightness(value); }

bool CandyButtonWidget::displayHand() const { return d_->button().DisplayHand(); }

// As on the button itself, the pointer follows the value when the widget is polished, not
// on every change.
void CandyButtonWidget::setDisplayHand(bool on) {
    if (on == displayHand()) return;
    d_->button().SetDisplayHand(on);
    emit displayHandChanged(on);
}

int CandyButtonWidget::pictureAlignment() const { return d_->button().PictureAlignment(); }

void CandyButtonWidget::setPictureAlignment(int alignment) {
    d_->button().SetPictureAlignment(alignment);
    updateGeometry();  // the size hint depends on it
}

QPixmap CandyButtonWidget::picture() const { return d_->picture; }

void CandyButtonWidget::setPicture(const QPixmap& picture) {
    d_->picture = picture;
    d_->button().SetPicture(detail::PictureOf(picture));
    updateGeometry();
}

bool CandyButtonWidget::checkedLook() const { return d_->button().Checked(); }

void CandyButtonWidget::setCheckedLook(bool on) { d_->button().SetChecked(on); }

QSize CandyButtonWidget::sizeHint() const {
    d_->takeTextAndFont();
    const candy::CandyButton& button = d_->button();
    candy::Canvas measure;
    measure.setFont(button.Font());
    detail::CaptionBlockInputs in;
    const QString caption = button.Caption();
    if (!caption.isEmpty()) {
        in.textWidth = candy::RoundHalfEven(measure.TextWidth(caption));
        in.textHeight = candy::RoundHalfEven(measure.TextHeight(caption));
    }
    if (const candy::PicturePtr picture = button.Picture()) {
        in.pictureWidth = candy::HimetricToPixels(picture->himetric.width());
        in.pictureHeight = candy::HimetricToPixels(picture->himetric.height());
    }
    in.pictureAlignment = button.PictureAlignment();
    return detail::CaptionBlockSize(in);
}

QSize CandyButtonWidget::minimumSizeHint() const { return sizeHint(); }

QImage CandyButtonWidget::faceImage() const { return d_->face(); }

// A failing handler is logged at the event's edge and not carried into Qt's event loop.
bool CandyButtonWidget::event(QEvent* event) {
    return forms::CatchAtEventEdge("CandyButtonWidget::event", [&] {
        switch (event->type()) {
            case QEvent::Polish:
                d_->takeTextAndFont();
                d_->applyPointer();
                break;
            case QEvent::Show:
            case QEvent::Resize:
                d_->takeTextAndFont();
                break;
            case QEvent::ScreenChangeInternal:
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
            case QEvent::DevicePixelRatioChange:
#endif
                d_->button().RepaintAtDeviceRatio();
                break;
            case QEvent::KeyPress: {
                const auto* key = static_cast<QKeyEvent*>(event);
                emit keyDown(key->key(), key->modifiers());
                break;
            }
            case QEvent::KeyRelease: {
                const auto* key = static_cast<QKeyEvent*>(event);
                emit keyUp(key->key(), key->modifiers());
                break;
            }
            default:
                break;
        }
        if (!d_->bridge().translate(event)) return QAbstractButton::event(event);
        // Only Enter does something on the button; other keys go on to the parent, as keys
        // a widget ignores do (Escape closes a dialog).
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key != Qt::Key_Return && key != Qt::Key_Enter) event->ignore();
        }
        return true;
    });
}

void CandyButtonWidget::paintEvent(QPaintEvent*) {
    d_->takeTextAndFont();
    const QImage& face = d_->face();
    if (face.isNull()) return;
    QPainter painter(this);
    forms::SmoothWhenScaled(painter, face);
    painter.drawImage(QPoint(0, 0), face);
}

void CandyButtonWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) d_->takeTextAndFont();
    QAbstractButton::changeEvent(event);
}

bool CandyButtonWidget::hitButton(const QPoint& position) const {
    return d_->bridge().contains(position);
}

}  // namespace tovrin
