// A later start's activation token is handed to Qt through the environment for one activation
// only: afterwards neither a later activation nor a program started from the launcher sees it.
#include "launcher/window_activation.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <QtGlobal>

namespace launcher {
namespace {

TEST(WindowActivationTest, TheTokenIsGoneFromTheEnvironmentAfterTheActivation) {
    const struct {
        const char* name;
        QByteArray token;
    } cases[] = {{"with a token", "abc-1"}, {"without a token", ""}};
    for (const auto& c : cases) {
        QWidget window;
        QWidget other;
        window.show();
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return other.isActiveWindow(); }, 2000)) << c.name;
        qputenv("XDG_ACTIVATION_TOKEN", "left-from-the-start");
        activateWindow(window, c.token);
        EXPECT_FALSE(qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN")) << c.name;
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.isActiveWindow(); }, 2000)) << c.name;
    }
}

}  // namespace
}  // namespace launcher
