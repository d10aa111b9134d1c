/*
 * Implements the shared base of form decorations: placement in twips, and a caption and back
 * colour that repaint when set. Every press, release and double-click is accepted, so none
 * propagates to the form underneath.
 */
#include <QAccessible>
#include <QMouseEvent>

#include "forms/controls.h"
#include "forms/element_accessible.h"

namespace forms {

CaptionedElement::CaptionedElement(QWidget* parent) : QWidget(parent) {
    installElementAccessibility();
}

void CaptionedElement::setBoundsTwips(int left, int top, int width, int height) {
    placeInTwips(this, left, top, width, height);
}

void CaptionedElement::setCaption(const QString& text) {
    m_caption = text;
    update();
    // NameChanged tells assistive technology to read the element's name again after the caption
    // changes.
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

void CaptionedElement::setBackColor(const QColor& color) {
    m_backColor = color;
    update();
}

void CaptionedElement::mousePressEvent(QMouseEvent* event) { event->accept(); }
void CaptionedElement::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void CaptionedElement::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

}  // namespace forms
