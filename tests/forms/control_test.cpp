/*
 * Checks the forms layer's controls on a shown Form, with bounds given in twips at 15 to the pixel
 * and with each notification written by a RecordingControl to its log as a line of text. Mouse
 * lines give the button (1 left, 2 right, 4 middle), the held keys (Shift 1, Ctrl 2, Alt 4), then
 * x and y in pixels. Key lines give a virtual-key code and the held keys. Further cases cover a
 * replaced window procedure, window regions that hand a cut corner to the form, ImageBox, tab
 * order, painting, handles and exceptions from handlers.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/services.h"
#include "forms/window_registry.h"
#include "recording_control.h"

namespace forms {
namespace {

using test::RecordingControl;

// Client area 200 x 100 pixels at 15 twips to the pixel, placed at 100, 100 pixels on the screen.
FormDesign plainDesign() {
    FormDesign design;
    design.caption = "test";
    design.border = BorderStyle::Sizable;
    design.clientWidth = 3000;   // 200 px
    design.clientHeight = 1500;  // 100 px
    design.clientPosition = QPoint(1500, 1500);
    return design;
}

class ControlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_form = new Form(plainDesign());
        // So that a close would not destroy the form before TearDown deletes it.
        m_form->setAttribute(Qt::WA_DeleteOnClose, false);
        m_control = new RecordingControl(m_form);
        m_control->setBoundsTwips(300, 300, 1500, 750);  // 20,20 100x50 px
        m_form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_form));
        // Cleared after showing and exposure, so notifications caused by setup do not appear in
        // the tests' expected lists.
        m_control->log.clear();
    }
    void TearDown() override { delete m_form; }

    Form* m_form = nullptr;
    RecordingControl* m_control = nullptr;
};

TEST_F(ControlTest, PlacedInTwipsWithItsInnerSizeInPixels) {
    EXPECT_EQ(m_control->geometry(), QRect(20, 20, 100, 50));
    EXPECT_DOUBLE_EQ(m_control->scaleWidth(), 100.0);
    EXPECT_DOUBLE_EQ(m_control->scaleHeight(), 50.0);
    // The place stays at 300, 300 twips, so only the size changes and a single Resize is logged.
    m_control->setBoundsTwips(300, 300, 1000, 400);
    EXPECT_EQ(m_control->log, QStringList{"Resize 67x27"});  // 66.67 and 26.67 px round
}

TEST_F(ControlTest, LeftClickGivesDownUpClick) {
    QTest::mouseClick(m_control, Qt::LeftButton, Qt::NoModifier, QPoint(5, 7));
    // Click follows MouseUp because the release lands inside the control.
    EXPECT_EQ(m_control->log, (QStringList{"MouseDown 1 0 5 7", "MouseUp 1 0 5 7", "Click"}));
}

TEST_F(ControlTest, ShiftAndCtrlTravelWithTheMouseNotifications) {
    QTest::mouseClick(m_control, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier,
                      QPoint(3, 4));
    ASSERT_GE(m_control->log.size(), 2);
    EXPECT_EQ(m_control->log[0], "MouseDown 1 3 3 4");
    EXPECT_EQ(m_control->log[1], "MouseUp 1 3 3 4");
}

// A mouse event sent straight to the control leaves the application's record of the held keys
// alone: an Alt in the notifications can only have come from the event itself.
TEST_F(ControlTest, MouseModifiersComeFromTheEventNotFromTheHeldKeys) {
    const QPointF at(3, 4);
    QMouseEvent press(QEvent::MouseButtonPress, at, m_control->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::AltModifier | Qt::ShiftModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, m_control->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::AltModifier);
    QApplication::sendEvent(m_control, &press);
    QApplication::sendEvent(m_control, &release);
    ASSERT_FALSE(QGuiApplication::keyboardModifiers() & Qt::AltModifier);
    // The press carries Alt and Shift, 4 + 1 = 5; the release carries only Alt, 4. Click still
    // follows since the release is inside the control.
    EXPECT_EQ(m_control->log, (QStringList{"MouseDown 1 5 3 4", "MouseUp 1 4 3 4", "Click"}));
}

TEST_F(ControlTest, DoubleClickSequenceHasNoSecondMouseDownOrClick) {
    QTest::mouseDClick(m_control, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // Qt's double click is press, release, double-click, release: the second press arrives as
    // DblClick, so neither a second MouseDown nor a second Click is logged.
    EXPECT_EQ(m_control->log, (QStringList{"MouseDown 1 0 10 10", "MouseUp 1 0 10 10", "Click",
                                           "DblClick", "MouseUp 1 0 10 10"}));
}

TEST_F(ControlTest, RightAndMiddlePressesDoNotClick) {
    QTest::mouseClick(m_control, Qt::RightButton, Qt::NoModifier, QPoint(2, 3));
    QTest::mouseClick(m_control, Qt::MiddleButton, Qt::NoModifier, QPoint(4, 5));
    EXPECT_EQ(m_control->log, (QStringList{"MouseDown 2 0 2 3", "MouseUp 2 0 2 3",
                                           "MouseDown 4 0 4 5", "MouseUp 4 0 4 5"}));
}

TEST_F(ControlTest, RightAndMiddleDoubleClicksAreTwoPressesWithoutClicks) {
    const struct {
        Qt::MouseButton button;
        const char* down;
        const char* up;
    } cases[] = {
        {Qt::RightButton, "MouseDown 2 0 6 8", "MouseUp 2 0 6 8"},
        {Qt::MiddleButton, "MouseDown 4 0 6 8", "MouseUp 4 0 6 8"},
    };
    for (const auto& c : cases) {
        m_control->log.clear();
        // For these buttons the double-click event is reported as a plain press, giving two
        // down-up pairs and no DblClick.
        QTest::mouseDClick(m_control, c.button, Qt::NoModifier, QPoint(6, 8));
        EXPECT_EQ(m_control->log, (QStringList{c.down, c.up, c.down, c.up})) << c.down;
    }
}

TEST_F(ControlTest, ReleaseOutsideTheControlIsNoClickAndMovesKeepTheirButton) {
    QTest::mousePress(m_control, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // Moves are recorded only from here on, so just the move with the button held is logged.
    m_control->recordMoves = true;
    QTest::mouseMove(m_control, QPoint(150, -5));
    QTest::mouseRelease(m_control, Qt::LeftButton, Qt::NoModifier, QPoint(150, -5));
    // The release at 150, -5 lies outside the 100 x 50 control: MouseUp still comes, negative
    // coordinate and all, but no Click; the move carries button 1.
    EXPECT_EQ(m_control->log,
              (QStringList{"MouseDown 1 0 10 10", "MouseMove 1 0 150 -5", "MouseUp 1 0 150 -5"}));
}

TEST_F(ControlTest, MovesArriveWithoutAButtonHeld) {
    m_control->recordMoves = true;
    QTest::mouseMove(m_control, QPoint(30, 20));
    ASSERT_FALSE(m_control->log.isEmpty());
    EXPECT_EQ(m_control->log.last(), "MouseMove 0 0 30 20");
}

TEST_F(ControlTest, KeysArriveAsVirtualKeyCodes) {
    m_control->setFocus();
    // Processing events delivers the focus change before the log is cleared, so no focus
    // notification enters the key list.
    QApplication::processEvents();
    m_control->log.clear();
    QTest::keyClick(m_control, Qt::Key_Return);
    QTest::keyClick(m_control, Qt::Key_VolumeUp);  // no virtual-key code: not the control's news
    QTest::keyClick(m_control, Qt::Key_Space);
    QTest::keyClick(m_control, Qt::Key_A, Qt::ShiftModifier);
    // Shift+A comes as Shift down, A down, A up, Shift up; each line gives the held keys before
    // the event, so Shift's KeyDown shows 0 and its KeyUp shows 1.
    EXPECT_EQ(m_control->log,
              (QStringList{"KeyDown 13 0", "KeyUp 13 0", "KeyDown 32 0", "KeyUp 32 0",
                           "KeyDown 16 0", "KeyDown 65 1", "KeyUp 65 1", "KeyUp 16 1"}));
}

// Key events sent straight to the control leave the application's record of the held keys
// alone: the held keys in the notifications can only have come from the events. The event of a
// modifier key carries that key's new state, as on X11; the notification gives the state before.
TEST_F(ControlTest, KeyModifiersComeFromTheEventNotFromTheHeldKeys) {
    m_control->setFocus();
    QApplication::processEvents();
    m_control->log.clear();
    const Qt::KeyboardModifiers altShift = Qt::AltModifier | Qt::ShiftModifier;
    const struct {
        QEvent::Type type;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } events[] = {
        {QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier},
        {QEvent::KeyPress, Qt::Key_Alt, altShift},
        {QEvent::KeyPress, Qt::Key_A, altShift},
        {QEvent::KeyRelease, Qt::Key_A, altShift},
        {QEvent::KeyRelease, Qt::Key_Alt, Qt::ShiftModifier},
        {QEvent::KeyPress, Qt::Key_Control, Qt::ShiftModifier | Qt::ControlModifier},
        {QEvent::KeyRelease, Qt::Key_Shift, Qt::ControlModifier},
        {QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier},
    };
    for (const auto& e : events) {
        QKeyEvent event(e.type, e.key, e.modifiers);
        QApplication::sendEvent(m_control, &event);
    }
    ASSERT_FALSE(QGuiApplication::keyboardModifiers() & Qt::AltModifier);
    // Traced: Alt's press carries Alt+Shift but logs 1, the Shift held before it; A logs 5; Alt's
    // release logs 5; Ctrl's press logs 1, Shift's release 3, Ctrl's release 2.
    EXPECT_EQ(m_control->log,
              (QStringList{"KeyDown 16 0", "KeyDown 18 1", "KeyDown 65 5", "KeyUp 65 5",
                           "KeyUp 18 5", "KeyDown 17 1", "KeyUp 16 3", "KeyUp 17 2"}));
}

TEST_F(ControlTest, FocusNotifications) {
    auto* other = new RecordingControl(m_form);
    // At 0, 80 pixels, 20 x 20, clear of m_control; it holds the focus first so m_control's log
    // shows one switch in and out.
    other->setBoundsTwips(0, 1200, 300, 300);
    other->show();
    other->setFocus();
    QApplication::processEvents();
    m_control->log.clear();
    m_control->setFocus();
    QApplication::processEvents();
    other->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(m_control->log, (QStringList{"GotFocus", "LostFocus"}));
}

TEST_F(ControlTest, HideAndShowNotifyShowOnce) {
    m_control->hide();
    m_control->show();
    EXPECT_EQ(m_control->log, QStringList{"Show"});
}

// A replaced window procedure sees the control's messages before the control does.
TEST_F(ControlTest, InterceptingProcedureSeesMessagesFirst) {
    struct Spy {
        WndProc previous;
        QStringList* log;
        // The hook gets the Spy back as its context, logs left presses and key downs, then hands
        // every message to the replaced procedure, whose handling writes the control's own lines
        // after the hook's.
        static LRESULT proc(void* c, HWND w, UINT m, WPARAM wp, LPARAM lp) {
            auto* self = static_cast<Spy*>(c);
            if (m == WM_LBUTTONDOWN) {
                *self->log << QString("hook down %1 %2,%3").arg(wp).arg(mouseX(lp)).arg(mouseY(lp));
            }
            if (m == WM_KEYDOWN) *self->log << QString("hook key %1").arg(wp);
            return callWindowProc(self->previous, w, m, wp, lp);
        }
    } spy{{}, &m_control->log};
    // setWindowProc returns the procedure it replaces; it is kept for chaining and put back before
    // the local Spy goes out of scope.
    spy.previous = setWindowProc(m_control->handle(), WndProc{&Spy::proc, &spy});

    QTest::mouseClick(m_control, Qt::LeftButton, Qt::NoModifier, QPoint(6, 9));
    ASSERT_TRUE(m_control->hasFocus());
    QTest::keyClick(m_control, Qt::Key_Return);
    setWindowProc(m_control->handle(), spy.previous);

    const QStringList expected{"hook down 1 6,9", "MouseDown 1 0 6 9", "MouseUp 1 0 6 9", "Click",
                               "hook key 13",     "KeyDown 13 0",      "KeyUp 13 0"};
    EXPECT_EQ(m_control->log, expected);
}

TEST_F(ControlTest, CutCornerOfTheWindowRegionLetsPressesReachTheForm) {
    QSignalSpy downs(m_form, &Form::mouseDown);
    // Keep everything but a 10 x 10 square at the top-left corner.
    m_control->setWindowRegion(QRegion(0, 0, 100, 50) - QRegion(0, 0, 10, 10), true);
    ASSERT_TRUE(m_control->windowRegion().has_value());

    // Form 22, 23 is control 2, 3, inside the cut square, so the form gets the press: button 1, x
    // and y in twips, 22 x 15 = 330 and 23 x 15 = 345.
    QTest::mouseClick(m_form, Qt::LeftButton, Qt::NoModifier, QPoint(20 + 2, 20 + 3));
    ASSERT_EQ(downs.size(), 1);
    EXPECT_EQ(downs[0][0].toInt(), 1);
    EXPECT_FLOAT_EQ(downs[0][2].toFloat(), 22 * 15.0f);
    EXPECT_FLOAT_EQ(downs[0][3].toFloat(), 23 * 15.0f);
    EXPECT_TRUE(m_control->log.isEmpty());

    // Inside the region the control gets the press, and the form does not.
    QTest::mouseClick(m_form, Qt::LeftButton, Qt::NoModifier, QPoint(20 + 50, 20 + 25));
    EXPECT_EQ(downs.size(), 1);
    EXPECT_EQ(m_control->log.value(0), "MouseDown 1 0 50 25");

    // Removing the region gives the corner back to the control.
    m_control->setWindowRegion(std::nullopt, false);
    m_control->log.clear();
    QTest::mouseClick(m_form, Qt::LeftButton, Qt::NoModifier, QPoint(20 + 2, 20 + 3));
    EXPECT_EQ(downs.size(), 1);
    EXPECT_EQ(m_control->log.value(0), "MouseDown 1 0 2 3");
}

TEST_F(ControlTest, ClickInsideBoundsButInTheCutCornerIsNotTheControls) {
    // Only 80 x 30 pixels from 10, 10 remain. The press inside starts the sequence; the release at
    // 2, 2 is in the bounds but outside the region, so MouseUp comes and Click does not.
    m_control->setWindowRegion(QRegion(10, 10, 80, 30), false);
    QTest::mousePress(m_control, Qt::LeftButton, Qt::NoModifier, QPoint(50, 25));
    QTest::mouseRelease(m_control, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_EQ(m_control->log, (QStringList{"MouseDown 1 0 50 25", "MouseUp 1 0 2 2"}));
}

TEST_F(ControlTest, ImageBoxSwallowsPressesAndDoubleClicks) {
    QSignalSpy downs(m_form, &Form::mouseDown);
    QSignalSpy doubles(m_form, &Form::doubleClicked);
    auto* image = new ImageBox(m_form);
    QImage picture(30, 12, QImage::Format_RGB32);
    picture.fill(Qt::red);
    image->setPicture(picture);
    image->setPositionTwips(1500, 1200);  // 100, 80
    image->setToolTipText("banner");
    image->show();
    // The ImageBox takes its size from the picture, 30 x 12, and 1500, 1200 twips are 100, 80
    // pixels.
    EXPECT_EQ(image->geometry(), QRect(100, 80, 30, 12));

    QTest::mouseClick(m_form, Qt::LeftButton, Qt::NoModifier, QPoint(105, 85));
    QTest::mouseClick(m_form, Qt::RightButton, Qt::NoModifier, QPoint(105, 85));
    QTest::mouseDClick(m_form, Qt::LeftButton, Qt::NoModifier, QPoint(105, 85));
    // Left, right and double clicks on the image reach neither of the form's signals.
    EXPECT_EQ(downs.size(), 0);
    EXPECT_EQ(doubles.size(), 0);

    // The background next to it is the form's.
    QTest::mouseDClick(m_form, Qt::LeftButton, Qt::NoModifier, QPoint(150, 85));
    // On the bare form a double click gives one mouseDown, for the first press only, and one
    // doubleClicked.
    EXPECT_EQ(downs.size(), 1);
    EXPECT_EQ(doubles.size(), 1);
}

TEST_F(ControlTest, DoubleClickOnAControlIsNotTheForms) {
    QSignalSpy doubles(m_form, &Form::doubleClicked);
    QTest::mouseDClick(m_control, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(doubles.size(), 0);
    EXPECT_TRUE(m_control->log.contains("DblClick"));
}

TEST_F(ControlTest, TabOrderFollowsTabIndexes) {
    // Removed first so only the three new controls take part in tabbing.
    delete m_control;
    std::vector<RecordingControl*> made;
    // Created in this order, with tab indexes 0, 2, 1: tabbing visits 0, 2, 1 by creation.
    for (int tab : {0, 2, 1}) {
        auto* c = new RecordingControl(m_form);
        c->setBoundsTwips(300 * static_cast<int>(made.size()), 0, 300, 300);
        c->setTabIndex(tab);
        c->show();
        made.push_back(c);
    }
    made[0]->setFocus();
    QApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // made[2] has tab index 1, so Tab from index 0 goes there, then to made[1] with index 2.
    EXPECT_EQ(QApplication::focusWidget(), made[2]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), made[1]);
    m_control = nullptr;
}

TEST_F(ControlTest, MousePointerAndFace) {
    m_control->setMousePointer(kPointerCustom);
    EXPECT_EQ(m_control->cursor().shape(), Qt::PointingHandCursor);
    m_control->setMousePointer(kPointerArrow);
    EXPECT_EQ(m_control->cursor().shape(), Qt::ArrowCursor);

    QImage face(100, 50, QImage::Format_RGB32);
    face.fill(QColor(0, 128, 0));
    // A face of the control's size, green with a red top row, shows whether the face is drawn from
    // the control's origin.
    for (int x = 0; x < 100; ++x) face.setPixelColor(x, 0, QColor(200, 0, 0));
    m_control->setFaceImage(face);
    m_control->setWindowRegion(QRegion(0, 0, 100, 50) - QRegion(0, 0, 5, 5), true);
    const QImage shot = m_form->grab().toImage();
    EXPECT_EQ(shot.pixelColor(20 + 50, 20 + 25), QColor(0, 128, 0));
    // The face's top row is the control's top row.
    EXPECT_EQ(shot.pixelColor(20 + 50, 20), QColor(200, 0, 0));
    EXPECT_EQ(shot.pixelColor(20 + 50, 20 + 1), QColor(0, 128, 0));
    // Control 1, 1 lies in the cut 5 x 5 square, so the face's green must not show there.
    EXPECT_NE(shot.pixelColor(20 + 1, 20 + 1), QColor(0, 128, 0)) << "painted in the cut corner";
}

TEST(ControlHandle, DestroyedControlIsNoLongerAWindow) {
    auto control = std::make_unique<Control>();
    const HWND handle = control->handle();
    EXPECT_TRUE(isWindow(handle));
    control.reset();
    EXPECT_FALSE(isWindow(handle));
}

// An exception from a handler (checked arithmetic, a paint) must not reach Qt's event loop:
// it is written to the event log and the control goes on answering.
TEST_F(ControlTest, ExceptionFromAHandlerIsLoggedAndTheControlKeepsWorking) {
    struct LogRecorder : EventLog {
        std::vector<std::string> entries;
        void error(const std::string& text) override { entries.push_back(text); }
    } recorder;
    // setEventLog returns the log it replaces, put back before the local recorder goes out of
    // scope.
    EventLog* previous = setEventLog(&recorder);
    struct ThrowingControl : test::RecordingControl {
        using RecordingControl::RecordingControl;
        void onClick() override {
            test::RecordingControl::onClick();
            // Click is logged before the throw, so a count of two shows the second click was
            // handled after the first exception; each entry is "Control::event: " and the
            // exception's text.
            throw std::overflow_error("Overflow");
        }
    };
    auto* thrower = new ThrowingControl(m_form);
    thrower->setBoundsTwips(300, 1200, 600, 300);  // 20,80 40x20 px
    thrower->show();

    QTest::mouseClick(thrower, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseClick(thrower, Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
    setEventLog(previous);

    EXPECT_EQ(thrower->log.count("Click"), 2);
    EXPECT_EQ(recorder.entries,
              (std::vector<std::string>{"Control::event: Overflow", "Control::event: Overflow"}));
}

}  // namespace
}  // namespace forms
