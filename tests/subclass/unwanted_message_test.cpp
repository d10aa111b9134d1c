// A message wanted at neither delivery point passes through the hook on its shortest way. What
// the previous procedure does meanwhile (stopping the interception, destroying the window,
// asking for the message itself, sending more) must still take effect exactly as for a
// message the owner does see.
#include <gtest/gtest.h>

#include "subclass/record_store.h"
#include "subclass/subclass_service.h"
#include "subclass_test_support.h"

namespace subclass_test {
namespace {

using subclass::kDeliverAfter;
using subclass::kDeliverBefore;
using subclass::SubclassService;

// In neither table: the tables hold other messages, one of them in the same quick-rejection
// bit (0x240 and 0x200 are 64 apart).
constexpr UINT kUnwanted = 0x200;
// Wanted at before delivery only, so its journal shows the owner ahead of the window.
constexpr UINT kSameBit = 0x240;
// Wanted at after delivery only, so the window answers first and the owner sees the result.
constexpr UINT kOther = 0x2A3;

// Each test starts with one window subclassed under user value 9, and sends its messages with
// wParam 3 and lParam 4.
class UnwantedMessageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // This is the procedure in place before subclassing; hooked() compares against it to tell
        // whether the hook still sits on the window.
        m_original = forms::getWindowProc(m_window.handle());
        // Tests compare against this count to prove that the window's record was released.
        m_held = subclass::testing::installedRecordCount();
        ASSERT_TRUE(m_service.subclass(m_window.handle(), 9));
        m_service.hookMessage(m_window.handle(), kSameBit, kDeliverBefore);
        m_service.hookMessage(m_window.handle(), kOther, kDeliverAfter);
    }
    // Whatever a test left subclassed is released here, and neither the test nor this release may
    // have made the service show an error box.
    void TearDown() override {
        m_service.unsubclassAll();
        EXPECT_TRUE(m_reports.boxes.empty())
            << m_reports.boxes.front().caption << ": " << m_reports.boxes.front().text;
    }
    LRESULT send(UINT message) { return forms::sendMessage(m_window.handle(), message, 3, 4); }
    bool hooked() const { return forms::getWindowProc(m_window.handle()) != m_original; }

    // Declared first so the recording services are in place before the service exists and stay
    // until after it is destroyed; the journal precedes the window and owner, which hold
    // references to it.
    ReportRecorder m_reports;
    Journal m_journal;
    TestWindow m_window{m_journal, "win"};
    forms::WndProc m_original;
    std::size_t m_held = 0;
    TestOwner m_owner{m_journal, "A"};
    SubclassService m_service{&m_owner};
};

// With no reaction set, each result is the window's 12; only the tabled messages produce owner
// entries, in their table's order.
TEST_F(UnwantedMessageTest, ReachesOnlyTheWindowAndKeepsTheHook) {
    m_window.reply = 12;
    EXPECT_EQ(send(kUnwanted), 12);
    EXPECT_EQ(send(kSameBit), 12);
    EXPECT_EQ(send(kOther), 12);
    EXPECT_TRUE(hooked());
    EXPECT_EQ(m_journal, (Journal{"win:200", "A.before:240", "win:240", "win:2A3", "A.after:2A3"}));
}

// The stop is asked while the hook is still on the stack, yet the 5 passes through and the
// original procedure and record count are back once the send returns.
TEST_F(UnwantedMessageTest, StopAskedInThePreviousProcedureReleasesOnTheWayOut) {
    m_window.answer = [&](UINT, WPARAM, LPARAM) -> LRESULT {
        m_service.unsubclass(m_window.handle());
        return 5;
    };

    EXPECT_EQ(send(kUnwanted), 5);

    EXPECT_FALSE(hooked());
    EXPECT_EQ(forms::getWindowProc(m_window.handle()), m_original);
    EXPECT_EQ(subclass::testing::installedRecordCount(), m_held);
}

// 0x201 asks for the stop inside the outer 0x200; the hook stays until the outer send returns, and
// the outer answer 7 is the result.
TEST_F(UnwantedMessageTest, StopAskedInANestedMessageWaitsForTheOutermostOne) {
    bool hookedAfterInner = false;
    m_window.answer = [&](UINT message, WPARAM, LPARAM) -> LRESULT {
        if (message == kUnwanted) {
            send(kUnwanted + 1);
            hookedAfterInner = hooked();
            return 7;
        }
        m_service.unsubclass(m_window.handle());
        return 1;
    };

    EXPECT_EQ(send(kUnwanted), 7);

    EXPECT_TRUE(hookedAfterInner);
    EXPECT_FALSE(hooked());
    EXPECT_EQ(m_journal, (Journal{"win:200", "win:201"}));
}

// The window is unregistered inside its own procedure; its record is freed and 6 still comes back.
TEST_F(UnwantedMessageTest, WindowDestroyedInThePreviousProcedureTakesTheRecord) {
    m_window.answer = [&](UINT, WPARAM, LPARAM) -> LRESULT {
        m_window.destroy();
        return 6;
    };

    EXPECT_EQ(send(kUnwanted), 6);

    EXPECT_FALSE(forms::isWindow(m_window.handle()));
    EXPECT_EQ(subclass::testing::installedRecordCount(), m_held);
}

// The after callback sees the window's 20 as resultSeen, with user value 9, and its added 1 gives
// 21.
TEST_F(UnwantedMessageTest, HookedByThePreviousProcedureItReachesTheAfterCallback) {
    m_window.answer = [&](UINT, WPARAM, LPARAM) -> LRESULT {
        m_service.hookMessage(m_window.handle(), kUnwanted, kDeliverAfter);
        return 20;
    };
    m_owner.react = [](const Delivery&, bool&, LRESULT& result, std::intptr_t&) { result += 1; };

    EXPECT_EQ(send(kUnwanted), 21);

    ASSERT_EQ(m_owner.deliveries.size(), 1u);
    EXPECT_EQ(m_owner.deliveries[0], (Delivery{false, m_window.handle(), kUnwanted, 3, 4, 20, 9}));
    EXPECT_EQ(m_journal, (Journal{"win:200", "A.after:200"}));
}

// A before hook set while the message is already past that point applies from the next send on.
TEST_F(UnwantedMessageTest, HookedForBeforeDeliveryOnlyTheNextOneIsSeenFirst) {
    m_window.answer = [&](UINT, WPARAM, LPARAM) -> LRESULT {
        m_service.hookMessage(m_window.handle(), kUnwanted, kDeliverBefore);
        return 2;
    };

    EXPECT_EQ(send(kUnwanted), 2);
    EXPECT_EQ(send(kUnwanted), 2);

    EXPECT_EQ(m_journal, (Journal{"win:200", "A.before:200", "win:200"}));
}

}  // namespace
}  // namespace subclass_test
