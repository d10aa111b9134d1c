// The browser window's component and the window's end, with the plain stand-in component
// (plain_view_module.cpp) loaded in place of the engine. Closing the window deletes the
// component as one of its children, after the window's own destructors ran; nothing may touch
// the window then. Only the sanitizers' build sees such a touch (UndefinedBehaviorSanitizer's
// vptr check stops the test), which is why these tests are not among the browser_* tests that
// the sanitizers' run leaves out.
#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>
#include <stdexcept>

#include "browser/browser_view.h"
#include "browser/browser_window.h"
#include "forms/twips.h"

namespace {

using browser::BrowserWindow;

constexpr int kDeleteWaitMs = 5000;

bool waitUntilDeleted(const QPointer<QObject>& object) {
    return QTest::qWaitFor([&] { return object.isNull(); }, kDeleteWaitMs);
}

TEST(WindowTeardown, ClosingTheWindowDeletesItsComponentWithIt) {
    BrowserWindow& browserWindow = BrowserWindow::instance();
    // Twice: the second window is built after the first one's end.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        browserWindow.show();
        ASSERT_NE(browserWindow.window(), nullptr);
        ASSERT_NE(browserWindow.browserView(), nullptr);
        QPointer<QObject> window = browserWindow.window();
        QPointer<QObject> view = browserWindow.browserView()->widget();
        browserWindow.window()->close();  // Qt deletes it at the next turn of the event loop
        ASSERT_TRUE(waitUntilDeleted(window));
        EXPECT_TRUE(view.isNull());
        EXPECT_EQ(browserWindow.window(), nullptr);
        EXPECT_EQ(browserWindow.browserView(), nullptr);
    }
}

TEST(WindowTeardown, AComponentDeletedFirstLeavesAWindowWithoutOne) {
    BrowserWindow& browserWindow = BrowserWindow::instance();
    browserWindow.show();
    ASSERT_NE(browserWindow.browserView(), nullptr);
    delete browserWindow.browserView()->widget();
    EXPECT_EQ(browserWindow.browserView(), nullptr);
    // Sizing runs the resize rule, which has no component to size now.
    browserWindow.setOuterWidth(forms::pixelsToTwips(500));
    EXPECT_THROW(browserWindow.navigate(QStringLiteral("http://127.0.0.1/")), std::runtime_error);
    QPointer<QObject> window = browserWindow.window();
    browserWindow.window()->close();
    EXPECT_TRUE(waitUntilDeleted(window));
}

}  // namespace
