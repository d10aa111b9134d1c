// The browser window's shape and states: browserView follows the outer size, sizing is refused
// while maximized or minimized, and a closed window comes back from its design. A failure in the
// component's callbacks leaves the window running.
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <stdexcept>
#include <string>
#include <vector>

#include "browser/browser_fixture.h"
#include "common/log_recorder.h"
#include "forms/services.h"
#include "forms/twips.h"

namespace browser_test {
namespace {

using forms::InvalidStateError;
using forms::WindowState;

// Fixture for the window tests; its only addition is a check that the browser component fills the
// window exactly.
class WindowTest : public BrowserTest {
  protected:
    // browserView's size must be the window's outer size (frame and title bar included).
    ::testing::AssertionResult viewCoversOuterSize() {
        // The window gives its outer size in twips, and the view's geometry is in pixels, so the
        // outer size is converted before the two are compared.
        const QSize outer(forms::twipsToPixels(browserWindow().window()->outerWidth()),
                          forms::twipsToPixels(browserWindow().window()->outerHeight()));
        // Without a component there is nothing to measure; failing here with a message keeps the
        // checks below from using a null view.
        if (!view()) return ::testing::AssertionFailure() << "no browser component";
        // Both the size and the position must match: a view of the right size but moved off the
        // origin would still leave part of the window uncovered.
        if (view()->size() != outer || view()->pos() != QPoint(0, 0)) {
            return ::testing::AssertionFailure()
                   << "view " << view()->width() << "x" << view()->height() << " at " << view()->x()
                   << "," << view()->y() << ", outer " << outer.width() << "x" << outer.height();
        }
        return ::testing::AssertionSuccess();
    }
};

// The check runs right after the first show, before any size request, so the component must
// already cover the window from its first appearance.
TEST_F(WindowTest, ComponentTakesTheOuterSizeFromTheFirstAppearance) {
    browserWindow().show();
    ASSERT_NE(browserWindow().window(), nullptr);
    EXPECT_TRUE(browserWindow().window()->isVisible());
    EXPECT_TRUE(viewCoversOuterSize());
    EXPECT_EQ(browserWindow().window()->windowTitle(), "Qelvan for IE");
}

TEST_F(WindowTest, ComponentFollowsEverySizeRequest) {
    browserWindow().show();
    // Width and height are set and checked one at a time, so a rule that follows only one of the
    // two fails at its own step.
    browserWindow().setOuterWidth(8100);
    EXPECT_TRUE(viewCoversOuterSize());
    browserWindow().setOuterHeight(5040);
    EXPECT_TRUE(viewCoversOuterSize());
    // Resizing the widget directly does not go through setOuterWidth or setOuterHeight, so this
    // covers sizes that come from the window system.
    browserWindow().window()->resize(400, 300);  // as a drag on the frame would
    EXPECT_TRUE(viewCoversOuterSize());
}

// Runs the same case for each state in which sizing must be refused.
class RefusedSizeTest : public WindowTest, public ::testing::WithParamInterface<WindowState> {};

TEST_P(RefusedSizeTest, SizingFailsAndChangesNothing) {
    // A loaded page lets the last check show that the refused sizing left the page where it was.
    m_server.addPage("/page", "<html><body>page</body></html>");
    browserWindow().show();
    ASSERT_TRUE(navigateAndWait(m_server.url("/page")));
    browserWindow().setWindowState(GetParam());
    // The state change reaches the window through the event loop, so the test waits for it instead
    // of reading it at once.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return browserWindow().window()->windowState() == GetParam(); }));
    // When maximized, the geometry can arrive after the state; taking `before` too early would
    // make that late change look like an effect of the refused sizing.
    if (GetParam() == WindowState::Maximized) {
        // The maximized geometry follows the state change.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return browserWindow().window()->frameGeometry() ==
                   browserWindow().window()->screen()->availableGeometry();
        }));
    }
    const QRect before = browserWindow().window()->frameGeometry();

    EXPECT_THROW(browserWindow().setOuterWidth(12495), InvalidStateError);
    EXPECT_THROW(browserWindow().setOuterHeight(8715), InvalidStateError);

    // Gives any deferred resize time to land before the geometry is compared.
    QTest::qWait(200);
    EXPECT_EQ(browserWindow().window()->frameGeometry(), before);
    EXPECT_EQ(browserWindow().window()->windowState(), GetParam());
    EXPECT_EQ(browserView()->url(), m_server.url("/page"));
}

INSTANTIATE_TEST_SUITE_P(States, RefusedSizeTest,
                         ::testing::Values(WindowState::Maximized, WindowState::Minimized),
                         [](const ::testing::TestParamInfo<WindowState>& param_info) {
                             // Turns each parameter into a readable test name.
                             return param_info.param == WindowState::Maximized ? "Maximized"
                                                                               : "Minimized";
                         });

TEST_F(WindowTest, ShowingAnOpenWindowKeepsItsState) {
    browserWindow().show();
    browserWindow().setWindowState(WindowState::Maximized);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return browserWindow().window()->windowState() == WindowState::Maximized; }));
    // Kept so the second show can be checked to return the same window rather than a new one.
    forms::Form* window = browserWindow().window();
    browserWindow().show();
    EXPECT_EQ(browserWindow().window(), window);
    EXPECT_EQ(browserWindow().window()->windowState(), WindowState::Maximized);
}

// Size, page and state set before the close must not carry over: the window that comes back has
// its design size, the normal state and not the old page.
TEST_F(WindowTest, ClosedWindowComesBackAtItsDesignSize) {
    m_server.addPage("/page", "<html><body>page</body></html>");
    browserWindow().show();
    browserWindow().setOuterWidth(12495);
    browserWindow().setOuterHeight(8715);
    ASSERT_TRUE(navigateAndWait(m_server.url("/page")));
    closeWindow();

    browserWindow().show();
    ASSERT_NE(browserWindow().window(), nullptr);
    EXPECT_EQ(browserWindow().window()->size(), QSize(312, 206));
    EXPECT_EQ(browserWindow().window()->windowState(), WindowState::Normal);
    EXPECT_TRUE(viewCoversOuterSize());
    EXPECT_NE(browserView()->url(), m_server.url("/page"));
}

// close() only schedules the deletion; show() in between must build a new window instead of
// handing back the one about to be deleted.
TEST_F(WindowTest, ShowRightAfterACloseBuildsANewWindow) {
    browserWindow().show();
    QPointer<forms::Form> closed = browserWindow().window();
    closed->close();  // Qt deletes it later, at the next turn of the event loop
    browserWindow().show();
    ASSERT_NE(browserWindow().window(), nullptr);
    EXPECT_NE(browserWindow().window(), closed.data());
    ASSERT_TRUE(QTest::qWaitFor([&] { return closed.isNull(); }));
    // Checks that deleting the old window did not clear the new one.
    ASSERT_NE(browserWindow().window(), nullptr) << "the new window outlives the old one";
    EXPECT_TRUE(browserWindow().window()->isVisible());
}

// No show here, so there is no window: each call throws, and none of them builds one.
TEST_F(WindowTest, SizingOrNavigatingAClosedWindowFails) {
    EXPECT_THROW(browserWindow().setOuterWidth(8100), InvalidStateError);
    EXPECT_THROW(browserWindow().setOuterHeight(5040), InvalidStateError);
    EXPECT_THROW(browserWindow().navigate("http://127.0.0.1/"), InvalidStateError);
    EXPECT_EQ(browserWindow().window(), nullptr);
}

using tovrin_test::LogRecorder;

// The component runs the program's code from Qt's callbacks inside its own module; a failure
// there reaches the program's event log instead of ending the program, and the window goes on.
TEST_F(WindowTest, AFailureInACallbackOfTheComponentIsLoggedAndTheWindowGoesOn) {
    // Collects the event log lines that are compared below.
    LogRecorder log;
    browserWindow().show();
    ASSERT_NE(browserView(), nullptr);
    bool ran = false;
    // The callback throws after setting `ran`; the throw must stop inside the component and end up
    // in the log.
    browserView()->runScript(QStringLiteral("1 + 1"), [&ran](const QVariant&) {
        ran = true;
        throw std::runtime_error("the program failed");
    });
    // The script's result arrives later through the event loop, so the test waits on `ran` rather
    // than a fixed delay.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ran; }, kLoadTimeoutMs));
    EXPECT_EQ(log.lines, std::vector<std::string>{"a script's result: the program failed"});
    // A later script still giving its result shows the view kept working after the failure.
    EXPECT_EQ(eval(QStringLiteral("2 + 3")).toInt(), 5);
}

}  // namespace
}  // namespace browser_test
