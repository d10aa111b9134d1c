// Which messages reach the owner's callback, when, with what, and what the window procedure
// then returns.
#include <gtest/gtest.h>

#include "subclass/subclass_service.h"
#include "subclass_test_support.h"

namespace subclass_test {
namespace {

using subclass::kAllMessages;
using subclass::kDeliverAfter;
using subclass::kDeliverBefore;
using subclass::SubclassService;

constexpr UINT kMove = forms::WM_MOUSEMOVE;
constexpr UINT kLeave = forms::WM_MOUSELEAVE;
constexpr UINT kClick = forms::WM_LBUTTONDOWN;

// Each test gets a fresh window subclassed in SetUp with user value 70, which is the value the
// Delivery records below carry. TearDown undoes the interception and then fails the test if any
// message box was shown, printing the first one.
class DeliveryTest : public ::testing::Test {
  protected:
    // The 70 passed here is the user value each callback receives;
    // CallbackChangesTheUserValueForLaterMessages counts up from it.
    void SetUp() override { ASSERT_TRUE(m_service.subclass(m_window.handle(), 70)); }
    void TearDown() override {
        m_service.unsubclassAll();
        // front() is only evaluated when the check fails, that is, when boxes is not empty,
        // because googletest builds the streamed message only on failure.
        EXPECT_TRUE(m_reports.boxes.empty())
            << m_reports.boxes.front().caption << ": " << m_reports.boxes.front().text;
    }
    // The message goes through whatever procedure the service installed, so the return value is
    // what the whole chain answers, not just the window's reply.
    LRESULT send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        return forms::sendMessage(m_window.handle(), message, wParam, lParam);
    }
    // The when bits choose whether the message goes into the before table, the after table or
    // both.
    void hook(std::int32_t message, std::int32_t when) {
        m_service.hookMessage(m_window.handle(), message, when);
    }

    // Members are built in declaration order, so the recorder and the journal exist before the
    // owner, service and window that use them.
    ReportRecorder m_reports;
    Journal m_journal;
    TestOwner m_owner{m_journal, "owner"};
    SubclassService m_service{&m_owner};
    TestWindow m_window{m_journal, "win"};
};

// With nothing hooked, the window sees every message, its reply comes back unchanged and the owner
// is never called. WM_NULL is journaled as win:0 because journal entries print the message number
// in hex.
TEST_F(DeliveryTest, FreshInterceptionPassesEverythingThrough) {
    m_window.reply = 31;
    EXPECT_EQ(send(kMove), 31);
    EXPECT_EQ(send(forms::WM_NULL), 31);
    EXPECT_EQ(m_journal, (Journal{"win:200", "win:0"}));
}

// name becomes the test's suffix, when is the bit set given to hook or unhook, and expected is the
// whole journal for the case.
struct WhenCase {
    const char* name;
    std::int32_t when;
    Journal expected;
};

class DeliveryPointTest : public DeliveryTest, public ::testing::WithParamInterface<WhenCase> {};

// The OtherBitsOnly row expects bits outside kDeliverBefore and kDeliverAfter to select no table,
// so only the window runs.
TEST_P(DeliveryPointTest, CallbackRunsAtTheChosenPoints) {
    hook(kMove, GetParam().when);
    send(kMove);
    EXPECT_EQ(m_journal, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    When, DeliveryPointTest,
    ::testing::Values(WhenCase{"Before", kDeliverBefore, {"owner.before:200", "win:200"}},
                      WhenCase{"After", kDeliverAfter, {"win:200", "owner.after:200"}},
                      WhenCase{"Both",
                               kDeliverBefore | kDeliverAfter,
                               {"owner.before:200", "win:200", "owner.after:200"}},
                      WhenCase{"Neither", 0, {"win:200"}},
                      WhenCase{"OtherBitsOnly", 4 | 8 | 16, {"win:200"}}),
    [](const auto& param) { return std::string(param.param.name); });

// The before delivery sees result 0 because the window has not run yet; the after delivery sees
// the window's 17. wParam and lParam arrive as sent, including the negative x packed into lParam,
// and both carry the user value 70.
TEST_F(DeliveryTest, CallbackReceivesTheMessageAsSentAndTheUserValue) {
    hook(kMove, kDeliverBefore | kDeliverAfter);
    m_window.reply = 17;
    const LPARAM where = forms::makeMouseLParam(-3, 250);

    send(kMove, forms::MK_SHIFT, where);

    const HWND w = m_window.handle();
    EXPECT_EQ(m_owner.deliveries,
              (std::vector<Delivery>{{true, w, kMove, forms::MK_SHIFT, where, 0, 70},
                                     {false, w, kMove, forms::MK_SHIFT, where, 17, 70}}));
}

// Setting handled in the before callback makes its result the final answer. The window's 99 and
// the after callback are skipped, so the journal holds only the before entry.
TEST_F(DeliveryTest, HandledBeforeCallbackSkipsTheWindowAndTheAfterCallback) {
    hook(kClick, kDeliverBefore | kDeliverAfter);
    m_window.reply = 99;
    m_owner.react = [](const Delivery& d, bool& handled, LRESULT& result, std::intptr_t&) {
        if (d.before) {
            handled = true;
            result = 5;
        }
    };

    EXPECT_EQ(send(kClick), 5);
    EXPECT_EQ(m_journal, (Journal{"owner.before:201"}));
}

// A result written without handled is thrown away: the window still runs and its 12 is returned.
TEST_F(DeliveryTest, UnhandledBeforeResultIsReplacedByTheWindowsAnswer) {
    hook(kClick, kDeliverBefore);
    m_window.reply = 12;
    m_owner.react = [](const Delivery&, bool&, LRESULT& result, std::intptr_t&) { result = 5; };

    EXPECT_EQ(send(kClick), 12);
    EXPECT_EQ(m_journal, (Journal{"owner.before:201", "win:201"}));
}

// The after callback gets the window's reply as resultSeen and may overwrite it: 7 * 100 + 9 =
// 709.
TEST_F(DeliveryTest, AfterCallbackSeesAndReplacesTheWindowsAnswer) {
    hook(kLeave, kDeliverAfter);
    m_window.reply = 7;
    m_owner.react = [](const Delivery& d, bool&, LRESULT& result, std::intptr_t&) {
        result = d.resultSeen * 100 + 9;
    };

    EXPECT_EQ(send(kLeave), 709);
    ASSERT_EQ(m_owner.deliveries.size(), 1u);
    EXPECT_EQ(m_owner.deliveries[0].resultSeen, 7);
}

// The handled flag set after the window has no effect. The second send also gives 7 with the same
// journal order, so the flag does not carry over to the next message.
TEST_F(DeliveryTest, HandledFlagOfTheAfterCallbackChangesNothing) {
    hook(kLeave, kDeliverAfter);
    m_window.reply = 7;
    m_owner.react = [](const Delivery&, bool& handled, LRESULT&, std::intptr_t&) {
        handled = true;
    };

    EXPECT_EQ(send(kLeave), 7);
    EXPECT_EQ(send(kLeave), 7);
    EXPECT_EQ(m_journal, (Journal{"win:2A3", "owner.after:2A3", "win:2A3", "owner.after:2A3"}));
}

// kAllMessages in the after table matches every number, including 0, an unnamed 0xBEEF and the
// largest value 0xFFFFFFFF.
TEST_F(DeliveryTest, AllMessagesAfterTableSeesEveryMessageAfterTheWindow) {
    hook(kAllMessages, kDeliverAfter);
    for (UINT m : {forms::WM_NULL, kMove, kLeave, 0xBEEFu, 0xFFFFFFFFu}) send(m);

    EXPECT_EQ(m_journal, (Journal{"win:0", "owner.after:0", "win:200", "owner.after:200", "win:2A3",
                                  "owner.after:2A3", "win:BEEF", "owner.after:BEEF", "win:FFFFFFFF",
                                  "owner.after:FFFFFFFF"}));
}

TEST_F(DeliveryTest, AllMessagesBeforeTableSeesEveryMessageFirst) {
    hook(kAllMessages, kDeliverBefore);
    send(kMove);
    send(0x1234);
    EXPECT_EQ(m_journal, (Journal{"owner.before:200", "win:200", "owner.before:1234", "win:1234"}));
}

// kMove + 0x10000 (journaled as 10200) is not delivered although its low word equals kMove, so the
// whole 32-bit number is compared.
TEST_F(DeliveryTest, OnlyMessagesInTheTableAreDelivered) {
    hook(kMove, kDeliverAfter);
    hook(kLeave, kDeliverAfter);
    for (UINT m : {kMove, kClick, kLeave, forms::WM_NULL, kMove + 0x10000}) send(m);

    EXPECT_EQ(m_journal, (Journal{"win:200", "owner.after:200", "win:201", "win:2A3",
                                  "owner.after:2A3", "win:0", "win:10200"}));
}

// The before and after tables are separate: kMove is only called before and kLeave only after.
TEST_F(DeliveryTest, TablesAreIndependent) {
    hook(kMove, kDeliverBefore);
    hook(kLeave, kDeliverAfter);
    send(kMove);
    send(kLeave);
    EXPECT_EQ(m_journal, (Journal{"owner.before:200", "win:200", "win:2A3", "owner.after:2A3"}));
}

class UnhookTest : public DeliveryTest, public ::testing::WithParamInterface<WhenCase> {};

// The message is hooked before and after; unhooking takes it out of the chosen tables only.
TEST_P(UnhookTest, UnhookedMessageIsNoLongerDeliveredFromThatTable) {
    // kMove sits in both tables and kLeave only in the after table, so each row shows what remains
    // once kMove is taken out of the chosen tables.
    hook(kMove, kDeliverBefore | kDeliverAfter);
    hook(kLeave, kDeliverAfter);
    m_service.unhookMessage(m_window.handle(), kMove, GetParam().when);

    send(kMove);
    send(kLeave);

    EXPECT_EQ(m_journal, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    When, UnhookTest,
    ::testing::Values(
        WhenCase{
            "Before", kDeliverBefore, {"win:200", "owner.after:200", "win:2A3", "owner.after:2A3"}},
        WhenCase{
            "After", kDeliverAfter, {"owner.before:200", "win:200", "win:2A3", "owner.after:2A3"}},
        WhenCase{
            "Both", kDeliverBefore | kDeliverAfter, {"win:200", "win:2A3", "owner.after:2A3"}}),
    [](const auto& param) { return std::string(param.param.name); });

// Unhooking kAllMessages clears the whole after table, not just an entry equal to kAllMessages.
// Even WM_NULL then reaches only the window.
TEST_F(DeliveryTest, UnhookingAllMessagesEmptiesTheTable) {
    hook(kMove, kDeliverAfter);
    hook(kLeave, kDeliverAfter);
    m_service.unhookMessage(m_window.handle(), kAllMessages, kDeliverAfter);

    send(kMove);
    send(kLeave);
    send(forms::WM_NULL);

    EXPECT_EQ(m_journal, (Journal{"win:200", "win:2A3", "win:0"}));
}

// Taking kMove out of a two-entry table leaves a slot that reads as 0. WM_NULL then matches it, so
// the owner is called for message 0 although 0 was never hooked.
TEST_F(DeliveryTest, HoleLeftByAnUnhookMatchesWmNull) {
    hook(kMove, kDeliverAfter);
    hook(kLeave, kDeliverAfter);
    m_service.unhookMessage(m_window.handle(), kMove, kDeliverAfter);

    send(forms::WM_NULL);

    EXPECT_EQ(m_journal, (Journal{"win:0", "owner.after:0"}));
}

// A single message hooked into a table holding kAllMessages takes its place. kMove stops being
// delivered and only kLeave is.
TEST_F(DeliveryTest, SingleMessageAddedToAnAllMessagesTableReplacesIt) {
    hook(kAllMessages, kDeliverAfter);
    hook(kLeave, kDeliverAfter);

    send(kMove);
    send(kLeave);

    EXPECT_EQ(m_journal, (Journal{"win:200", "win:2A3", "owner.after:2A3"}));
}

// The callback changes the user value through its reference and the service keeps the change. The
// first delivery sees 70 and leaves 71; the second sees 71 and leaves 72, which is what userValue
// then returns.
TEST_F(DeliveryTest, CallbackChangesTheUserValueForLaterMessages) {
    hook(kMove, kDeliverAfter);
    m_owner.react = [](const Delivery&, bool&, LRESULT&, std::intptr_t& userValue) { ++userValue; };

    send(kMove);
    send(kMove);

    ASSERT_EQ(m_owner.deliveries.size(), 2u);
    EXPECT_EQ(m_owner.deliveries[1].userValue, 71);
    EXPECT_EQ(m_service.userValue(m_window.handle()), 72);
}

// setUserValue replaces the 70 from SetUp, and the next delivery carries -4.
TEST_F(DeliveryTest, UserValueSetterReachesTheCallback) {
    hook(kMove, kDeliverAfter);
    m_service.setUserValue(m_window.handle(), -4);
    send(kMove);
    ASSERT_EQ(m_owner.deliveries.size(), 1u);
    EXPECT_EQ(m_owner.deliveries[0].userValue, -4);
    EXPECT_EQ(m_service.userValue(m_window.handle()), -4);
}

// callPreviousProcedure goes straight to the window's own procedure, even with every message
// hooked both ways. It returns 3 + 2 * 10 + 1 * 100 = 123, and only the window's entry is
// journaled.
TEST_F(DeliveryTest, CallPrevWndProcCallsTheWindowWithoutTheCallback) {
    hook(kAllMessages, kDeliverBefore | kDeliverAfter);
    m_window.answer = [](UINT message, WPARAM wParam, LPARAM lParam) {
        return static_cast<LRESULT>(message + wParam * 10 + static_cast<WPARAM>(lParam) * 100);
    };

    EXPECT_EQ(m_service.callPreviousProcedure(m_window.handle(), 3, 2, 1), 123);
    EXPECT_EQ(m_journal, (Journal{"win:3"}));
}

TEST_F(DeliveryTest, MessageReachesTheWindowWhenItIsNotForTheCallback) {
    // Message numbers near the table entries, including the hole value and negatives.
    for (int m = 1; m <= 32; ++m) hook(m * 2, kDeliverAfter);
    // With the 32 even numbers from 2 to 64 hooked, their odd neighbours 1, 3, 63 (3F) and 65 (41)
    // go only to the window. So do 0, since this table has no hole, and 0xFFFFFFFE, which is -2 as
    // a signed number.
    for (UINT m : {1u, 3u, 63u, 65u, 0u, 0xFFFFFFFEu}) send(m);
    // 64 (40) is the last of the 32 entries and is still found, so the lookup reaches the end of a
    // full table.
    send(64);
    EXPECT_EQ(m_journal, (Journal{"win:1", "win:3", "win:3F", "win:41", "win:0", "win:FFFFFFFE",
                                  "win:40", "owner.after:40"}));
}

}  // namespace
}  // namespace subclass_test
