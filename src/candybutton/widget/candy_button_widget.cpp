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

using detail::colorValueOf;
using detail::qColorOf;

CandyButtonWidget::CandyButtonWidget(QWidget* parent)
    : QAbstractButton(parent), m_d(std::make_unique<CandyButtonWidgetPrivate>(*this)) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    m_d->start();
}

CandyButtonWidget::~CandyButtonWidget() = default;

void CandyButtonWidget::setText(const QString& text) {
    QAbstractButton::setText(text);
    m_d->button().setCaption(text);
}

CandyButtonWidget::ButtonStyle CandyButtonWidget::buttonStyle() const {
    return static_cast<ButtonStyle>(candy::storedNumber(m_d->button().style()));
}

void CandyButtonWidget::setButtonStyle(ButtonStyle style) {
    m_d->button().setStyle(static_cast<candy::ButtonStyle>(style));
}

int CandyButtonWidget::colorScheme() const {
    return candy::storedNumber(m_d->button().colorScheme());
}

void CandyButtonWidget::setColorScheme(int scheme) {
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

int CandyButtonWidget::pictureAlignment() const {
    return candy::storedNumber(m_d->button().pictureAlignment());
}

void CandyButtonWidget::setPictureAlignment(int alignment) {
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

QSize CandyButtonWidget::sizeHint() const {
    m_d->takeTextAndFont();
    const candy::CandyButton& button = m_d->button();
    candy::Canvas measure;
    measure.setFont(button.font());
    detail::CaptionBlockInputs in;
    const QString caption = button.caption();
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

// A failing handler is logged at the event's edge and not carried into Qt's event loop.
bool CandyButtonWidget::event(QEvent* event) {
    return forms::catchAtEventEdge("CandyButtonWidget::event", [&] {
        switch (event->type()) {
            case QEvent::Polish:
                m_d->takeTextAndFont();
                m_d->applyPointer();
                break;
            case QEvent::Show:
            case QEvent::Resize:
                m_d->takeTextAndFont();
                break;
            case QEvent::ScreenChangeInternal:
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
            case QEvent::DevicePixelRatioChange:
#endif
                m_d->button().repaintAtDeviceRatio();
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
        if (!m_d->bridge().translate(event)) return QAbstractButton::event(event);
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
    m_d->takeTextAndFont();
    const QImage& face = m_d->face();
    if (face.isNull()) return;
    QPainter painter(this);
    forms::smoothWhenScaled(painter, face);
    painter.drawImage(QPoint(0, 0), face);
}

void CandyButtonWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) m_d->takeTextAndFont();
    QAbstractButton::changeEvent(event);
}

bool CandyButtonWidget::hitButton(const QPoint& position) const {
    return m_d->bridge().contains(position);
}

}  // namespace tovrin
