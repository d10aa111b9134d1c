// The development-environment guard: with a mode query present, a running environment lets
// messages through to the owner, a paused one lets nothing reach the owner, and a stopped one
// takes the hook away at once.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "subclass/dev_environment.h"
#include "subclass/subclass_service.h"
#include "subclass_test_support.h"

namespace subclass_test {
namespace {

using subclass::kAllMessages;
using subclass::kDeliverAfter;
using subclass::kDeliverBefore;
using subclass::SubclassService;

// The installed mode query returns this value. The tests treat 1 as running, 0 as stopped and
// anything else as paused. It is global, so SetUp resets it to 1.
std::int32_t runMode = 1;
std::int32_t currentMode() { return runMode; }

class DevGuardTest : public ::testing::Test {
  protected:
    // The previous query is kept so TearDown can put it back. m_original is read before any
    // subclassing so tests can tell whether the hook is still installed.
    void SetUp() override {
        runMode = 1;
        m_previousQuery = subclass::setDevEnvironmentModeQuery(&currentMode);
        m_original = forms::getWindowProc(m_window.handle());
        m_window.reply = 21;
    }
    void TearDown() override {
        m_service.unsubclassAll();
        subclass::setDevEnvironmentModeQuery(m_previousQuery);
        EXPECT_TRUE(m_reports.boxes.empty());
    }
    // Subclasses with user value 0, ordinal 1 and no explicit owner, with guard chosen per test.
    // Then every message is hooked both before and after the window.
    void intercept(HWND w, bool guard) {
        ASSERT_TRUE(m_service.subclass(w, 0, 1, nullptr, guard));
        m_service.hookMessage(w, kAllMessages, kDeliverBefore | kDeliverAfter);
    }
    LRESULT send(UINT message) { return forms::sendMessage(m_window.handle(), message, 0, 0); }

    subclass::ModeQuery m_previousQuery = nullptr;
    ReportRecorder m_reports;
    Journal m_journal;
    TestWindow m_window{m_journal, "win"};
    forms::WndProc m_original;
    TestOwner m_owner{m_journal, "owner"};
    SubclassService m_service{&m_owner};
};

TEST_F(DevGuardTest, RunningEnvironmentDelivers) {
    intercept(m_window.handle(), true);
    EXPECT_EQ(send(0x200), 21);
    EXPECT_EQ(m_journal, (Journal{"owner.before:200", "win:200", "owner.after:200"}));
}

class PausedModeTest : public DevGuardTest, public ::testing::WithParamInterface<std::int32_t> {};

// While paused, the owner is not called, even though it would mark the message handled and return
// 1. The window's 21 comes back and the hook stays installed. Once running again, the before
// callback handles 0x201 and its 1 is returned.
TEST_P(PausedModeTest, PausedEnvironmentPassesMessagesWithoutDelivery) {
    intercept(m_window.handle(), true);
    m_owner.react = [](const Delivery&, bool& handled, LRESULT& result, std::intptr_t&) {
        handled = true;
        result = 1;
    };
    runMode = GetParam();

    EXPECT_EQ(send(0x200), 21);
    EXPECT_EQ(m_journal, (Journal{"win:200"}));
    EXPECT_NE(forms::getWindowProc(m_window.handle()), m_original);

    runMode = 1;
    EXPECT_EQ(send(0x201), 1);
}

// Every mode but stopped (0) and running (1) pauses: the next one up, a negative one, the largest.
INSTANTIATE_TEST_SUITE_P(Modes, PausedModeTest, ::testing::Values(2, -1, 0x7FFFFFFF),
                         [](const ::testing::TestParamInfo<std::int32_t>& row) -> std::string {
                             // Row names are fixed strings because googletest names may not
                             // contain a minus sign.
                             if (row.param < 0) return "Negative";
                             return row.param == 2 ? "Two" : "Largest";
                         });

TEST_F(DevGuardTest, StoppedEnvironmentRemovesTheHookAtOnce) {
    intercept(m_window.handle(), true);
    // The stop is only noticed when the next message arrives, not when runMode changes.
    runMode = 0;

    // This message restores the original procedure. The journal holding only win:201 shows that it
    // reached neither the owner nor the window.
    send(0x200);
    EXPECT_EQ(forms::getWindowProc(m_window.handle()), m_original);
    runMode = 1;
    EXPECT_EQ(send(0x201), 21);
    EXPECT_EQ(m_journal, (Journal{"win:201"}));

    // The window's key is left with a released record: the service passes it by quietly.
    m_service.hookMessage(m_window.handle(), 0x200, kDeliverAfter);
    // The window's key is still known, so these calls report nothing and the user value reads 0.
    // TearDown checks that no box was shown.
    EXPECT_EQ(m_service.userValue(m_window.handle()), 0);
    m_service.unsubclass(m_window.handle());
}

// The stop is set inside the window's handling of 0x400, and 0x401 is sent from there. The nested
// 0x401 reaches neither owner nor window, and the outer after callback is skipped. The procedure
// is only restored once the outer message has returned 21.
TEST_F(DevGuardTest, StopSeenInsideANestedMessageWaitsForTheOuterOne) {
    intercept(m_window.handle(), true);
    m_window.answer = [&](UINT message, WPARAM, LPARAM) -> LRESULT {
        if (message == 0x400) {
            runMode = 0;
            send(0x401);
        }
        return 21;
    };

    EXPECT_EQ(send(0x400), 21);

    EXPECT_EQ(forms::getWindowProc(m_window.handle()), m_original);
    EXPECT_EQ(m_journal, (Journal{"owner.before:400", "win:400"}));
}

// Without the guard, mode 2 is ignored and delivery stays complete.
TEST_F(DevGuardTest, WithoutTheGuardTheModeIsNotAsked) {
    intercept(m_window.handle(), false);
    runMode = 2;
    send(0x200);
    EXPECT_EQ(m_journal, (Journal{"owner.before:200", "win:200", "owner.after:200"}));
}

// The second window is unguarded, yet mode 2 still stops its owner call. The query found when the
// guarded window was set up stays in effect for the next window.
TEST_F(DevGuardTest, UnguardedWindowKeepsTheQueryFoundForThePreviousOne) {
    TestWindow second(m_journal, "two");
    intercept(m_window.handle(), true);
    intercept(second.handle(), false);
    runMode = 2;

    forms::sendMessage(second.handle(), 0x200, 0, 0);

    EXPECT_EQ(m_journal, (Journal{"two:200"}));
}

// The test process installs no query by default, so the tests above set currentMode themselves.
TEST(DevGuardDefaultTest, OutsideADevelopmentEnvironmentThereIsNoQuery) {
    EXPECT_EQ(subclass::findDevEnvironmentModeQuery(), nullptr);
}

}  // namespace
}  // namespace subclass_test
