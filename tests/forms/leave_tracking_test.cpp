#include "forms/leave_tracking.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <QWindow>

#include "forms/controls.h"
#include "forms/window_registry.h"

namespace forms {
namespace {

// Counts the WM_MOUSELEAVE messages that pass through a window's procedure.
struct LeaveCounter {
    WndProc previous;
    int leaves = 0;
    static LRESULT proc(void* c, HWND w, UINT m, WPARAM wp, LPARAM lp) {
        auto* self = static_cast<LeaveCounter*>(c);
        if (m == WM_MOUSELEAVE) ++self->leaves;
        return callWindowProc(self->previous, w, m, wp, lp);
    }
    void attach(HWND window) { previous = setWindowProc(window, WndProc{&proc, this}); }
};

// The window system tells a window that the pointer came in before it reports moves over it;
// the offscreen platform does not, so the test says it.
void pointerEntersWindow(QWidget* top, QPoint local) {
    const QPointF at(local);
    QEnterEvent enter(at, at, QPointF(top->mapToGlobal(local)));
    QCoreApplication::sendEvent(top->windowHandle(), &enter);
}

class LeaveTrackingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_top.setGeometry(100, 100, 200, 100);
        m_control = new Control(&m_top);
        m_control->setGeometry(20, 20, 100, 50);
        m_top.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_top));
        m_counter.attach(m_control->handle());
        pointerEntersWindow(&m_top, QPoint(180, 90));
    }
    void TearDown() override {
        // Nothing may stay pending for the next test.
        notifyPointerLeft(m_control->handle());
    }

    QWidget m_top;
    Control* m_control = nullptr;
    LeaveCounter m_counter;
};

TEST_F(LeaveTrackingTest, LeavingTheControlSendsOneNoticePerRequest) {
    QTest::mouseMove(&m_top, QPoint(50, 40));
    ASSERT_TRUE(m_control->underMouse());
    ASSERT_TRUE(trackMouseLeave(m_control->handle()));
    ASSERT_TRUE(trackMouseLeave(m_control->handle()));  // a repeated request is still one
    QApplication::processEvents();
    EXPECT_TRUE(leaveRequestPending(m_control->handle()));
    EXPECT_EQ(m_counter.leaves, 0) << "the pointer is still over the control";

    QTest::mouseMove(&m_top, QPoint(180, 90));
    QApplication::processEvents();
    EXPECT_EQ(m_counter.leaves, 1);
    EXPECT_FALSE(leaveRequestPending(m_control->handle()));

    // Without a new request, entering and leaving again sends nothing.
    QTest::mouseMove(&m_top, QPoint(50, 40));
    QTest::mouseMove(&m_top, QPoint(180, 90));
    QApplication::processEvents();
    EXPECT_EQ(m_counter.leaves, 1);
}

TEST_F(LeaveTrackingTest, RequestWhileThePointerIsElsewhereIsAnsweredAtOnce) {
    QTest::mouseMove(&m_top, QPoint(180, 90));
    ASSERT_FALSE(m_control->underMouse());
    ASSERT_TRUE(trackMouseLeave(m_control->handle()));
    EXPECT_EQ(m_counter.leaves, 0) << "posted, not sent from inside the request";
    QApplication::processEvents();
    EXPECT_EQ(m_counter.leaves, 1);
    QApplication::processEvents();
    EXPECT_EQ(m_counter.leaves, 1);
}

TEST_F(LeaveTrackingTest, LeavingTheWindowRegionCountsAsLeaving) {
    // Only the right half of the control is its own.
    m_control->setWindowRegion(QRegion(50, 0, 50, 50), false);
    QTest::mouseMove(&m_top, QPoint(20 + 80, 40));
    ASSERT_TRUE(m_control->underMouse());
    ASSERT_TRUE(trackMouseLeave(m_control->handle()));
    QTest::mouseMove(&m_top, QPoint(20 + 10, 40));  // inside the bounds, outside the region
    QApplication::processEvents();
    EXPECT_EQ(m_counter.leaves, 1);
}

TEST(LeaveTracking, NotAWindowAndNoRequest) {
    EXPECT_FALSE(trackMouseLeave(0));
    EXPECT_FALSE(leaveRequestPending(0));
    Control control;
    LeaveCounter counter;
    counter.attach(control.handle());
    notifyPointerLeft(control.handle());  // nothing was asked for
    EXPECT_EQ(counter.leaves, 0);
}

TEST(LeaveTracking, NoticeForADestroyedWindowIsDropped) {
    HWND handle = 0;
    {
        Control control;
        handle = control.handle();
        ASSERT_TRUE(trackMouseLeave(handle));
    }
    EXPECT_FALSE(leaveRequestPending(handle));  // forgotten with the window, not later
    QApplication::processEvents();  // the posted notice finds no window and does nothing
    EXPECT_FALSE(leaveRequestPending(handle));
}

}  // namespace
}  // namespace forms
