#pragma once
// Shared steps of the browser window's tests: open BrowserWindow, load a page, ask the page things.
#include <gtest/gtest.h>

#include <QUrl>
#include <QVariant>
#include <QWidget>

#include "browser/browser_view.h"
#include "browser/browser_window.h"
#include "browser/loopback_server.h"

namespace browser_test {

// Generous: the first page also starts Qt WebEngine and its helper processes.
inline constexpr int kLoadTimeoutMs = 60000;

class BrowserTest : public ::testing::Test {
  protected:
    // Every test starts without a browser window and leaves none behind.
    void SetUp() override;
    void TearDown() override;

    browser::BrowserWindow& browserWindow() { return browser::BrowserWindow::instance(); }
    browser::BrowserView* browserView() { return browserWindow().browserView(); }
    QWidget* view();

    // Navigates and waits until the page at `url` has finished loading.
    bool navigateAndWait(const QUrl& url);
    // Waits until the page shown is `path` on the test server and has finished loading.
    bool waitForPage(const QString& path);
    // Runs `script` in the page and waits for its result (invalid on timeout).
    QVariant eval(const QString& script);
    // Waits until the page's element at (x, y) in the view has the id `id`.
    bool waitForElementAt(const QPoint& at, const QString& id);
    // A real left click on the view's input widget at `at`.
    void clickAt(const QPoint& at);
    // Closes the browser window as its close box would and waits until it is gone.
    void closeWindow();

    LoopbackServer m_server;
};

// Visible top-level windows of the application.
int visibleWindowCount();

}  // namespace browser_test
