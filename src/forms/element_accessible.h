#pragma once
// What assistive technology sees of a form and its decorations: the form is a window named by
// its title, a picture is a graphic named by its tool tip, a label is static text and a frame
// a grouping, each named by its caption.
#include <QAccessibleWidget>

namespace forms {

class ImageBox;
class CaptionedElement;

class ImageBoxAccessible : public QAccessibleWidget {
  public:
    explicit ImageBoxAccessible(ImageBox* box);
    QString text(QAccessible::Text kind) const override;
};

class CaptionedElementAccessible : public QAccessibleWidget {
  public:
    CaptionedElementAccessible(CaptionedElement* element, QAccessible::Role role);
    QString text(QAccessible::Text kind) const override;
};

// Makes Qt build the interfaces above for forms and their decorations; installed once per
// process.
void installElementAccessibility();

}  // namespace forms
