#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

#include "forms/controls.h"
#include "forms/element_accessible.h"
#include "forms/picture_scaling.h"
#include "forms/twips.h"

namespace forms {

ImageBox::ImageBox(QWidget* parent) : QWidget(parent) { installElementAccessibility(); }

void ImageBox::setPositionTwips(int left, int top) {
    move(twipsToPixels(left), twipsToPixels(top));
}

void ImageBox::setPicture(const QImage& picture) {
    m_picture = picture;
    resize(m_picture.size());
    update();
}

void ImageBox::paintEvent(QPaintEvent*) {
    if (m_picture.isNull()) return;
    QPainter painter(this);
    smoothWhenScaled(painter, m_picture);
    painter.drawImage(QPoint(0, 0), m_picture);
}

// The tool tip is the picture's name for assistive technology.
bool ImageBox::event(QEvent* event) {
    if (event->type() == QEvent::ToolTipChange) {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
    return QWidget::event(event);
}

// The picture has no action, and what is pressed on it is not the window's either.
void ImageBox::mousePressEvent(QMouseEvent* event) { event->accept(); }
void ImageBox::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void ImageBox::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

}  // namespace forms
