// The browser window's shape and states: WebBrowser1 follows the outer size, sizing is refused
// while maximized or minimized, and a closed window comes back from its design.
#include <QScreen>
#include <QTest>

#include "browser/browser_fixture.h"
#include "forms/twips.h"

namespace browser_test {
namespace {

using forms::InvalidStateError;
using forms::WindowState;

class WindowTest : public BrowserTest {
  protected:
    // WebBrowser1's size must be the window's outer size (frame and title bar included).
    ::testing::AssertionResult viewCoversOuterSize() {
        const QSize outer(forms::TwipsToPixels(form2().window()->outerWidth()),
                          forms::TwipsToPixels(form2().window()->outerHeight()));
        if (!view()) return ::testing::AssertionFailure() << "no browser component";
        if (view()->size() != outer || view()->pos() != QPoint(0, 0)) {
            return ::testing::AssertionFailure()
                   << "view " << view()->width() << "x" << view()->height() << " at " << view()->x()
                   << "," << view()->y() << ", outer " << outer.width() << "x" << outer.height();
        }
        return ::testing::AssertionSuccess();
    }
};

TEST_F(WindowTest, ComponentTakesTheOuterSizeFromTheFirstAppearance) {
    form2().Show();
    ASSERT_NE(form2().window(), nullptr);
    EXPECT_TRUE(form2().window()->isVisible());
    EXPECT_TRUE(viewCoversOuterSize());
    EXPECT_EQ(form2().window()->windowTitle(), "Qelvan for IE");
}

TEST_F(WindowTest, ComponentFollowsEverySizeRequest) {
    form2().Show();
    form2().setOuterWidth(8100);
    EXPECT_TRUE(viewCoversOuterSize());
    form2().setOuterHeight(5040);
    EXPECT_TRUE(viewCoversOuterSize());
    form2().window()->resize(400, 300);  // as a drag on the frame would
    EXPECT_TRUE(viewCoversOuterSize());
}

class RefusedSizeTest : public WindowTest, public ::testing::WithParamInterface<WindowState> {};

TEST_P(RefusedSizeTest, SizingFailsAndChangesNothing) {
    server_.addPage("/page", "<html><body>page</body></html>");
    form2().Show();
    ASSERT_TRUE(navigateAndWait(server_.url("/page")));
    form2().setWindowState(GetParam());
    ASSERT_TRUE(QTest::qWaitFor([&] { return form2().window()->windowState() == GetParam(); }));
    if (GetParam() == WindowState::Maximized) {
        // The maximized geometry follows the state change.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return form2().window()->frameGeometry() ==
                   form2().window()->screen()->availableGeometry();
        }));
    }
    const QRect before = form2().window()->frameGeometry();

    EXPECT_THROW(form2().setOuterWidth(12495), InvalidStateError);
    EXPECT_THROW(form2().setOuterHeight(8715), InvalidStateError);

    QTest::qWait(200);
    EXPECT_EQ(form2().window()->frameGeometry(), before);
    EXPECT_EQ(form2().window()->windowState(), GetParam());
    EXPECT_EQ(webBrowser()->url(), server_.url("/page"));
}

INSTANTIATE_TEST_SUITE_P(States, RefusedSizeTest,
                         ::testing::Values(WindowState::Maximized, WindowState::Minimized),
                         [](const ::testing::TestParamInfo<WindowState>& param_info) {
                             return param_info.param == WindowState::Maximized ? "Maximized"
                                                                               : "Minimized";
                         });

TEST_F(WindowTest, ShowingAnOpenWindowKeepsItsState) {
    form2().Show();
    form2().setWindowState(WindowState::Maximized);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return form2().window()->windowState() == WindowState::Maximized; }));
    forms::Form* window = form2().window();
    form2().Show();
    EXPECT_EQ(form2().window(), window);
    EXPECT_EQ(form2().window()->windowState(), WindowState::Maximized);
}

TEST_F(WindowTest, ClosedWindowComesBackAtItsDesignSize) {
    server_.addPage("/page", "<html><body>page</body></html>");
    form2().Show();
    form2().setOuterWidth(12495);
    form2().setOuterHeight(8715);
    ASSERT_TRUE(navigateAndWait(server_.url("/page")));
    closeWindow();

    form2().Show();
    ASSERT_NE(form2().window(), nullptr);
    EXPECT_EQ(form2().window()->size(), QSize(312, 206));
    EXPECT_EQ(form2().window()->windowState(), WindowState::Normal);
    EXPECT_TRUE(viewCoversOuterSize());
    EXPECT_NE(webBrowser()->url(), server_.url("/page"));
}

TEST_F(WindowTest, SizingAClosedWindowFails) {
    EXPECT_THROW(form2().setOuterWidth(8100), InvalidStateError);
    EXPECT_THROW(form2().setOuterHeight(5040), InvalidStateError);
    EXPECT_EQ(form2().window(), nullptr);
}

}  // namespace
}  // namespace browser_test
