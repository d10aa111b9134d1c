// The development-environment guard: with a mode query present, a running environment lets
// messages through to the owner, a paused one lets nothing reach the owner, and a stopped one
// takes the hook away at once.
#include <gtest/gtest.h>

#include "subclass/dev_environment.h"
#include "subclass/subclass_service.h"
#include "subclass_test_support.h"

namespace subclass_test {
namespace {

using subclass::ALL_MESSAGES;
using subclass::DELIVER_AFTER;
using subclass::DELIVER_BEFORE;
using subclass::SubclassService;

std::int32_t g_mode = 1;
std::int32_t CurrentMode() { return g_mode; }

class DevGuardTest : public ::testing::Test {
  protected:
    void SetUp() override {
        g_mode = 1;
        m_previousQuery = subclass::SetDevEnvironmentModeQuery(&CurrentMode);
        m_original = forms::GetWindowProc(m_window.handle());
        m_window.reply = 21;
    }
    void TearDown() override {
        m_service.unsubclassAll();
        subclass::SetDevEnvironmentModeQuery(m_previousQuery);
        EXPECT_TRUE(m_reports.boxes.empty());
    }
    void Intercept(HWND w, bool guard) {
        ASSERT_TRUE(m_service.subclass(w, 0, 1, nullptr, guard));
        m_service.hookMessage(w, ALL_MESSAGES, DELIVER_BEFORE | DELIVER_AFTER);
    }
    LRESULT Send(UINT message) { return forms::SendMessage(m_window.handle(), message, 0, 0); }

    subclass::ModeQuery m_previousQuery = nullptr;
    ReportRecorder m_reports;
    Journal m_journal;
    TestWindow m_window{m_journal, "win"};
    forms::WndProc m_original;
    TestOwner m_owner{m_journal, "owner"};
    SubclassService m_service{&m_owner};
};

TEST_F(DevGuardTest, RunningEnvironmentDelivers) {
    Intercept(m_window.handle(), true);
    EXPECT_EQ(Send(0x200), 21);
    EXPECT_EQ(m_journal, (Journal{"owner.before:200", "win:200", "owner.after:200"}));
}

class PausedModeTest : public DevGuardTest, public ::testing::WithParamInterface<std::int32_t> {};

TEST_P(PausedModeTest, PausedEnvironmentPassesMessagesWithoutDelivery) {
    Intercept(m_window.handle(), true);
    m_owner.react = [](const Delivery&, bool& handled, LRESULT& result, std::intptr_t&) {
        handled = true;
        result = 1;
    };
    g_mode = GetParam();

    EXPECT_EQ(Send(0x200), 21);
    EXPECT_EQ(m_journal, (Journal{"win:200"}));
    EXPECT_NE(forms::GetWindowProc(m_window.handle()), m_original);

    g_mode = 1;
    EXPECT_EQ(Send(0x201), 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, PausedModeTest, ::testing::Values(2, -1, 0x7FFFFFFF));

TEST_F(DevGuardTest, StoppedEnvironmentRemovesTheHookAtOnce) {
    Intercept(m_window.handle(), true);
    g_mode = 0;

    Send(0x200);
    EXPECT_EQ(forms::GetWindowProc(m_window.handle()), m_original);
    g_mode = 1;
    EXPECT_EQ(Send(0x201), 21);
    EXPECT_EQ(m_journal, (Journal{"win:201"}));

    // The window's key is left with a released record: the service passes it by quietly.
    m_service.hookMessage(m_window.handle(), 0x200, DELIVER_AFTER);
    EXPECT_EQ(m_service.userValue(m_window.handle()), 0);
    m_service.unsubclass(m_window.handle());
}

TEST_F(DevGuardTest, StopSeenInsideANestedMessageWaitsForTheOuterOne) {
    Intercept(m_window.handle(), true);
    m_window.answer = [&](UINT message, WPARAM, LPARAM) -> LRESULT {
        if (message == 0x400) {
            g_mode = 0;
            Send(0x401);
        }
        return 21;
    };

    EXPECT_EQ(Send(0x400), 21);

    EXPECT_EQ(forms::GetWindowProc(m_window.handle()), m_original);
    EXPECT_EQ(m_journal, (Journal{"owner.before:400", "win:400"}));
}

TEST_F(DevGuardTest, WithoutTheGuardTheModeIsNotAsked) {
    Intercept(m_window.handle(), false);
    g_mode = 2;
    Send(0x200);
    EXPECT_EQ(m_journal, (Journal{"owner.before:200", "win:200", "owner.after:200"}));
}

TEST_F(DevGuardTest, UnguardedWindowKeepsTheQueryFoundForThePreviousOne) {
    TestWindow second(m_journal, "two");
    Intercept(m_window.handle(), true);
    Intercept(second.handle(), false);
    g_mode = 2;

    forms::SendMessage(second.handle(), 0x200, 0, 0);

    EXPECT_EQ(m_journal, (Journal{"two:200"}));
}

TEST(DevGuardDefaultTest, OutsideADevelopmentEnvironmentThereIsNoQuery) {
    EXPECT_EQ(subclass::FindDevEnvironmentModeQuery(), nullptr);
}

}  // namespace
}  // namespace subclass_test
