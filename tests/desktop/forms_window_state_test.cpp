// Window states and moves need a window manager: these run on a private X display.
#include <gtest/gtest.h>

#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "desktop/desktop_tools.h"
#include "desktop/small_tool_window.h"
#include "forms/form.h"
#include "forms/window_registry.h"

namespace forms {
namespace {

using desktop_tools::PointerButton;

FormDesign browserLikeDesign() {
    FormDesign design;
    design.caption = "Qelvan for IE";
    design.border = BorderStyle::Sizable;
    design.clientWidth = 4680;
    design.clientHeight = 3090;
    design.clientPosition = QPoint(3030, 2220);
    return design;
}

TEST(FormsDesktop, OuterSizeIsRefusedWhileMaximizedAndChangesNothing) {
    Form form(browserLikeDesign());
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    form.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.frameGeometry() != form.geometry(); }, 3000))
        << "the window manager gives the window a frame";
    EXPECT_GT(form.outerWidth(), form.width() * 15);
    EXPECT_GT(form.outerHeight(), form.height() * 15);

    QSignalSpy resized(&form, &Form::resized);
    form.setWindowState(WindowState::Maximized);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.windowState() == WindowState::Maximized; }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return resized.size() > 0; }));
    // The window manager may move and size the frame in more than one step: on until it covers
    // the screen's free area (Qt may keep the margins of the frame it had before).
    static_cast<void>(QTest::qWaitFor(
        [&] { return form.frameGeometry().contains(form.screen()->availableGeometry()); }));
    const QRect maximized = form.frameGeometry();
    EXPECT_THROW(form.setOuterWidth(6000), InvalidStateError);
    EXPECT_THROW(form.setOuterHeight(4500), InvalidStateError);
    QTest::qWait(200);  // a change that comes all the same: a set time on purpose
    EXPECT_EQ(form.frameGeometry(), maximized);
    EXPECT_EQ(form.windowState(), WindowState::Maximized);

    // Back to normal, the outer size can be set and the frame is counted in it.
    form.setWindowState(WindowState::Normal);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.windowState() == WindowState::Normal; }));
    form.setOuterWidth(6000);
    form.setOuterHeight(4500);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return form.outerWidth() == 6000 && form.outerHeight() == 4500; }, 3000))
        << form.outerWidth() << " x " << form.outerHeight();
}

// A size requested at once after open(), before the window manager has framed the window (as
// the launcher's actions do), must hold once it has.
TEST(FormsDesktop, OuterSizeRequestedRightAfterShowHoldsOnceTheFrameIsOn) {
    Form form(browserLikeDesign());
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    form.open();
    form.setOuterWidth(4710);
    form.setOuterHeight(7995);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.frameGeometry() != form.geometry(); }, 3000));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return form.frameGeometry().size() == QSize(314, 533); }, 3000))
        << form.frameGeometry().width() << " x " << form.frameGeometry().height();
    EXPECT_EQ(form.geometry().topLeft(), QPoint(202, 148)) << "the client keeps its place";

    // The user's own resize is kept: the request is not applied again on later events.
    form.resize(400, 300);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.size() == QSize(400, 300); }));
    QTest::qWait(300);  // a later event that applies it again: a set time on purpose
    EXPECT_EQ(form.size(), QSize(400, 300));
}

// A page asks for full screen in a window that a launch action gave its outer size: full screen
// holds once the frame is gone, and ending it gives the window back at its size and place.
TEST(FormsDesktop, FullScreenHoldsOverAnEarlierOuterSize) {
    Form form(browserLikeDesign());
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    form.open();
    form.setOuterWidth(4710);
    form.setOuterHeight(7995);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return form.frameGeometry() != form.geometry() &&
                   form.frameGeometry().size() == QSize(314, 533);
        },
        3000));
    const QRect sized = form.geometry();
    const QRect screen = form.screen()->geometry();
    form.showFullScreen();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.geometry() == screen; }, 3000))
        << form.geometry().width() << " x " << form.geometry().height();
    QTest::qWait(500);  // the frame's late events that sized it back: a set time on purpose
    EXPECT_TRUE(form.isFullScreen());
    EXPECT_EQ(form.geometry(), screen);

    form.showNormal();
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.geometry() == sized; }, 3000))
        << form.geometry().x() << "," << form.geometry().y() << " " << form.geometry().width()
        << " x " << form.geometry().height() << " instead of " << sized.x() << "," << sized.y()
        << " " << sized.width() << " x " << sized.height();
}

// A handler that sizes something to the outer size must see the frame once the window
// manager has put it on, although the client area keeps its size.
TEST(FormsDesktop, ResizeReportsTheOuterSizeOnceTheFrameIsOn) {
    Form form(browserLikeDesign());
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    QSize seen;
    QObject::connect(&form, &Form::resized,
                     [&] { seen = QSize(form.outerWidth(), form.outerHeight()); });
    form.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.frameGeometry() != form.geometry(); }, 3000));
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return seen == QSize(form.outerWidth(), form.outerHeight());
    })) << seen.width()
        << " x " << seen.height();
    EXPECT_GT(seen.width(), 4680);
}

TEST(FormsDesktop, MinimizedRefusesSizingToo) {
    Form form(browserLikeDesign());
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    form.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.setWindowState(WindowState::Minimized);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.windowState() == WindowState::Minimized; }));
    const QSize before = form.size();
    EXPECT_THROW(form.setOuterWidth(9000), InvalidStateError);
    EXPECT_EQ(form.size(), before);
}

// Presses on the background start a window move through WM_NCLBUTTONDOWN, the way the main
// window's handler does it; the real pointer is driven with xdotool.
class FormsDesktopDrag : public ::testing::TestWithParam<PointerButton> {};

TEST_P(FormsDesktopDrag, BackgroundPressDragsTheWindow) {
    const PointerButton button = GetParam();
    Form form(test::smallToolWindow("drag"));
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    int presses = 0;
    QObject::connect(&form, &Form::mouseDown, [&](int, int, float, float) {
        ++presses;
        releaseCapture();
        sendMessage(form.handle(), WM_NCLBUTTONDOWN, HTCAPTION, 0);
    });
    form.open();
    ASSERT_TRUE(desktop_tools::waitForFrame(form));
    const QPoint before = form.geometry().topLeft();
    const QPoint start = form.mapToGlobal(QPoint(100, 50));

    ASSERT_TRUE(desktop_tools::movePointer(start));
    ASSERT_TRUE(desktop_tools::pressButton(button));
    ASSERT_TRUE(QTest::qWaitFor([&] { return presses == 1; }, 2000));
    desktop_tools::dragPointer(start, QPoint(10, 5), 6, &form);
    desktop_tools::releaseButton(button);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return form.geometry().topLeft() == before + QPoint(60, 30); }, 3000))
        << "moved to " << form.geometry().x() << "," << form.geometry().y() << " from "
        << before.x() << "," << before.y();

    // After the release, moving the pointer leaves the window where it is.
    const QPoint after = form.geometry().topLeft();
    desktop_tools::movePointer(start + QPoint(200, 200));
    QTest::qWait(300);  // a move that comes all the same: a set time on purpose
    EXPECT_EQ(form.geometry().topLeft(), after);
}

// The main window's pattern: a press starts a drag, a double-click closes. A double-click
// without pointer motion must still arrive although every press asks for a move.
TEST(FormsDesktop, DoubleClickOnADraggableBackgroundStillArrives) {
    FormDesign design;
    design.caption = "double";
    design.border = BorderStyle::FixedToolWindow;
    design.clientWidth = 3000;
    design.clientHeight = 1500;
    design.clientPosition = QPoint(3000, 3000);
    QPointer<Form> form = new Form(design);
    QObject::connect(form, &Form::mouseDown, [&](int, int, float, float) {
        releaseCapture();
        sendMessage(form->handle(), WM_NCLBUTTONDOWN, HTCAPTION, 0);
    });
    QObject::connect(form, &Form::doubleClicked, [&] { form->unload(); });
    form->open();
    ASSERT_TRUE(desktop_tools::waitForFrame(*form));
    const QPoint at = form->mapToGlobal(QPoint(100, 50));
    desktop_tools::xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click",
                            "--repeat", "2", "--delay", "80", "1"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.isNull(); }, 3000));
    delete form.data();
}

// Any button drags, as the main window's handler does not look at the button.
INSTANTIATE_TEST_SUITE_P(Buttons, FormsDesktopDrag,
                         ::testing::Values(PointerButton::Left, PointerButton::Middle,
                                           PointerButton::Right),
                         [](const ::testing::TestParamInfo<PointerButton>& row) -> std::string {
                             switch (row.param) {
                                 case PointerButton::Left:
                                     return "Left";
                                 case PointerButton::Middle:
                                     return "Middle";
                                 case PointerButton::Right:
                                     return "Right";
                             }
                             return "Unknown";
                         });

}  // namespace
}  // namespace forms
