// The launcher's candy buttons under the real pointer and keyboard (xdotool) on a private X
// display: what the screen shows on hover, press and leave, presses on the cut corners, the
// Enter key, the tooltip, and the order of mouseEnter and mouseLeave.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QToolTip>
#include <algorithm>
#include <string>
#include <vector>

#include "candybutton/candy_button_window.h"
#include "desktop/desktop_tools.h"
#include "launcher/design_file.h"
#include "launcher/main_window.h"
#include "launcher/opening_animation.h"

namespace launcher {
namespace {

using candy::ButtonState;
using candy::CandyButtonWindow;
using desktop_tools::movePointer;
using desktop_tools::xdotool;
using Log = std::vector<std::string>;

// Loaded on first call and kept in a function-local static, so the fixture and every reference
// face read the same design from form1.json in the resource directory.
const MainWindowDesign& shippedDesign() {
    static const MainWindowDesign kDesign =
        loadMainWindowDesign(resourceDirectory() + "/form1.json");
    return kDesign;
}

// A linear search by name. An unknown name throws rather than returning a dangling or null
// reference, so a misspelt button fails the test with its name in the message.
const ButtonDesign& designOf(const QString& name) {
    for (const ButtonDesign& b : shippedDesign().buttons) {
        if (b.name == name) return b;
    }
    throw std::runtime_error("no button " + name.toStdString());
}

// The face the button's stored properties give at its size, painted apart from any window.
QImage referenceFace(const QString& name, QSize size, ButtonState state) {
    // A window that is never shown. The order matters: the stored properties go in first, then the
    // live size, then reshape so the shape fits that size, and only then the redraw in the wanted
    // state.
    CandyButtonWindow reference(nullptr, false);
    reference.readProperties(designOf(name).properties);
    reference.resize(size);
    reference.button().reshape();
    reference.button().redraw(state);
    // Converted to RGB32 so that it compares pixel for pixel with the screen grab, which carries
    // no alpha.
    return reference.faceImage().convertToFormat(QImage::Format_RGB32);
}

// Pixels of the button's visible region that differ between the screen and `face`.
int screenMismatches(const CandyButtonWindow* button, const QImage& face) {
    // grabWindow on window 0 takes screen coordinates, so the button's top-left is mapped to
    // global first.
    const QPoint origin = button->mapToGlobal(QPoint(0, 0));
    const QImage shown =
        QGuiApplication::primaryScreen()
            ->grabWindow(0, origin.x(), origin.y(), button->width(), button->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    // Returns -1 when the grab's size differs from the face, for example when the grab is clipped
    // at the screen's edge. screenShows treats -1 as a mismatch and keeps polling.
    if (shown.size() != face.size()) return -1;
    // Only pixels inside the window region are compared, because the cut corners show the form
    // behind. A button without a region is compared over its whole rect.
    const QRegion region = button->windowRegion().value_or(QRegion(button->rect()));
    int mismatches = 0;
    for (const QRect& r : region) {
        // QRect's bottom() and right() are inclusive, hence the <= in both loops.
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                mismatches += shown.pixel(x, y) != face.pixel(x, y);
            }
        }
    }
    return mismatches;
}

::testing::AssertionResult screenShows(const CandyButtonWindow* button, const QImage& face,
                                       const char* what) {
    // Keeps the last count so that the failure message can report it. It stays -1 if the sizes
    // never matched.
    int last = -1;
    // Polls for up to 3000 ms, because the repaint after an input event reaches the screen later
    // than the event.
    if (QTest::qWaitFor([&] { return (last = screenMismatches(button, face)) == 0; }, 3000)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << button->objectName().toStdString() << " does not show its " << what
           << " face: " << last << " pixels differ";
}

class CandyHoverDesktop : public ::testing::Test {
  protected:
    void SetUp() override {
        // The launch handler only records the button's name in m_ran, so a test can see which
        // buttons launched without anything being started.
        m_form = new MainWindow(shippedDesign(), [this](const LaunchAction& action) {
            m_ran.push_back(action.buttonName.toStdString());
        });
        // Every button's enter, leave and press is logged under its object name in one shared
        // list, so their order across buttons is kept.
        for (CandyButtonWindow* b : m_form->buttons()) {
            const std::string name = b->objectName().toStdString();
            QObject::connect(b, &CandyButtonWindow::mouseEnter,
                             [this, name] { m_events.push_back(name + ":Enter"); });
            QObject::connect(b, &CandyButtonWindow::mouseLeave,
                             [this, name] { m_events.push_back(name + ":Leave"); });
            QObject::connect(b, &CandyButtonWindow::mouseDown,
                             [this, name](short&, short&, float&, float&) {
                                 m_events.push_back(name + ":MouseDown");
                             });
        }
        // The form's own press is logged as "Form1:MouseDown", which is how a press on a cut
        // corner is told apart from a press on the button.
        QObject::connect(m_form.data(), &forms::Form::mouseDown,
                         [this](int, int, float, float) { m_events.push_back("Form1:MouseDown"); });
        m_form->open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_form.data()));
        // The opening animation is finished so that the buttons stand at their final places before
        // any pointer position is computed.
        testing::finishOpeningAnimation(m_form.data());
        // The window is activated so that focus and key events reach the buttons.
        m_form->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_form->isActiveWindow(); }, 3000));
        // The pointer is parked on the background and hover is waited out. The log is then
        // cleared, so that events caused by the setup itself do not count.
        movePointer(background());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !anyHovering(); }, 3000));
        m_events.clear();
    }
    // QPointer::data() is null if the form is already gone, and deleting null does nothing.
    void TearDown() override { delete m_form.data(); }

    CandyButtonWindow* button(const char* name) const {
        return m_form->button(QString::fromLatin1(name));
    }
    QPoint background() const { return m_form->mapToGlobal(QPoint(20, 50)); }
    bool anyHovering() const {
        const auto buttons = m_form->buttons();
        return std::any_of(buttons.begin(), buttons.end(),
                           [](const CandyButtonWindow* b) { return b->button().isHovering(); });
    }
    // Near the bottom of the button, so that a tooltip opening under the pointer does not
    // cover the button.
    static QPoint lowInside(const CandyButtonWindow* b) {
        // For a button 33 pixels high, y is 27.
        return b->mapToGlobal(QPoint(b->width() / 2, b->height() - 6));
    }
    QImage face(const CandyButtonWindow* b, ButtonState state) const {
        return referenceFace(b->objectName(), b->size(), state);
    }

    QPointer<MainWindow> m_form;
    Log m_ran;
    Log m_events;
};

TEST_F(CandyHoverDesktop, HoverPressAndLeaveShowOnScreen) {
    for (const char* name : {"CandyButton10", "CandyButton22"}) {  // styles 2 and 3
        SCOPED_TRACE(name);
        CandyButtonWindow* b = button(name);
        ASSERT_NE(b, nullptr);
        m_ran.clear();
        const QImage normal = face(b, candy::StateNormal);
        const QImage hover = face(b, candy::StateHover);
        const QImage pressed = face(b, candy::StatePressed);
        // The states must paint differently, or the screen comparisons below could not tell hover
        // from rest or press.
        ASSERT_NE(hover, normal);
        ASSERT_NE(pressed, hover);
        EXPECT_TRUE(
            screenShows(b, b->hasFocus() ? face(b, candy::StateFocused) : normal, "resting"));

        movePointer(lowInside(b));
        EXPECT_TRUE(screenShows(b, hover, "hover"));
        ASSERT_TRUE(xdotool({"mousedown", "1"}));
        EXPECT_TRUE(screenShows(b, pressed, "pressed"));
        ASSERT_TRUE(xdotool({"mouseup", "1"}));
        EXPECT_TRUE(screenShows(b, hover, "hover after the release"));
        // The launch is recorded after the release, and asynchronously, hence the wait.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !m_ran.empty(); }, 2000));
        EXPECT_EQ(m_ran, Log{name});

        // The press gave the button the focus look, which it shows once the pointer is gone.
        movePointer(background());
        EXPECT_TRUE(screenShows(b, face(b, candy::StateFocused), "focused"));
        QTest::qWait(500);  // the next press is no double-click
    }
}

TEST_F(CandyHoverDesktop, PressOnACutCornerDragsTheMainWindow) {
    CandyButtonWindow* b = button("CandyButton1");
    // The point is asserted to lie outside the region and under no child, so the press goes to the
    // form.
    const QPoint corner(b->width() - 2, b->height() - 2);  // bottom-right, cut away
    ASSERT_FALSE(b->windowRegion()->contains(corner));
    ASSERT_EQ(m_form->childAt(b->mapTo(m_form.data(), corner)), nullptr);

    const QPoint before = m_form->geometry().topLeft();
    const QPoint start = b->mapToGlobal(corner);
    movePointer(start);
    ASSERT_TRUE(xdotool({"mousedown", "1"}));
    // The drag begins only after the form has seen the press, that is, once the window move has
    // been asked for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_events.empty(); }, 2000));
    // Six steps of (10, 5) give the expected total of (60, 30).
    desktop_tools::dragPointer(start, QPoint(10, 5), 6, m_form.data());
    ASSERT_TRUE(xdotool({"mouseup", "1"}));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return m_form->geometry().topLeft() == before + QPoint(60, 30); }, 3000))
        << "moved to " << m_form->geometry().x() << "," << m_form->geometry().y() << " from "
        << before.x() << "," << before.y();
    // The first event is the form's press and nothing launched: the button never saw the press.
    EXPECT_EQ(m_events.front(), "Form1:MouseDown");
    EXPECT_TRUE(m_ran.empty());
}

TEST_F(CandyHoverDesktop, EnterKeyPressesWithoutAClick) {
    CandyButtonWindow* b = button("CandyButton13");
    // The focus is given without a pointer press, so the only press logged below comes from the
    // key.
    b->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return b->hasFocus(); }, 2000));
    EXPECT_TRUE(screenShows(b, face(b, candy::StateFocused), "focused"));

    ASSERT_TRUE(xdotool({"keydown", "Return"}));
    EXPECT_TRUE(screenShows(b, face(b, candy::StatePressed), "pressed"));
    ASSERT_TRUE(xdotool({"keyup", "Return"}));
    EXPECT_TRUE(screenShows(b, face(b, candy::StateFocused), "focused after the key"));
    QTest::qWait(300);  // a click that comes all the same: a set time on purpose
    EXPECT_EQ(m_events, Log{"CandyButton13:MouseDown"});
    EXPECT_TRUE(m_ran.empty());
}

TEST_F(CandyHoverDesktop, MouseEnterAndMouseLeaveAlternate) {
    CandyButtonWindow* web = button("CandyButton10");  // 184,224 89 x 33
    CandyButtonWindow* mail = button("CandyButton1");  // 272,224, touching it on the right
    const QPoint outside = m_form->frameGeometry().bottomRight() + QPoint(40, 40);
    const std::vector<QPoint> path = {
        outside,
        lowInside(web),  // from outside the window straight onto a button
        web->mapToGlobal(QPoint(80, 16)),
        mail->mapToGlobal(QPoint(10, 16)),  // straight from one button into the next
        mail->mapToGlobal(QPoint(44, 16)),
        mail->mapToGlobal(QPoint(87, 31)),  // a cut corner belongs to the window
        mail->mapToGlobal(QPoint(44, 28)),
        background(),
    };
    // (87, 31) must be under no child, or the corner step would stay on the button.
    ASSERT_EQ(m_form->childAt(mail->mapTo(m_form.data(), QPoint(87, 31))), nullptr);
    for (const QPoint& p : path) movePointer(p);
    // Traced along the path: web is entered, then left for mail, which is entered. Mail is left at
    // the corner, entered again at (44, 28), and left on the background.
    const Log expected = {"CandyButton10:Enter", "CandyButton10:Leave", "CandyButton1:Enter",
                          "CandyButton1:Leave",  "CandyButton1:Enter",  "CandyButton1:Leave"};
    // Waits for at least six events, then the fixed wait shows that no extra ones follow.
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_events.size() >= expected.size(); }, 3000));
    QTest::qWait(200);  // and nothing more comes: a set time on purpose
    EXPECT_EQ(m_events, expected);
    EXPECT_FALSE(web->button().isHovering());
    EXPECT_FALSE(mail->button().isHovering());
}

TEST_F(CandyHoverDesktop, RestingPointerShowsTheToolTip) {
    CandyButtonWindow* b = button("CandyButton1");
    movePointer(lowInside(b));
    // Polls up to 5000 ms, because the tooltip opens only after the pointer has rested.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return QToolTip::isVisible() && QToolTip::text() == QString::fromUtf8("163邮箱"); },
        5000));
}

}  // namespace
}  // namespace launcher
