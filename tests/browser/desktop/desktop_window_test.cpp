// The browser window under a window manager: real frames, maximizing and the fixed position.
#include <QTest>

#include "browser/browser_fixture.h"
#include "desktop/desktop_tools.h"
#include "forms/twips.h"

namespace browser_test {
namespace {

using forms::WindowState;

class DesktopWindowTest : public BrowserTest {
  protected:
    QSize outerPixels() {
        return QSize(forms::twipsToPixels(browserWindow().window()->outerWidth()),
                     forms::twipsToPixels(browserWindow().window()->outerHeight()));
    }
    // Waits until the window manager has framed the window and the component has followed.
    bool viewCoversOuterSize() {
        return QTest::qWaitFor([&] {
            return view() && view()->pos() == QPoint(0, 0) && view()->size() == outerPixels();
        });
    }
    std::string describe() {
        return QStringLiteral("view %1x%2, outer %3x%4, client %5x%6")
            .arg(view()->width())
            .arg(view()->height())
            .arg(outerPixels().width())
            .arg(outerPixels().height())
            .arg(browserWindow().window()->width())
            .arg(browserWindow().window()->height())
            .toStdString();
    }
};

// The window manager's own word on a window's state.
QString netWmState(const QWidget& window) {
    return desktop_tools::runTool("xprop",
                                  {"-id", QString::number(window.winId()), "_NET_WM_STATE"});
}

// The launcher maximizes the window at once after showing it, before the window manager has
// taken it on; the request must not be lost on the way.
TEST_F(DesktopWindowTest, MaximizedRightAfterTheFirstShow) {
    browserWindow().show();
    browserWindow().setWindowState(WindowState::Maximized);
    EXPECT_EQ(browserWindow().window()->windowState(), WindowState::Maximized)
        << "sizing is refused from the start";
    EXPECT_THROW(browserWindow().setOuterWidth(4710), forms::InvalidStateError);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return netWmState(*browserWindow().window()).contains("MAXIMIZED_HORZ"); }, 5000));
    QTest::qWait(300);  // it holds, nothing late takes it back: a set time on purpose
    EXPECT_TRUE(netWmState(*browserWindow().window()).contains("MAXIMIZED_VERT"));
    EXPECT_EQ(browserWindow().window()->windowState(), WindowState::Maximized);
}

TEST_F(DesktopWindowTest, ComponentKeepsTheOuterSizeThroughMaximizeAndRestore) {
    browserWindow().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(browserWindow().window()));
    ASSERT_TRUE(viewCoversOuterSize()) << describe();
    // Framed: the component reaches past the client area, which clips it.
    EXPECT_GT(view()->height(), browserWindow().window()->height());

    browserWindow().setWindowState(WindowState::Maximized);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return browserWindow().window()->windowState() == WindowState::Maximized; }));
    EXPECT_TRUE(viewCoversOuterSize()) << describe();

    browserWindow().setWindowState(WindowState::Normal);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return browserWindow().window()->windowState() == WindowState::Normal; }));
    EXPECT_TRUE(viewCoversOuterSize()) << describe();

    browserWindow().setOuterWidth(8100);
    browserWindow().setOuterHeight(5040);
    EXPECT_TRUE(viewCoversOuterSize()) << describe();
    EXPECT_EQ(outerPixels(), QSize(540, 336));
}

TEST_F(DesktopWindowTest, ReopenedWindowReturnsToItsDesignPlace) {
    browserWindow().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(browserWindow().window()));
    browserWindow().window()->move(500, 400);
    browserWindow().setOuterWidth(12495);
    closeWindow();

    browserWindow().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(browserWindow().window()));
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return browserWindow().window()->geometry() == QRect(202, 148, 312, 206);
    })) << browserWindow().window()->geometry().x()
        << "," << browserWindow().window()->geometry().y() << " "
        << browserWindow().window()->width() << "x" << browserWindow().window()->height();
    EXPECT_TRUE(viewCoversOuterSize()) << describe();
}

// As a user does it: a real click on the page's full-screen button, then Escape on the keyboard.
TEST_F(DesktopWindowTest, EscapeKeyEndsThePagesFullScreen) {
    m_server.addPage("/video",
                     "<!DOCTYPE html><html><body style='margin:0'>"
                     "<div id='box' style='width:200px;height:100px;background:#dec' "
                     "onclick='document.documentElement.requestFullscreen()'>go</div>"
                     "</body></html>");
    browserWindow().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(browserWindow().window()));
    ASSERT_TRUE(viewCoversOuterSize()) << describe();
    const QRect before = browserWindow().window()->geometry();
    ASSERT_TRUE(navigateAndWait(m_server.url("/video")));
    ASSERT_TRUE(waitForElementAt(QPoint(50, 30), "box"));

    const QPoint at = view()->mapToGlobal(QPoint(50, 30));
    desktop_tools::xdotool(
        {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return browserWindow().window()->isFullScreen(); }, kLoadTimeoutMs));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return eval("document.fullscreenElement !== null").toBool(); }, kLoadTimeoutMs));

    desktop_tools::xdotool({"key", "Escape"});

    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !browserWindow().window()->isFullScreen(); }, kLoadTimeoutMs));
    EXPECT_EQ(browserWindow().window()->windowState(), WindowState::Normal);
    EXPECT_TRUE(QTest::qWaitFor([&] { return browserWindow().window()->geometry() == before; }))
        << browserWindow().window()->geometry().width() << "x"
        << browserWindow().window()->geometry().height();
    EXPECT_TRUE(eval("document.fullscreenElement === null").toBool());
}

}  // namespace
}  // namespace browser_test
