/*
 * Supplies Qt's accessibility layer, through one factory installed once per process, with
 * interfaces for forms, pictures, frames and labels. The factory returns nullptr for any other
 * object, leaving it to Qt's other interfaces. A picture is named by its tool tip unless it has an
 * accessible name; frames and labels are named by their caption.
 */
#include "forms/element_accessible.h"

#include "forms/controls.h"
#include "forms/form.h"

namespace forms {
namespace {

// The class name Qt passes is ignored: qobject_cast on the object decides, so subclasses of these
// types match as well.
QAccessibleInterface* elementAccessibleFactory(const QString& className, QObject* object) {
    (void)className;
    // A form is a window to the reader, named by its title.
    if (auto* form = qobject_cast<Form*>(object)) {
        return new QAccessibleWidget(form, QAccessible::Window);
    }
    if (auto* box = qobject_cast<ImageBox*>(object)) return new ImageBoxAccessible(box);
    if (auto* frame = qobject_cast<Frame*>(object)) {
        return new CaptionedElementAccessible(frame, QAccessible::Grouping);
    }
    if (auto* label = qobject_cast<Label*>(object)) {
        return new CaptionedElementAccessible(label, QAccessible::StaticText);
    }
    return nullptr;
}

}  // namespace

ImageBoxAccessible::ImageBoxAccessible(ImageBox* box)
    : QAccessibleWidget(box, QAccessible::Graphic) {}

// The tool tip is all the picture says of itself; told once, as its name, not again as its
// description.
QString ImageBoxAccessible::text(QAccessible::Text kind) const {
    switch (kind) {
        case QAccessible::Name:
            return widget()->accessibleName().isEmpty() ? widget()->toolTip()
                                                        : widget()->accessibleName();
        case QAccessible::Description:
            return widget()->accessibleDescription();
        default:
            return QAccessibleWidget::text(kind);
    }
}

CaptionedElementAccessible::CaptionedElementAccessible(CaptionedElement* element,
                                                       QAccessible::Role role)
    : QAccessibleWidget(element, role) {}

QString CaptionedElementAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Name) return static_cast<CaptionedElement*>(widget())->caption();
    return QAccessibleWidget::text(kind);
}

void installElementAccessibility() {
    // A function-local static runs its initializer once, even with threads, so each Form
    // constructor may call this and the factory is registered only the first time.
    static const bool kInstalled = [] {
        QAccessible::installFactory(&elementAccessibleFactory);
        return true;
    }();
    (void)kInstalled;
}

}  // namespace forms
