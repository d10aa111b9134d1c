#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include "forms/controls.h"

namespace forms {

Frame::Frame(QWidget* parent) : QWidget(parent) {}

void Frame::setBoundsTwips(int left, int top, int width, int height) {
    PlaceInTwips(this, left, top, width, height);
}

void Frame::setCaption(const QString& text) {
    caption_ = text;
    update();
}

void Frame::setBackColor(const QColor& color) {
    backColor_ = color;
    update();
}

void Frame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (backColor_.isValid()) painter.fillRect(rect(), backColor_);
    painter.setFont(font());
    const QFontMetrics metrics(font());
    // The border runs through the middle of the caption line; the caption interrupts it.
    const int top = caption_.isEmpty() ? 0 : metrics.height() / 2;
    const QRect border = rect().adjusted(0, top, -1, -1);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(border);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(border.adjusted(1, 1, 1, 1));
    if (caption_.isEmpty()) return;
    const int left = 8;
    const QRect captionRect(left, 0, metrics.horizontalAdvance(caption_) + 4, metrics.height());
    painter.fillRect(captionRect,
                     backColor_.isValid() ? backColor_ : palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(captionRect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, caption_);
}

void Frame::mousePressEvent(QMouseEvent* event) { event->accept(); }
void Frame::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void Frame::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

}  // namespace forms
