/*
 * Draws the caption as one line of text at the top left, optionally over a filled background; each
 * setter stores its value and schedules a repaint.
 */
#include <QPainter>

#include "forms/controls.h"

namespace forms {

Label::Label(QWidget* parent) : CaptionedElement(parent) {
    m_foreColor = palette().color(QPalette::WindowText);
}

void Label::setForeColor(const QColor& color) {
    m_foreColor = color;
    update();
}

void Label::setOpaque(bool opaque) {
    m_opaque = opaque;
    update();
}

void Label::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Fills only when opaque and a valid back colour is set; otherwise whatever is underneath
    // shows through.
    if (m_opaque && backColor().isValid()) painter.fillRect(rect(), backColor());
    painter.setPen(m_foreColor);
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption());
}

}  // namespace forms
