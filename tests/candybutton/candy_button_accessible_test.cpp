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

// Builds the property bag for a style 2 button in the green scheme with the given caption; the
// colour scheme is written as its stored number.
MemoryPropertyBag captionedProperties(const QString& caption) {
    MemoryPropertyBag bag;
    const PropertyValue none;
    bag.write(QStringLiteral("Caption"), caption, none);
    bag.write(QStringLiteral("Style"), std::int32_t{2}, none);
    bag.write(QStringLiteral("ColorScheme"), storedNumber(ColorScheme::Green), none);
    return bag;
}

class CandyButtonAccessibleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        forms::FormDesign design;
        design.caption = QStringLiteral("candy");
        design.clientWidth = 4500;
        design.clientHeight = 2250;
        m_form = std::make_unique<forms::Form>(design);
        // m_form owns the form, so closing the window must not also delete it.
        m_form->setAttribute(Qt::WA_DeleteOnClose, false);
        // The non-ASCII caption checks that the text reaches the accessible name and description
        // unchanged.
        m_button = addButton(QString::fromUtf8("音乐"), 10);
        m_other = addButton(QStringLiteral("Other"), 60);
        m_form->open();
        // Focus and accessibility state need a shown, active window. The events of showing it are
        // drained, then the log and notices are cleared, so each test sees only its own notices.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_form.get()));
        QApplication::setActiveWindow(m_form.get());
        QCoreApplication::processEvents();
        m_log.clear();
        notices().clear();
    }
    void TearDown() override { m_form.reset(); }

    CandyButtonWindow* addButton(const QString& caption, int top) {
        auto* added = new CandyButtonWindow(m_form.get());
        added->readProperties(captionedProperties(caption));
        // Each pixel number is multiplied by 15 for the twips setter, which gives an 89 x 33
        // button 10 pixels from the left at the given top.
        added->setBoundsTwips(150, top * 15, 89 * 15, 33 * 15);
        added->setToolTipText(QStringLiteral("tip of ") + caption);
        // The caption prefixes every log entry, so a test can tell which of the two buttons raised
        // an event.
        const std::string tag = caption.toStdString() + ":";
        QObject::connect(added, &CandyButtonWindow::clicked,
                         [=, this] { m_log.push_back(tag + "Click"); });
        // mouseDown and mouseUp pass their arguments by reference; these lambdas ignore them and
        // only log.
        QObject::connect(
            added, &CandyButtonWindow::mouseDown,
            [=, this](short&, short&, float&, float&) { m_log.push_back(tag + "MouseDown"); });
        QObject::connect(
            added, &CandyButtonWindow::mouseUp,
            [=, this](short&, short&, float&, float&) { m_log.push_back(tag + "MouseUp"); });
        return added;
    }

    static QAccessibleInterface* accessible(QObject* object) {
        return QAccessible::queryAccessibleInterface(object);
    }
    static std::vector<testing_support::AccessibilityNotice>& notices() {
        return AccessibilityNoticeRecorder::notices();
    }
    // Counts the notices of one type recorded for one object since the last clear.
    static int noticesOf(const QObject* object, QAccessible::Event type) {
        return AccessibilityNoticeRecorder::count(object, type);
    }

    // Members are destroyed in reverse order of declaration, so the form and its widgets go before
    // the recorder.
    AccessibilityNoticeRecorder m_notices;  // before the form: it outlives the widgets
    std::unique_ptr<forms::Form> m_form;
    CandyButtonWindow* m_button = nullptr;
    CandyButtonWindow* m_other = nullptr;
    Log m_log;
};

TEST_F(CandyButtonAccessibleTest, IsAPushButtonNamedByItsCaptionAndDescribedByItsToolTip) {
    QAccessibleInterface* face = accessible(m_button);
    ASSERT_NE(face, nullptr);
    // The dynamic_cast shows that Qt returned the button's own interface and not a generic widget
    // one.
    EXPECT_NE(dynamic_cast<CandyButtonAccessible*>(face), nullptr);
    EXPECT_EQ(face->role(), QAccessible::Button);
    EXPECT_EQ(face->text(QAccessible::Name), QString::fromUtf8("音乐"));
    EXPECT_EQ(face->text(QAccessible::Description), QString::fromUtf8("tip of 音乐"));
    EXPECT_EQ(accessible(m_other)->text(QAccessible::Name), QStringLiteral("Other"));
    // Reachable from the window, as a screen reader walks the tree.
    QAccessibleInterface* window = accessible(m_form.get());
    ASSERT_NE(window, nullptr);
    // indexOfChild is non-negative only when the form's interface lists the button among its
    // children.
    EXPECT_GE(window->indexOfChild(face), 0);
    EXPECT_EQ(face->parent(), window);
}

TEST_F(CandyButtonAccessibleTest, FocusableFocusedAndCheckedStatesFollowTheButton) {
    QAccessibleInterface* face = accessible(m_button);
    ASSERT_NE(face, nullptr);
    EXPECT_TRUE(face->state().focusable);
    // Focus is put on the other button first, so that focusing m_button is a real change that
    // raises a Focus notice.
    m_other->setFocus();
    QCoreApplication::processEvents();
    EXPECT_FALSE(face->state().focused);
    m_button->setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(face->state().focused);
    EXPECT_GE(noticesOf(m_button, QAccessible::Focus), 1);

    EXPECT_FALSE(face->state().checked);
    // Notices are cleared so that exactly one StateChanged is counted for setChecked, and its
    // changed states must name checked.
    notices().clear();
    m_button->button().setChecked(true);
    EXPECT_TRUE(face->state().checked);
    ASSERT_EQ(noticesOf(m_button, QAccessible::StateChanged), 1);
    EXPECT_TRUE(notices().back().changedStates.checked);
    m_button->button().setChecked(false);
    EXPECT_FALSE(face->state().checked);
}

TEST_F(CandyButtonAccessibleTest, NameAndDescriptionFollowLaterChangesWithNotices) {
    QAccessibleInterface* face = accessible(m_button);
    ASSERT_NE(face, nullptr);
    notices().clear();
    // Changing the caption raises only NameChanged; the tooltip change below raises only
    // DescriptionChanged.
    m_button->button().setCaption(QStringLiteral("Music"));
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Music"));
    EXPECT_EQ(noticesOf(m_button, QAccessible::NameChanged), 1);
    EXPECT_EQ(noticesOf(m_button, QAccessible::DescriptionChanged), 0);

    notices().clear();
    m_button->setToolTipText(QStringLiteral("Plays music"));
    EXPECT_EQ(face->text(QAccessible::Description), QStringLiteral("Plays music"));
    EXPECT_EQ(noticesOf(m_button, QAccessible::DescriptionChanged), 1);
    EXPECT_EQ(noticesOf(m_button, QAccessible::NameChanged), 0);
    // Other properties are not texts a reader shows.
    notices().clear();
    // A colour change alters only the look, so no notice of any kind may be sent.
    m_button->button().setColorScheme(ColorScheme::Blue);
    EXPECT_TRUE(notices().empty());
}

TEST_F(CandyButtonAccessibleTest, PressActionRaisesClickOnceWithoutTouchingTheLook) {
    QAccessibleActionInterface* actions = accessible(m_button)->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_FALSE(actions->actionNames().isEmpty());
    EXPECT_EQ(actions->actionNames().first(), QAccessibleActionInterface::pressAction());

    // The other button holds the focus and the face is saved before the press. The test can then
    // show that the press neither moves the focus nor paints a pressed look.
    m_other->setFocus();
    QCoreApplication::processEvents();
    const QImage before = m_button->faceImage();
    actions->doAction(QAccessibleActionInterface::pressAction());
    // Raised from the event loop, not inside the reader's request.
    EXPECT_TRUE(m_log.empty());
    // Draining the queue delivers exactly one Click. The second drain at the end shows that
    // nothing further was queued.
    QCoreApplication::processEvents();
    EXPECT_EQ(m_log, (Log{"音乐:Click"}));
    EXPECT_EQ(m_button->faceImage(), before);
    EXPECT_TRUE(m_other->hasFocus());  // the focus stays where it was

    m_log.clear();
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_log.empty());  // once per press
}

// The actions every widget offers stay: a reader can move the focus to the button.
TEST_F(CandyButtonAccessibleTest, SetFocusActionFocusesTheButtonWithoutAClick) {
    QAccessibleActionInterface* actions = accessible(m_button)->actionInterface();
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::setFocusAction()));
    m_other->setFocus();
    QCoreApplication::processEvents();
    actions->doAction(QAccessibleActionInterface::setFocusAction());
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_button->hasFocus());
    EXPECT_TRUE(m_log.empty());
}

TEST_F(CandyButtonAccessibleTest, PressOnADisabledButtonRaisesNothing) {
    // A disabled button reports the disabled state, and a press through the reader leads to no
    // Click.
    m_button->setEnabled(false);
    QAccessibleInterface* face = accessible(m_button);
    EXPECT_TRUE(face->state().disabled);
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_log.empty());
}

TEST_F(CandyButtonAccessibleTest, PressOnAButtonDestroyedBeforeItRunsRaisesNothing) {
    QPointer<CandyButtonWindow> doomed = addButton(QStringLiteral("Doomed"), 110);
    // The press is requested, and the button is deleted before the queue runs, so the queued work
    // must find the button gone and raise nothing. QPointer lets the test delete the button
    // through a guarded pointer.
    accessible(doomed)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    delete doomed.data();
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_log.empty());
}

TEST_F(CandyButtonAccessibleTest, KeysStillPressWithoutClickWhileAReaderListens) {
    m_button->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(m_button->hasFocus());
    // Return logs MouseDown and MouseUp but no Click, and Space logs nothing, all while the notice
    // recorder is installed.
    QTest::keyClick(m_button, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_log, (Log{"音乐:MouseDown", "音乐:MouseUp"}));
    m_log.clear();
    QTest::keyClick(m_button, Qt::Key_Space);
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_log.empty());
}

}  // namespace
}  // namespace candy
