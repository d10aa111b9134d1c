// A form's picture, labels and frames as assistive technology reads them, on the offscreen
// platform: roles, names and the notices of a changed name.
#include "forms/element_accessible.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>
#include <vector>

#include "common/accessibility_notices.h"
#include "forms/controls.h"

namespace forms {
namespace {

using testing_support::AccessibilityNoticeRecorder;

// Fixture shared by both tests: each test's widgets are made with new as children of m_container,
// which deletes them when the fixture goes.
class ElementAccessibleTest : public ::testing::Test {
  protected:
    // Counts only the NameChanged notices the recorder kept for this object, so notices for other
    // elements or of other kinds do not add to it.
    static int nameNotices(const QObject* object) {
        return AccessibilityNoticeRecorder::count(object, QAccessible::NameChanged);
    }
    // The recorder's list is static and shared, so clearing it here also drops the notices raised
    // while the element was being built.
    static void clearNotices() { AccessibilityNoticeRecorder::notices().clear(); }

    AccessibilityNoticeRecorder m_notices;  // before the widgets: it outlives them
    QWidget m_container;
};

TEST_F(ElementAccessibleTest, PictureIsAGraphicNamedByItsToolTipOnly) {
    auto* picture = new ImageBox(&m_container);
    picture->setPicture(QImage(20, 10, QImage::Format_RGB32));
    picture->setToolTipText(QStringLiteral("write to us"));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(picture);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Graphic);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("write to us"));
    EXPECT_TRUE(face->text(QAccessible::Description).isEmpty());
    EXPECT_FALSE(face->state().focusable);

    // Cleared first so that the count below covers the one renaming and nothing from construction
    // or the first tooltip.
    clearNotices();
    picture->setToolTipText(QStringLiteral("mail us"));
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("mail us"));
    // One text change gives exactly one notice; a second notice or none fails.
    EXPECT_EQ(nameNotices(picture), 1);
}

TEST_F(ElementAccessibleTest, LabelsAreStaticTextAndFramesGroupingsNamedByTheirCaptions) {
    auto* frame = new Frame(&m_container);
    auto* label = new Label(frame);
    const struct {
        CaptionedElement* element;
        QAccessible::Role role;
    } cases[] = {{frame, QAccessible::Grouping}, {label, QAccessible::StaticText}};
    for (const auto& c : cases) {
        // Failures inside the loop report which role's case failed.
        SCOPED_TRACE(c.role);
        c.element->setCaption(QString::fromUtf8("关于"));
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(c.element);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), c.role);
        EXPECT_EQ(face->text(QAccessible::Name), QString::fromUtf8("关于"));

        // Cleared per case so the frame's notices cannot count toward the label's.
        clearNotices();
        c.element->setCaption(QStringLiteral("About"));
        EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("About"));
        EXPECT_EQ(nameNotices(c.element), 1);
    }
    // The label is read as part of its frame.
    QAccessibleInterface* frameFace = QAccessible::queryAccessibleInterface(frame);
    // A non-negative index means the label's interface is among the frame's accessible children.
    EXPECT_GE(frameFace->indexOfChild(QAccessible::queryAccessibleInterface(label)), 0);
}

}  // namespace
}  // namespace forms
