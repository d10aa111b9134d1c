// The candy button as assistive technology reads it through Qt's accessibility interfaces, on
// the offscreen platform: role, texts, states, the press action and the change notices.
#include "candybutton/candy_button_accessible.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "candybutton/candy_button_window.h"
#include "common/accessibility_notices.h"
#include "forms/form.h"

namespace candy {
namespace {

using Log = std::vector<std::string>;
using testing_support::AccessibilityNoticeRecorder;

MemoryPropertyBag CaptionedProperties(const QString& caption) {
    MemoryPropertyBag bag;
    const PropertyValue none;
    bag.write(QStringLiteral("Caption"), caption, none);
    bag.write(QStringLiteral("Style"), std::int32_t{2}, none);
    bag.write(QStringLiteral("ColorScheme"), std::int32_t{SchemeGreen}, none);
    return bag;
}

class CandyButtonAccessibleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        forms::FormDesign design;
        design.caption = QStringLiteral("candy");
        design.clientWidth = 4500;
        design.clientHeight = 2250;
        form = std::make_unique<forms::Form>(design);
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        button = AddButton(QString::fromUtf8("音乐"), 10);
        other = AddButton(QStringLiteral("Other"), 60);
        form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        QApplication::setActiveWindow(form.get());
        QCoreApplication::processEvents();
        log.clear();
        Notices().clear();
    }
    void TearDown() override { form.reset(); }

    CandyButtonWindow* AddButton(const QString& caption, int top) {
        auto* added = new CandyButtonWindow(form.get());
        added->ReadProperties(CaptionedProperties(caption));
        added->setBoundsTwips(150, top * 15, 89 * 15, 33 * 15);
        added->setToolTipText(QStringLiteral("tip of ") + caption);
        const std::string tag = caption.toStdString() + ":";
        QObject::connect(added, &CandyButtonWindow::Click,
                         [=, this] { log.push_back(tag + "Click"); });
        QObject::connect(
            added, &CandyButtonWindow::MouseDown,
            [=, this](short&, short&, float&, float&) { log.push_back(tag + "MouseDown"); });
        QObject::connect(
            added, &CandyButtonWindow::MouseUp,
            [=, this](short&, short&, float&, float&) { log.push_back(tag + "MouseUp"); });
        return added;
    }

    static QAccessibleInterface* Accessible(QObject* object) {
        return QAccessible::queryAccessibleInterface(object);
    }
    static std::vector<testing_support::AccessibilityNotice>& Notices() {
        return AccessibilityNoticeRecorder::Notices();
    }
    static int NoticesOf(const QObject* object, QAccessible::Event type) {
        return AccessibilityNoticeRecorder::Count(object, type);
    }

    AccessibilityNoticeRecorder notices;  // before the form: it outlives the widgets
    std::unique_ptr<forms::Form> form;
    CandyButtonWindow* button = nullptr;
    CandyButtonWindow* other = nullptr;
    Log log;
};

TEST_F(CandyButtonAccessibleTest, IsAPushButtonNamedByItsCaptionAndDescribedByItsToolTip) {
    QAccessibleInterface* face = Accessible(button);
    ASSERT_NE(face, nullptr);
    EXPECT_NE(dynamic_cast<CandyButtonAccessible*>(face), nullptr);
    EXPECT_EQ(face->role(), QAccessible::Button);
    EXPECT_EQ(face->text(QAccessible::Name), QString::fromUtf8("音乐"));
    EXPECT_EQ(face->text(QAccessible::Description), QString::fromUtf8("tip of 音乐"));
    EXPECT_EQ(Accessible(other)->text(QAccessible::Name), QStringLiteral("Other"));
    // Reachable from the window, as a screen reader walks the tree.
    QAccessibleInterface* window = Accessible(form.get());
    ASSERT_NE(window, nullptr);
    EXPECT_GE(window->indexOfChild(face), 0);
    EXPECT_EQ(face->parent(), window);
}

TEST_F(CandyButtonAccessibleTest, FocusableFocusedAndCheckedStatesFollowTheButton) {
    QAccessibleInterface* face = Accessible(button);
    ASSERT_NE(face, nullptr);
    EXPECT_TRUE(face->state().focusable);
    other->setFocus();
    QCoreApplication::processEvents();
    EXPECT_FALSE(face->state().focused);
    button->setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(face->state().focused);
    EXPECT_GE(NoticesOf(button, QAccessible::Focus), 1);

    EXPECT_FALSE(face->state().checked);
    Notices().clear();
    button->button().SetChecked(true);
    EXPECT_TRUE(face->state().checked);
    ASSERT_EQ(NoticesOf(button, QAccessible::StateChanged), 1);
    EXPECT_TRUE(Notices().back().changedStates.checked);
    button->button().SetChecked(false);
    EXPECT_FALSE(face->state().checked);
}

TEST_F(CandyButtonAccessibleTest, NameAndDescriptionFollowLaterChangesWithNotices) {
    QAccessibleInterface* face = Accessible(button);
    ASSERT_NE(face, nullptr);
    Notices().clear();
    button->button().SetCaption(QStringLiteral("Music"));
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Music"));
    EXPECT_EQ(NoticesOf(button, QAccessible::NameChanged), 1);
    EXPECT_EQ(NoticesOf(button, QAccessible::DescriptionChanged), 0);

    Notices().clear();
    button->setToolTipText(QStringLiteral("Plays music"));
    EXPECT_EQ(face->text(QAccessible::Description), QStringLiteral("Plays music"));
    EXPECT_EQ(NoticesOf(button, QAccessible::DescriptionChanged), 1);
    EXPECT_EQ(NoticesOf(button, QAccessible::NameChanged), 0);
    // Other properties are not texts a reader shows.
    Notices().clear();
    button->button().SetColorScheme(SchemeBlue);
    EXPECT_TRUE(Notices().empty());
}

TEST_F(CandyButtonAccessibleTest, PressActionRaisesClickOnceWithoutTouchingTheLook) {
    QAccessibleActionInterface* actions = Accessible(button)->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_FALSE(actions->actionNames().isEmpty());
    EXPECT_EQ(actions->actionNames().first(), QAccessibleActionInterface::pressAction());

    other->setFocus();
    QCoreApplication::processEvents();
    const QImage before = button->faceImage();
    actions->doAction(QAccessibleActionInterface::pressAction());
    // Raised from the event loop, not inside the reader's request.
    EXPECT_TRUE(log.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(log, (Log{"音乐:Click"}));
    EXPECT_EQ(button->faceImage(), before);
    EXPECT_TRUE(other->hasFocus());  // the focus stays where it was

    log.clear();
    QCoreApplication::processEvents();
    EXPECT_TRUE(log.empty());  // once per press
}

// The actions every widget offers stay: a reader can move the focus to the button.
TEST_F(CandyButtonAccessibleTest, SetFocusActionFocusesTheButtonWithoutAClick) {
    QAccessibleActionInterface* actions = Accessible(button)->actionInterface();
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::setFocusAction()));
    other->setFocus();
    QCoreApplication::processEvents();
    actions->doAction(QAccessibleActionInterface::setFocusAction());
    QCoreApplication::processEvents();
    EXPECT_TRUE(button->hasFocus());
    EXPECT_TRUE(log.empty());
}

TEST_F(CandyButtonAccessibleTest, PressOnADisabledButtonRaisesNothing) {
    button->setEnabled(false);
    QAccessibleInterface* face = Accessible(button);
    EXPECT_TRUE(face->state().disabled);
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    EXPECT_TRUE(log.empty());
}

TEST_F(CandyButtonAccessibleTest, PressOnAButtonDestroyedBeforeItRunsRaisesNothing) {
    QPointer<CandyButtonWindow> doomed = AddButton(QStringLiteral("Doomed"), 110);
    Accessible(doomed)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    delete doomed.data();
    QCoreApplication::processEvents();
    EXPECT_TRUE(log.empty());
}

TEST_F(CandyButtonAccessibleTest, KeysStillPressWithoutClickWhileAReaderListens) {
    button->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(button->hasFocus());
    QTest::keyClick(button, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(log, (Log{"音乐:MouseDown", "音乐:MouseUp"}));
    log.clear();
    QTest::keyClick(button, Qt::Key_Space);
    QCoreApplication::processEvents();
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace candy
