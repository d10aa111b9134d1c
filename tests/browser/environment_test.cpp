// Qt WebEngine's environment: the user's Chromium flags are kept, the sandbox is turned off
// only for root, and WebEngine stays out of the process until the browser window is shown.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QtGlobal>
#include <optional>

#include "browser/browser_window.h"
#include "browser/startup_state.h"
#include "common/scoped_env.h"

namespace browser_test {
namespace {

using ScopedVariable = tovrin_test::ScopedEnv;

// `user` is the variable's value before prepareEnvironment runs, with nullopt meaning unset, which
// differs from set but empty. `expected` is the value afterwards.
struct FlagsCase {
    const char* name;
    std::optional<QByteArray> user;
    QByteArray expected;
};

class ChromiumFlagsTest : public ::testing::TestWithParam<FlagsCase> {};

// The case's value is put in place through ScopedVariable before prepareEnvironment runs, so the
// comparison shows only what prepareEnvironment does with it.
TEST_P(ChromiumFlagsTest, UserFlagsAreKept) {
    ScopedVariable flags("QTWEBENGINE_CHROMIUM_FLAGS", GetParam().user);
    browser::prepareEnvironment();
    EXPECT_EQ(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"), GetParam().expected);
}

// Set flags are kept as they are, even when empty. Only an unset variable gets the default flag.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChromiumFlagsTest,
    ::testing::Values(FlagsCase{"UserFlags", QByteArray("--enable-logging --v=1"),
                                "--enable-logging --v=1"},
                      FlagsCase{"UserChoseNone", QByteArray(""), ""},
                      FlagsCase{"Unset", std::nullopt, "--disable-background-networking"}),
    [](const ::testing::TestParamInfo<FlagsCase>& param_info) {
        return std::string(param_info.param.name);
    });

// The sandbox variable is cleared first, so any value seen afterwards came from
// prepareEnvironment. geteuid returns 0 for root.
TEST(SandboxTest, TurnedOffOnlyForRoot) {
    ScopedVariable sandbox("QTWEBENGINE_DISABLE_SANDBOX", std::nullopt);
    browser::prepareEnvironment();
    if (geteuid() == 0) {
        EXPECT_EQ(qgetenv("QTWEBENGINE_DISABLE_SANDBOX"), "1");
    } else {
        EXPECT_FALSE(qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"));
    }
}

// gWebEngineLoadedAtStart is read from /proc/self/maps in main before any test runs. The window is
// closed at the end so later tests start without one.
TEST(StartUpTest, WebEngineWaitsForTheBrowserWindow) {
    EXPECT_FALSE(gWebEngineLoadedAtStart);
    browser::BrowserWindow::instance().show();
    EXPECT_TRUE(libraryLoaded("libQt6WebEngineCore"));
    ASSERT_NE(browser::BrowserWindow::instance().window(), nullptr);
    browser::BrowserWindow::instance().window()->close();
}

}  // namespace
}  // namespace browser_test
