#include <QPainter>

#include "forms/controls.h"

namespace forms {

Label::Label(QWidget* parent) : CaptionedElement(parent) {
    foreColor_ = palette().color(QPalette::WindowText);
}

void Label::setForeColor(const QColor& color) {
    foreColor_ = color;
    update();
}

void Label::setOpaque(bool opaque) {
    opaque_ = opaque;
    update();
}

void Label::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (opaque_ && backColor().isValid()) painter.fillRect(rect(), backColor());
    painter.setPen(foreColor_);
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption());
}

}  // namespace forms
