// Stopping an interception: the hook stays until a message has passed through it with no
// other message in progress, then puts the previous procedure back and frees its record.
#include <gtest/gtest.h>

#include <memory>

#include "subclass/record_store.h"
#include "subclass/subclass_service.h"
#include "subclass_test_support.h"

namespace subclass_test {
namespace {

using subclass::kAllMessages;
using subclass::kDeliverAfter;
using subclass::kDeliverBefore;
using subclass::SubclassService;

// Message numbers for an outer message and for an inner one sent while the outer is being handled.
constexpr UINT kOuter = 0x400;
constexpr UINT kInner = 0x401;

class ReleaseTest : public ::testing::Test {
  protected:
    // Records the window's procedure before any interception; hooked() compares against it to tell
    // whether a hook is still in the chain.
    void SetUp() override { m_original = forms::getWindowProc(m_window.handle()); }
    void TearDown() override {
        // Any message box raised during a test fails it. The streamed front() runs only when the
        // expectation fails, so an empty list is never dereferenced.
        EXPECT_TRUE(m_reports.boxes.empty())
            << m_reports.boxes.front().caption << ": " << m_reports.boxes.front().text;
    }
    LRESULT send(UINT message) { return forms::sendMessage(m_window.handle(), message, 0, 0); }
    bool hooked() const { return forms::getWindowProc(m_window.handle()) != m_original; }
    // Subclasses the window and asks for every message both before and after the previous
    // procedure. The ASSERT returns only from this helper, not from the test.
    void intercept(SubclassService& by) {
        ASSERT_TRUE(by.subclass(m_window.handle()));
        by.hookMessage(m_window.handle(), kAllMessages, kDeliverBefore | kDeliverAfter);
    }

    ReportRecorder m_reports;
    Journal m_journal;
    TestWindow m_window{m_journal, "win"};
    forms::WndProc m_original;
    TestOwner m_owner{m_journal, "A"};
    // Declared last so it is destroyed first, while the owner and the window it refers to are
    // still alive.
    SubclassService m_service{&m_owner};
};

TEST_F(ReleaseTest, PreviousProcedureIsBackAfterTheNextMessage) {
    // Counts the records held before interception, since other records may already be installed.
    const std::size_t held = subclass::testing::installedRecordCount();
    intercept(m_service);
    ASSERT_TRUE(hooked());
    EXPECT_EQ(subclass::testing::installedRecordCount(), held + 1);

    m_service.unsubclass(m_window.handle());
    // unsubclass only marks the hook; it stays in the window's chain until a message passes
    // through it.
    EXPECT_TRUE(hooked());

    m_window.reply = 8;
    // The message reaches the window with no callbacks, its reply comes back, and only afterwards
    // is the hook removed and its record freed.
    EXPECT_EQ(send(0x200), 8);
    EXPECT_FALSE(hooked());
    EXPECT_EQ(forms::getWindowProc(m_window.handle()), m_original);
    EXPECT_EQ(subclass::testing::installedRecordCount(), held) << "the record is freed";
    send(0x201);
    EXPECT_EQ(m_journal, (Journal{"win:200", "win:201"}));
}

TEST_F(ReleaseTest, UnsubclassedWindowIsForgottenAndCanBeInterceptedAgain) {
    intercept(m_service);
    m_service.unsubclass(m_window.handle());
    // Asking for the user value of a window the service has forgotten logs an error instead of
    // answering.
    m_service.userValue(m_window.handle());
    EXPECT_EQ(m_reports.logLines,
              (std::vector<std::string>{"CandyButton.zMap_hWnd: Window handle isn't subclassed"}));
    m_reports.clear();

    send(0x200);
    // Subclassing again succeeds because the earlier send already took the old hook out of the
    // chain.
    intercept(m_service);
    send(0x201);

    EXPECT_EQ(m_journal, (Journal{"win:200", "A.before:201", "win:201", "A.after:201"}));
    m_service.unsubclassAll();
}

TEST_F(ReleaseTest, UnsubclassInTheAfterCallbackTakesEffectAfterTheNextMessage) {
    intercept(m_service);
    m_owner.react = [&](const Delivery& d, bool&, LRESULT&, std::intptr_t&) {
        // Unsubclassing in the after callback lets the current message finish normally, and the
        // hook stays until the next message.
        if (!d.before) m_service.unsubclass(m_window.handle());
    };

    send(0x200);
    EXPECT_TRUE(hooked());
    send(0x201);
    EXPECT_FALSE(hooked());
    // 0x201 goes straight to the window, with no callbacks once unsubclassed.
    EXPECT_EQ(m_journal, (Journal{"A.before:200", "win:200", "A.after:200", "win:201"}));
}

TEST_F(ReleaseTest, HandledMessageDoesNotReleaseTheHook) {
    intercept(m_service);
    m_owner.react = [&](const Delivery&, bool& handled, LRESULT& result, std::intptr_t&) {
        // Unsubclassing and marking the message handled in the before callback keeps it from
        // reaching the previous procedure. Since it never passes through, the hook stays for one
        // more message.
        m_service.unsubclass(m_window.handle());
        handled = true;
        result = 3;
    };

    EXPECT_EQ(send(0x200), 3);
    EXPECT_TRUE(hooked());
    send(0x201);
    EXPECT_FALSE(hooked());
    EXPECT_EQ(m_journal, (Journal{"A.before:200", "win:201"}));
}

TEST_F(ReleaseTest, ReleaseWaitsForTheOutermostCallOfThePreviousProcedure) {
    intercept(m_service);
    bool hookedAfterInner = false;
    // The window's reply to the outer message first sends the inner one back through the hook, so
    // two calls are nested inside it.
    m_window.answer = [&](UINT message, WPARAM, LPARAM) -> LRESULT {
        if (message != kOuter) return 1;
        send(kInner);
        hookedAfterInner = hooked();
        return 66;
    };
    m_owner.react = [&](const Delivery& d, bool&, LRESULT&, std::intptr_t&) {
        // Unsubclasses after the inner message. The outer call is still inside the hook, so
        // removal has to wait until that outer call returns.
        if (!d.before && d.message == kInner) m_service.unsubclass(m_window.handle());
    };

    EXPECT_EQ(send(kOuter), 66);

    EXPECT_TRUE(hookedAfterInner);
    EXPECT_FALSE(hooked());
    // There is no after callback for 0x400: once unsubclassed, callbacks stop even for the message
    // already in progress.
    EXPECT_EQ(m_journal,
              (Journal{"A.before:400", "win:400", "A.before:401", "win:401", "A.after:401"}));
}

TEST_F(ReleaseTest, MessageSentFromTheCallbackAfterUnsubclassDoesNotReleaseUnderIt) {
    intercept(m_service);
    m_owner.react = [&](const Delivery& d, bool&, LRESULT&, std::intptr_t&) {
        // Unsubclasses while the outer message is still in the hook. The inner message reaches the
        // window without callbacks but must not remove the hook out from under the outer call,
        // which removes it on return.
        if (d.before && d.message == kOuter) {
            m_service.unsubclass(m_window.handle());
            send(kInner);  // passes through the hook while the outer message is in it
        }
    };
    m_window.reply = 4;

    EXPECT_EQ(send(kOuter), 4);

    EXPECT_FALSE(hooked());
    EXPECT_EQ(m_journal, (Journal{"A.before:400", "win:401", "win:400"}));
}

TEST_F(ReleaseTest, ResubclassBeforeTheOldHookLeftKeepsTheNewInterception) {
    intercept(m_service);
    m_service.unsubclass(m_window.handle());
    intercept(m_service);  // the old hook is still in the chain, below the new one

    send(0x200);
    // Both messages get callbacks from the new interception. The old hook below forwards without
    // callbacks, so no entry appears twice.
    send(0x201);
    EXPECT_EQ(m_journal, (Journal{"A.before:200", "win:200", "A.after:200", "A.before:201",
                                  "win:201", "A.after:201"}));

    m_service.unsubclass(m_window.handle());
    // Two messages are sent so that both hooks have been passed through after being released; the
    // original procedure must be back.
    send(0x202);
    send(0x203);
    EXPECT_EQ(forms::getWindowProc(m_window.handle()), m_original);
}

TEST_F(ReleaseTest, TwoOwnersChainOnOneWindow) {
    TestOwner ownerB(m_journal, "B");
    SubclassService serviceB(&ownerB);
    intercept(m_service);
    intercept(serviceB);

    m_window.reply = 2;
    // B, subclassed last, is the outer hook. Its after callback sees A's result and adds 10, so
    // the window's 2 becomes 12.
    ownerB.react = [](const Delivery& d, bool&, LRESULT& result, std::intptr_t&) {
        if (!d.before) result += 10;
    };
    EXPECT_EQ(send(0x200), 12);
    EXPECT_EQ(m_journal,
              (Journal{"B.before:200", "A.before:200", "win:200", "A.after:200", "B.after:200"}));

    // Removing B, the outer hook, leaves A intercepting alone.
    serviceB.unsubclass(m_window.handle());
    m_journal.clear();
    send(0x201);
    send(0x202);
    EXPECT_EQ(m_journal, (Journal{"A.before:201", "win:201", "A.after:201", "A.before:202",
                                  "win:202", "A.after:202"}));

    m_service.unsubclass(m_window.handle());
    send(0x203);
    EXPECT_EQ(forms::getWindowProc(m_window.handle()), m_original);
}

TEST_F(ReleaseTest, FirstOwnerLeavingDoesNotCutTheSecondOutOfTheChain) {
    TestOwner ownerB(m_journal, "B");
    SubclassService serviceB(&ownerB);
    intercept(m_service);
    intercept(serviceB);

    // Removing A, the inner hook, must keep B's callbacks working for the messages that follow.
    m_service.unsubclass(m_window.handle());
    send(0x200);
    send(0x201);
    EXPECT_EQ(m_journal, (Journal{"B.before:200", "win:200", "B.after:200", "B.before:201",
                                  "win:201", "B.after:201"}));

    serviceB.unsubclass(m_window.handle());
    m_journal.clear();
    send(0x202);
    send(0x203);
    EXPECT_EQ(m_journal, (Journal{"win:202", "win:203"}));
    EXPECT_EQ(forms::getWindowProc(m_window.handle()), m_original);
}

TEST_F(ReleaseTest, UnSubclassAllStopsEveryWindowAndDiscardsTheTable) {
    TestWindow second(m_journal, "two");
    TestWindow third(m_journal, "three");
    const forms::WndProc secondOriginal = forms::getWindowProc(second.handle());
    const forms::WndProc thirdOriginal = forms::getWindowProc(third.handle());
    // Subclasses three windows, each with after-only delivery of every message.
    for (HWND w : {m_window.handle(), second.handle(), third.handle()}) {
        ASSERT_TRUE(m_service.subclass(w));
        m_service.hookMessage(w, kAllMessages, kDeliverAfter);
    }

    // After unsubclassAll, one message per window reaches it with no callbacks, and each window's
    // original procedure is back. No box is raised along the way.
    m_service.unsubclassAll();
    EXPECT_TRUE(m_reports.boxes.empty());
    for (HWND w : {m_window.handle(), second.handle(), third.handle()}) {
        forms::sendMessage(w, 0x200, 0, 0);
    }

    EXPECT_EQ(m_journal, (Journal{"win:200", "two:200", "three:200"}));
    EXPECT_EQ(forms::getWindowProc(m_window.handle()), m_original);
    EXPECT_EQ(forms::getWindowProc(second.handle()), secondOriginal);
    EXPECT_EQ(forms::getWindowProc(third.handle()), thirdOriginal);

    // The window table is discarded, so hooking a message now only logs that subclassing has not
    // been started.
    m_service.hookMessage(second.handle(), 0x200, kDeliverAfter);
    EXPECT_EQ(m_reports.logLines,
              (std::vector<std::string>{"CandyButton.zMap_hWnd: Subclassing hasn't been started"}));
    m_reports.clear();
    m_service.unsubclassAll();  // nothing left: quiet
}

TEST_F(ReleaseTest, WindowStoppedBeforeUnSubclassAllIsNotStoppedAgain) {
    intercept(m_service);
    m_service.unsubclass(m_window.handle());
    m_service.unsubclassAll();  // the hook waits for a message, but the window is forgotten
    EXPECT_TRUE(m_reports.logLines.empty()) << m_reports.logLines.front();
    send(0x200);
    // The waiting hook still leaves on the next message, even though the service no longer lists
    // the window.
    EXPECT_FALSE(hooked());
}

TEST_F(ReleaseTest, DestroyedServiceDeliversNothingMore) {
    auto transient = std::make_unique<SubclassService>(&m_owner);
    intercept(*transient);
    // Destroying the service stops its callbacks: the journal below shows only the window, and the
    // original procedure is restored.
    transient.reset();

    send(0x200);
    send(0x201);

    EXPECT_EQ(m_journal, (Journal{"win:200", "win:201"}));
    EXPECT_EQ(forms::getWindowProc(m_window.handle()), m_original);
}

TEST_F(ReleaseTest, WindowDestroyedWhileInterceptedIsStoppedQuietly) {
    intercept(m_service);
    // unsubclassAll must then cope with a handle that is no longer a window, without raising a
    // box; TearDown checks this.
    m_window.destroy();

    m_service.unsubclassAll();

    EXPECT_FALSE(forms::isWindow(m_window.handle()));
}

TEST_F(ReleaseTest, WindowDestroyedDuringItsLastMessage) {
    intercept(m_service);
    m_service.unsubclass(m_window.handle());
    // The previous procedure destroys the window during the very message that would release the
    // hook, and the reply still comes back.
    m_window.answer = [&](UINT, WPARAM, LPARAM) -> LRESULT {
        m_window.destroy();
        return 5;
    };

    EXPECT_EQ(send(0x200), 5);
    EXPECT_FALSE(forms::isWindow(m_window.handle()));
}

TEST_F(ReleaseTest, WindowDestroyedInTheCallbackOfAnInterceptedMessage) {
    intercept(m_service);
    m_owner.react = [&](const Delivery& d, bool&, LRESULT&, std::intptr_t&) {
        if (d.before) {
            m_service.unsubclass(m_window.handle());
            m_window.destroy();
        }
    };
    m_window.reply = 6;

    // The message already in the hook still reaches the previous procedure.
    EXPECT_EQ(send(0x200), 6);
    // After destruction the send returns 0 and nothing further reaches the journal.
    EXPECT_EQ(send(0x201), 0);
    EXPECT_EQ(m_journal, (Journal{"A.before:200", "win:200"}));
}

// A destroyed window takes its hook record with it, whether it goes between messages, inside
// its previous procedure or inside the callback of a handled message.
struct DestroyCase {
    // Suffix used for the generated test name.
    const char* name;
    // Destroys `window`, intercepted by `owner` through the service, in its own way.
    void (*destroy)(TestWindow& window, TestOwner& owner);
};

class DestroyedWindowTest : public ::testing::TestWithParam<DestroyCase> {};

TEST_P(DestroyedWindowTest, FreesTheRecordOfTheWindow) {
    ReportRecorder reports;
    Journal journal;
    TestWindow window{journal, "win"};
    TestOwner owner{journal, "A"};
    SubclassService service{&owner};
    // Counts the records held before this test's interception, so only the one it adds is tracked.
    const std::size_t before = subclass::installedRecordCount();
    ASSERT_TRUE(service.subclass(window.handle()));
    service.hookMessage(window.handle(), kAllMessages, kDeliverBefore | kDeliverAfter);
    ASSERT_EQ(subclass::installedRecordCount(), before + 1);

    // Whichever way the window goes, its record must be freed without a message box.
    GetParam().destroy(window, owner);

    EXPECT_FALSE(forms::isWindow(window.handle()));
    EXPECT_EQ(subclass::installedRecordCount(), before);
    EXPECT_TRUE(reports.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Moments, DestroyedWindowTest,
    ::testing::Values(DestroyCase{"BetweenMessages",
                                  [](TestWindow& window, TestOwner&) { window.destroy(); }},
                      DestroyCase{"InThePreviousProcedure",
                                  [](TestWindow& window, TestOwner&) {
                                      // The window destroys itself while answering, inside its
                                      // previous procedure.
                                      window.answer = [&window](UINT, WPARAM, LPARAM) -> LRESULT {
                                          window.destroy();
                                          return 0;
                                      };
                                      forms::sendMessage(window.handle(), 0x200, 0, 0);
                                  }},
                      DestroyCase{"InTheCallbackOfAHandledMessage",
                                  [](TestWindow& window, TestOwner& owner) {
                                      owner.react = [&window](const Delivery& d, bool& handled,
                                                              LRESULT&, std::intptr_t&) {
                                          // Acts only in the before callback of the outer 0x200.
                                          // The nested 0x201 passes through this same callback and
                                          // returns early.
                                          if (!d.before || d.message != 0x200) return;
                                          // A nested message first: the outer call is the one that
                                          // frees.
                                          forms::sendMessage(window.handle(), 0x201, 0, 0);
                                          window.destroy();
                                          // Marked handled so the outer message is not passed on
                                          // to the destroyed window.
                                          handled = true;
                                      };
                                      forms::sendMessage(window.handle(), 0x200, 0, 0);
                                  }}),
    [](const ::testing::TestParamInfo<DestroyCase>& param_info) {
        return std::string(param_info.param.name);
    });

// Found by the interception fuzzer: the upper of two hooks destroys the window in its callback
// and then passes the message on to the lower hook, whose record must still be there.
TEST(DestroyedChainedWindowTest, LowerHookOutlivesTheMessageInProgress) {
    ReportRecorder reports;
    Journal journal;
    TestWindow window{journal, "win"};
    TestOwner lower{journal, "A"};
    TestOwner upper{journal, "B"};
    SubclassService lowerService{&lower};
    SubclassService upperService{&upper};
    const std::size_t before = subclass::installedRecordCount();
    // lowerService subclasses first, so the upper hook sits above the lower one in the chain.
    for (SubclassService* service : {&lowerService, &upperService}) {
        ASSERT_TRUE(service->subclass(window.handle()));
        service->hookMessage(window.handle(), kAllMessages, kDeliverBefore | kDeliverAfter);
    }
    upper.react = [&](const Delivery& d, bool&, LRESULT&, std::intptr_t&) {
        // The upper owner destroys the window in its before callback, yet the message still
        // travels down through the lower hook to the window.
        if (d.before) window.destroy();
    };
    window.reply = 4;

    EXPECT_EQ(forms::sendMessage(window.handle(), 0x200, 0, 0), 4);

    // Both after callbacks still run and the reply 4 comes back, so both records stayed alive for
    // the whole message.
    EXPECT_EQ(journal,
              (Journal{"B.before:200", "A.before:200", "win:200", "A.after:200", "B.after:200"}));
    // Once the message has finished, both records are freed.
    EXPECT_EQ(subclass::installedRecordCount(), before);
    EXPECT_TRUE(reports.boxes.empty());
}

}  // namespace
}  // namespace subclass_test
