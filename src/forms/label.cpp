#include <QMouseEvent>
#include <QPainter>

#include "forms/controls.h"

namespace forms {

Label::Label(QWidget* parent) : QWidget(parent) {
    foreColor_ = palette().color(QPalette::WindowText);
}

void Label::setBoundsTwips(int left, int top, int width, int height) {
    PlaceInTwips(this, left, top, width, height);
}

void Label::setCaption(const QString& text) {
    caption_ = text;
    update();
}

void Label::setForeColor(const QColor& color) {
    foreColor_ = color;
    update();
}

void Label::setBackColor(const QColor& color) {
    backColor_ = color;
    update();
}

void Label::setOpaque(bool opaque) {
    opaque_ = opaque;
    update();
}

void Label::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (opaque_ && backColor_.isValid()) painter.fillRect(rect(), backColor_);
    painter.setPen(foreColor_);
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption_);
}

void Label::mousePressEvent(QMouseEvent* event) { event->accept(); }
void Label::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void Label::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

}  // namespace forms
