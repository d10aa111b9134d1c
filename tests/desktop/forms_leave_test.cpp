// Mouse-leave notices driven by the real pointer (xdotool) on a private X display.
#include <gtest/gtest.h>

#include <QTest>

#include "desktop/desktop_tools.h"
#include "desktop/small_tool_window.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "forms/leave_tracking.h"
#include "forms/window_registry.h"

namespace forms {
namespace {

struct LeaveCounter {
    WndProc previous;
    int leaves = 0;
    static LRESULT proc(void* c, HWND w, UINT m, WPARAM wp, LPARAM lp) {
        auto* self = static_cast<LeaveCounter*>(c);
        if (m == WM_MOUSELEAVE) ++self->leaves;
        return callWindowProc(self->previous, w, m, wp, lp);
    }
};

using desktop_tools::movePointer;

TEST(FormsDesktopLeave, LeavingTheVisibleRegionSendsOneNoticePerRequest) {
    Form form(test::smallToolWindow("leave"));
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    auto* control = new Control(&form);
    control->setBoundsTwips(300, 300, 1500, 750);  // 20,20 100 x 50 px
    // The top-left 10 x 10 pixels are cut away.
    control->setWindowRegion(QRegion(0, 0, 100, 50) - QRegion(0, 0, 10, 10), false);
    LeaveCounter counter;
    counter.previous = setWindowProc(control->handle(), WndProc{&LeaveCounter::proc, &counter});
    form.open();
    ASSERT_TRUE(desktop_tools::waitForFrame(form));
    const auto underMouse = [&] { return control->underMouse(); };

    movePointer(control->mapToGlobal(QPoint(50, 25)));
    ASSERT_TRUE(QTest::qWaitFor(underMouse));
    ASSERT_TRUE(trackMouseLeave(control->handle()));
    QTest::qWait(100);  // a notice that comes unasked: a set time on purpose
    EXPECT_EQ(counter.leaves, 0);

    movePointer(control->mapToGlobal(QPoint(3, 3)));  // the cut corner belongs to the form
    EXPECT_TRUE(QTest::qWaitFor([&] { return counter.leaves == 1; }, 2000));

    // No request, no notice.
    movePointer(control->mapToGlobal(QPoint(50, 25)));
    ASSERT_TRUE(QTest::qWaitFor(underMouse));
    movePointer(control->mapToGlobal(QPoint(150, 25)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !control->underMouse(); }));
    QTest::qWait(100);  // a notice that comes unasked: a set time on purpose
    EXPECT_EQ(counter.leaves, 1);

    // A new request is answered by the next leave, here out of the window altogether.
    movePointer(control->mapToGlobal(QPoint(50, 25)));
    ASSERT_TRUE(QTest::qWaitFor(underMouse));
    ASSERT_TRUE(trackMouseLeave(control->handle()));
    movePointer(form.mapToGlobal(QPoint(400, 300)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return counter.leaves == 2; }, 2000));
    setWindowProc(control->handle(), counter.previous);
}

}  // namespace
}  // namespace forms
