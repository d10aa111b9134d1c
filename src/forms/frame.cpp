/*
 * Paints a frame's background, a two-tone border and, when there is one, its caption laid over the
 * border's top edge.
 */
#include <QFontMetrics>
#include <QPainter>

#include "forms/controls.h"

namespace forms {

Frame::Frame(QWidget* parent) : CaptionedElement(parent) {}

void Frame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (backColor().isValid()) painter.fillRect(rect(), backColor());
    painter.setFont(font());
    const QFontMetrics metrics(font());
    // The border runs through the middle of the caption line; the caption interrupts it.
    const int top = caption().isEmpty() ? 0 : metrics.height() / 2;
    // Right and bottom come in one pixel so the outline stays inside the widget; the Light copy,
    // one pixel lower and to the right, reaches the widget's edges.
    const QRect border = rect().adjusted(0, top, -1, -1);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(border);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(border.adjusted(1, 1, 1, 1));
    if (caption().isEmpty()) return;
    const int left = 8;
    // The caption box is the text width plus 4 pixels, so 2 pixels on each side; it is filled with
    // the background (or the palette's window colour) to blank the border line beneath the text.
    const QRect captionRect(left, 0, metrics.horizontalAdvance(caption()) + 4, metrics.height());
    painter.fillRect(captionRect,
                     backColor().isValid() ? backColor() : palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(captionRect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, caption());
}

}  // namespace forms
