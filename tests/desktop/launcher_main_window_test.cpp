// The main window on a private X display with a window manager: its fixed place on the
// screen, and moves driven by the real pointer (xdotool).
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>

#include "desktop/desktop_tools.h"
#include "launcher/about_window.h"
#include "launcher/design_file.h"
#include "launcher/launch_executor.h"
#include "launcher/main_window.h"
#include "launcher/opening_animation.h"

namespace launcher {
namespace {

using desktop_tools::movePointer;
using desktop_tools::PointerButton;

// Each test starts with the main window built from form1.json, opened, its animation ended,
// exposed and framed. Button actions go to the virtual onAction, which a derived fixture
// overrides.
class LauncherDesktop : public ::testing::Test {
  protected:
    void SetUp() override {
        // m_form is a QPointer, so if the window is gone before TearDown, data() gives null there
        // and the delete does nothing.
        m_form = new MainWindow(loadMainWindowDesign(resourceDirectory() + "/form1.json"),
                                [this](const LaunchAction& action) { onAction(action); });
        m_form->open();
        // The opening animation is ended at once rather than waited for, so the tests start from
        // the window's final state.
        testing::finishOpeningAnimation(m_form);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_form));
        // Both geometries are the same until the window manager frames the window; waiting for
        // them to differ keeps the pointer tests from starting before then.
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_form->frameGeometry() != m_form->geometry(); }))
            << "the window manager puts a frame on the window";
    }
    void TearDown() override { delete m_form.data(); }

    virtual void onAction(const LaunchAction&) {}

    QPointer<MainWindow> m_form;
};

TEST_F(LauncherDesktop, ClientAreaOpensAtItsFixedPlace) {
    // mapToGlobal of the client origin gives the client area's place, so the frame's size does not
    // enter the check.
    EXPECT_EQ(m_form->mapToGlobal(QPoint(0, 0)), QPoint(528, 139));
    EXPECT_EQ(m_form->size(), QSize(545, 426));
    EXPECT_EQ(m_form->minimumSize(), m_form->maximumSize()) << "the user cannot resize it";
    EXPECT_FALSE(m_form->windowFlags().testFlag(Qt::Tool)) << "it has a taskbar button";
}

TEST_F(LauncherDesktop, RightButtonDragOnTheBackgroundMovesTheWindow) {
    const QPoint before = m_form->geometry().topLeft();
    const QPoint start = m_form->mapToGlobal(QPoint(20, 50));  // background
    ASSERT_TRUE(movePointer(start));
    // The press must come at the background point, so the test waits until Qt sees the pointer
    // there.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QCursor::pos() == start; }));
    ASSERT_TRUE(desktop_tools::pressButton(PointerButton::Right));
    // Six steps of (10, 5) make the whole drag (60, 30), the move the window is expected to
    // follow.
    desktop_tools::dragPointer(start, QPoint(10, 5), 6, m_form.data());
    desktop_tools::releaseButton(PointerButton::Right);
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return m_form->geometry().topLeft() == before + QPoint(60, 30);
    })) << "moved to "
        << m_form->geometry().x() << "," << m_form->geometry().y();
    EXPECT_TRUE(m_form->isVisible());
}

TEST_F(LauncherDesktop, DragOnTheBannerLeavesTheWindowInPlace) {
    const QPoint before = m_form->geometry().topLeft();
    // A left drag here of four steps of (-10, 10) would move a window that followed the pointer by
    // (-40, 40).
    const QPoint start = m_form->mapToGlobal(QPoint(440, 10));  // Image1
    ASSERT_TRUE(movePointer(start));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QCursor::pos() == start; }));
    ASSERT_TRUE(desktop_tools::pressButton(PointerButton::Left));
    desktop_tools::dragPointer(start, QPoint(-10, 10), 4);
    desktop_tools::releaseButton(PointerButton::Left);
    QTest::qWait(300);  // a move that comes all the same: a set time on purpose
    EXPECT_EQ(m_form->geometry().topLeft(), before);
    EXPECT_TRUE(m_form->isVisible());
}

// "关于" clicked twice with the real pointer: one About window, without a taskbar button.
class LauncherDesktopAbout : public LauncherDesktop {
  protected:
    void onAction(const LaunchAction& action) override { m_executor.run(action); }

    // A browser target whose calls all do nothing, so a browser action run by the executor has no
    // effect.
    class NoBrowser : public BrowserTarget {
        void show() override {}
        void maximize() override {}
        void setOuterWidth(int) override {}
        void setOuterHeight(int) override {}
        void navigate(const QString&) override {}
    } m_browser;
    AboutWindow m_about{loadAboutWindowDesign(resourceDirectory() + "/form3.json")};
    // Members are built in declaration order, so m_browser and m_about exist before the executor
    // is built from them.
    LaunchExecutor m_executor{m_browser, m_about};
};

TEST_F(LauncherDesktopAbout, AboutClickedTwiceLeavesOneWindow) {
    QWidget* button = m_form->button(QStringLiteral("CandyButton20"));
    ASSERT_NE(button, nullptr);
    const QPoint centre = button->mapToGlobal(button->rect().center());
    for (int click = 0; click < 2; ++click) {
        ASSERT_TRUE(movePointer(centre));
        ASSERT_TRUE(QTest::qWaitFor([&] { return QCursor::pos() == centre; }));
        ASSERT_TRUE(desktop_tools::clickButton(PointerButton::Left));
        // The null check keeps the wait from using an About window that has not been created yet.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return m_about.window() && m_about.window()->isVisible(); }));
        // Only after the first click: the second click is expected to bring no new window to
        // animate.
        if (click == 0) testing::finishOpeningAnimation(m_about.window());
        // A user's pace between the clicks, and after the second the time a second window
        // would take to show: a set time on purpose.
        QTest::qWait(200);
    }
    int aboutWindows = 0;
    // Visible top-level widgets named Form3 are counted across the application, so a second About
    // window would be found even if m_about kept only one.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("Form3") && w->isVisible()) ++aboutWindows;
    }
    EXPECT_EQ(aboutWindows, 1);
    EXPECT_TRUE(m_about.window()->windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(m_form->isVisible());
}

}  // namespace
}  // namespace launcher
