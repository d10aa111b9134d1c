// A double-click and held keys with the real pointer and keyboard (xdotool) on a private X
// display. The window system delivers the second press of a double-click as a press of its own
// before the double-click event, which QTest's synthetic double-click never does; and the event of
// a modifier key carries that key's new state, which QTest's synthetic keys never do.
#include <gtest/gtest.h>

#include <QTest>

#include "desktop/desktop_tools.h"
#include "desktop/small_tool_window.h"
#include "forms/form.h"
#include "forms/recording_control.h"

namespace forms {
namespace {

TEST(FormsDesktopDoubleClick, SecondPressIsReportedOnlyAsTheDoubleClick) {
    Form form(test::smallToolWindow("double-click"));
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    auto* control = new test::RecordingControl(&form);
    control->setBoundsTwips(300, 300, 1500, 750);  // 20,20 100 x 50 px
    form.open();
    ASSERT_TRUE(desktop_tools::waitForFrame(form));

    ASSERT_TRUE(desktop_tools::movePointer(control->mapToGlobal(QPoint(30, 20))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return control->underMouse(); }));
    control->log.clear();
    desktop_tools::xdotool({"click", "--repeat", "2", "--delay", "60", "1"});

    const QStringList expected{"MouseDown 1 0 30 20", "MouseUp 1 0 30 20", "Click", "DblClick",
                               "MouseUp 1 0 30 20"};
    EXPECT_TRUE(QTest::qWaitFor([&] { return control->log.size() >= expected.size(); }, 3000));
    QTest::qWait(200);  // and nothing more comes: a set time on purpose
    EXPECT_EQ(control->log, expected);
}

// The key notifications give the held keys as they were before each key, the modifier keys' own
// included: down when a modifier key is pressed, held when it is released.
TEST(FormsDesktopKeys, HeldKeysAreThoseBeforeTheKey) {
    Form form(test::smallToolWindow("keys"));
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    auto* control = new test::RecordingControl(&form);
    control->setBoundsTwips(300, 300, 1500, 750);
    form.open();
    ASSERT_TRUE(desktop_tools::waitForFrame(form));
    form.activateWindow();
    control->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.isActiveWindow() && control->hasFocus(); }));
    control->log.clear();
    for (const char* step :
         {"keydown shift", "keydown ctrl", "key a", "keyup shift", "keyup ctrl"}) {
        ASSERT_TRUE(desktop_tools::xdotool(QString::fromLatin1(step).split(' '))) << step;
    }

    const QStringList expected{"KeyDown 16 0", "KeyDown 17 1", "KeyDown 65 3",
                               "KeyUp 65 3",   "KeyUp 16 3",   "KeyUp 17 2"};
    EXPECT_TRUE(QTest::qWaitFor([&] { return control->log.size() >= expected.size(); }, 3000));
    EXPECT_EQ(control->log, expected);
}

}  // namespace
}  // namespace forms
