// Stopping an interception: the hook stays until a message has passed through it with no
// other message in progress, then puts the previous procedure back and frees its record.
#include <gtest/gtest.h>

#include <memory>

#include "subclass/record_store.h"
#include "subclass/subclass_service.h"
#include "subclass_test_support.h"

namespace subclass_test {
namespace {

using subclass::ALL_MESSAGES;
using subclass::DELIVER_AFTER;
using subclass::DELIVER_BEFORE;
using subclass::SubclassService;

constexpr UINT kOuter = 0x400;
constexpr UINT kInner = 0x401;

class ReleaseTest : public ::testing::Test {
  protected:
    void SetUp() override { original = forms::GetWindowProc(window.handle()); }
    void TearDown() override {
        EXPECT_TRUE(reports.boxes.empty())
            << reports.boxes.front().caption << ": " << reports.boxes.front().text;
    }
    LRESULT Send(UINT message) { return forms::SendMessage(window.handle(), message, 0, 0); }
    bool Hooked() const { return forms::GetWindowProc(window.handle()) != original; }
    void Intercept(SubclassService& by) {
        ASSERT_TRUE(by.subclass(window.handle()));
        by.hookMessage(window.handle(), ALL_MESSAGES, DELIVER_BEFORE | DELIVER_AFTER);
    }

    ReportRecorder reports;
    Journal journal;
    TestWindow window{journal, "win"};
    forms::WndProc original;
    TestOwner owner{journal, "A"};
    SubclassService service{&owner};
};

TEST_F(ReleaseTest, PreviousProcedureIsBackAfterTheNextMessage) {
    const std::size_t held = subclass::testing::InstalledRecordCount();
    Intercept(service);
    ASSERT_TRUE(Hooked());
    EXPECT_EQ(subclass::testing::InstalledRecordCount(), held + 1);

    service.unsubclass(window.handle());
    EXPECT_TRUE(Hooked());

    window.reply = 8;
    EXPECT_EQ(Send(0x200), 8);
    EXPECT_FALSE(Hooked());
    EXPECT_EQ(forms::GetWindowProc(window.handle()), original);
    EXPECT_EQ(subclass::testing::InstalledRecordCount(), held) << "the record is freed";
    Send(0x201);
    EXPECT_EQ(journal, (Journal{"win:200", "win:201"}));
}

TEST_F(ReleaseTest, UnsubclassedWindowIsForgottenAndCanBeInterceptedAgain) {
    Intercept(service);
    service.unsubclass(window.handle());
    service.userValue(window.handle());
    EXPECT_EQ(reports.logLines,
              (std::vector<std::string>{"CandyButton.zMap_hWnd: Window handle isn't subclassed"}));
    reports.clear();

    Send(0x200);
    Intercept(service);
    Send(0x201);

    EXPECT_EQ(journal, (Journal{"win:200", "A.before:201", "win:201", "A.after:201"}));
    service.unsubclassAll();
}

TEST_F(ReleaseTest, UnsubclassInTheAfterCallbackTakesEffectAfterTheNextMessage) {
    Intercept(service);
    owner.react = [&](const Delivery& d, bool&, LRESULT&, std::intptr_t&) {
        if (!d.before) service.unsubclass(window.handle());
    };

    Send(0x200);
    EXPECT_TRUE(Hooked());
    Send(0x201);
    EXPECT_FALSE(Hooked());
    EXPECT_EQ(journal, (Journal{"A.before:200", "win:200", "A.after:200", "win:201"}));
}

TEST_F(ReleaseTest, HandledMessageDoesNotReleaseTheHook) {
    Intercept(service);
    owner.react = [&](const Delivery&, bool& handled, LRESULT& result, std::intptr_t&) {
        service.unsubclass(window.handle());
        handled = true;
        result = 3;
    };

    EXPECT_EQ(Send(0x200), 3);
    EXPECT_TRUE(Hooked());
    Send(0x201);
    EXPECT_FALSE(Hooked());
    EXPECT_EQ(journal, (Journal{"A.before:200", "win:201"}));
}

TEST_F(ReleaseTest, ReleaseWaitsForTheOutermostCallOfThePreviousProcedure) {
    Intercept(service);
    bool hookedAfterInner = false;
    window.answer = [&](UINT message, WPARAM, LPARAM) -> LRESULT {
        if (message != kOuter) return 1;
        Send(kInner);
        hookedAfterInner = Hooked();
        return 66;
    };
    owner.react = [&](const Delivery& d, bool&, LRESULT&, std::intptr_t&) {
        if (!d.before && d.message == kInner) service.unsubclass(window.handle());
    };

    EXPECT_EQ(Send(kOuter), 66);

    EXPECT_TRUE(hookedAfterInner);
    EXPECT_FALSE(Hooked());
    EXPECT_EQ(journal,
              (Journal{"A.before:400", "win:400", "A.before:401", "win:401", "A.after:401"}));
}

TEST_F(ReleaseTest, MessageSentFromTheCallbackAfterUnsubclassDoesNotReleaseUnderIt) {
    Intercept(service);
    owner.react = [&](const Delivery& d, bool&, LRESULT&, std::intptr_t&) {
        if (d.before && d.message == kOuter) {
            service.unsubclass(window.handle());
            Send(kInner);  // passes through the hook while the outer message is in it
        }
    };
    window.reply = 4;

    EXPECT_EQ(Send(kOuter), 4);

    EXPECT_FALSE(Hooked());
    EXPECT_EQ(journal, (Journal{"A.before:400", "win:401", "win:400"}));
}

TEST_F(ReleaseTest, ResubclassBeforeTheOldHookLeftKeepsTheNewInterception) {
    Intercept(service);
    service.unsubclass(window.handle());
    Intercept(service);  // the old hook is still in the chain, below the new one

    Send(0x200);
    Send(0x201);
    EXPECT_EQ(journal, (Journal{"A.before:200", "win:200", "A.after:200", "A.before:201", "win:201",
                                "A.after:201"}));

    service.unsubclass(window.handle());
    Send(0x202);
    Send(0x203);
    EXPECT_EQ(forms::GetWindowProc(window.handle()), original);
}

TEST_F(ReleaseTest, TwoOwnersChainOnOneWindow) {
    TestOwner ownerB(journal, "B");
    SubclassService serviceB(&ownerB);
    Intercept(service);
    Intercept(serviceB);

    window.reply = 2;
    ownerB.react = [](const Delivery& d, bool&, LRESULT& result, std::intptr_t&) {
        if (!d.before) result += 10;
    };
    EXPECT_EQ(Send(0x200), 12);
    EXPECT_EQ(journal,
              (Journal{"B.before:200", "A.before:200", "win:200", "A.after:200", "B.after:200"}));

    serviceB.unsubclass(window.handle());
    journal.clear();
    Send(0x201);
    Send(0x202);
    EXPECT_EQ(journal, (Journal{"A.before:201", "win:201", "A.after:201", "A.before:202", "win:202",
                                "A.after:202"}));

    service.unsubclass(window.handle());
    Send(0x203);
    EXPECT_EQ(forms::GetWindowProc(window.handle()), original);
}

TEST_F(ReleaseTest, FirstOwnerLeavingDoesNotCutTheSecondOutOfTheChain) {
    TestOwner ownerB(journal, "B");
    SubclassService serviceB(&ownerB);
    Intercept(service);
    Intercept(serviceB);

    service.unsubclass(window.handle());
    Send(0x200);
    Send(0x201);
    EXPECT_EQ(journal, (Journal{"B.before:200", "win:200", "B.after:200", "B.before:201", "win:201",
                                "B.after:201"}));

    serviceB.unsubclass(window.handle());
    journal.clear();
    Send(0x202);
    Send(0x203);
    EXPECT_EQ(journal, (Journal{"win:202", "win:203"}));
    EXPECT_EQ(forms::GetWindowProc(window.handle()), original);
}

TEST_F(ReleaseTest, UnSubclassAllStopsEveryWindowAndDiscardsTheTable) {
    TestWindow second(journal, "two");
    TestWindow third(journal, "three");
    const forms::WndProc secondOriginal = forms::GetWindowProc(second.handle());
    const forms::WndProc thirdOriginal = forms::GetWindowProc(third.handle());
    for (HWND w : {window.handle(), second.handle(), third.handle()}) {
        ASSERT_TRUE(service.subclass(w));
        service.hookMessage(w, ALL_MESSAGES, DELIVER_AFTER);
    }

    service.unsubclassAll();
    EXPECT_TRUE(reports.boxes.empty());
    for (HWND w : {window.handle(), second.handle(), third.handle()}) {
        forms::SendMessage(w, 0x200, 0, 0);
    }

    EXPECT_EQ(journal, (Journal{"win:200", "two:200", "three:200"}));
    EXPECT_EQ(forms::GetWindowProc(window.handle()), original);
    EXPECT_EQ(forms::GetWindowProc(second.handle()), secondOriginal);
    EXPECT_EQ(forms::GetWindowProc(third.handle()), thirdOriginal);

    service.hookMessage(second.handle(), 0x200, DELIVER_AFTER);
    EXPECT_EQ(reports.logLines,
              (std::vector<std::string>{"CandyButton.zMap_hWnd: Subclassing hasn't been started"}));
    reports.clear();
    service.unsubclassAll();  // nothing left: quiet
}

TEST_F(ReleaseTest, WindowStoppedBeforeUnSubclassAllIsNotStoppedAgain) {
    Intercept(service);
    service.unsubclass(window.handle());
    service.unsubclassAll();  // the hook waits for a message, but the window is forgotten
    EXPECT_TRUE(reports.logLines.empty()) << reports.logLines.front();
    Send(0x200);
    EXPECT_FALSE(Hooked());
}

TEST_F(ReleaseTest, DestroyedServiceDeliversNothingMore) {
    auto transient = std::make_unique<SubclassService>(&owner);
    Intercept(*transient);
    transient.reset();

    Send(0x200);
    Send(0x201);

    EXPECT_EQ(journal, (Journal{"win:200", "win:201"}));
    EXPECT_EQ(forms::GetWindowProc(window.handle()), original);
}

TEST_F(ReleaseTest, WindowDestroyedWhileInterceptedIsStoppedQuietly) {
    Intercept(service);
    window.destroy();

    service.unsubclassAll();

    EXPECT_FALSE(forms::IsWindow(window.handle()));
}

TEST_F(ReleaseTest, WindowDestroyedDuringItsLastMessage) {
    Intercept(service);
    service.unsubclass(window.handle());
    window.answer = [&](UINT, WPARAM, LPARAM) -> LRESULT {
        window.destroy();
        return 5;
    };

    EXPECT_EQ(Send(0x200), 5);
    EXPECT_FALSE(forms::IsWindow(window.handle()));
}

TEST_F(ReleaseTest, WindowDestroyedInTheCallbackOfAnInterceptedMessage) {
    Intercept(service);
    owner.react = [&](const Delivery& d, bool&, LRESULT&, std::intptr_t&) {
        if (d.before) {
            service.unsubclass(window.handle());
            window.destroy();
        }
    };
    window.reply = 6;

    // The message already in the hook still reaches the previous procedure.
    EXPECT_EQ(Send(0x200), 6);
    EXPECT_EQ(Send(0x201), 0);
    EXPECT_EQ(journal, (Journal{"A.before:200", "win:200"}));
}

// A destroyed window takes its hook record with it, whether it goes between messages, inside
// its previous procedure or inside the callback of a handled message.
struct DestroyCase {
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
    const std::size_t before = subclass::InstalledRecordCount();
    ASSERT_TRUE(service.subclass(window.handle()));
    service.hookMessage(window.handle(), ALL_MESSAGES, DELIVER_BEFORE | DELIVER_AFTER);
    ASSERT_EQ(subclass::InstalledRecordCount(), before + 1);

    GetParam().destroy(window, owner);

    EXPECT_FALSE(forms::IsWindow(window.handle()));
    EXPECT_EQ(subclass::InstalledRecordCount(), before);
    EXPECT_TRUE(reports.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Moments, DestroyedWindowTest,
    ::testing::Values(DestroyCase{"BetweenMessages",
                                  [](TestWindow& window, TestOwner&) { window.destroy(); }},
                      DestroyCase{"InThePreviousProcedure",
                                  [](TestWindow& window, TestOwner&) {
                                      window.answer = [&window](UINT, WPARAM, LPARAM) -> LRESULT {
                                          window.destroy();
                                          return 0;
                                      };
                                      forms::SendMessage(window.handle(), 0x200, 0, 0);
                                  }},
                      DestroyCase{"InTheCallbackOfAHandledMessage",
                                  [](TestWindow& window, TestOwner& owner) {
                                      owner.react = [&window](const Delivery& d, bool& handled,
                                                              LRESULT&, std::intptr_t&) {
                                          if (!d.before || d.message != 0x200) return;
                                          // A nested message first: the outer call is the one that
                                          // frees.
                                          forms::SendMessage(window.handle(), 0x201, 0, 0);
                                          window.destroy();
                                          handled = true;
                                      };
                                      forms::SendMessage(window.handle(), 0x200, 0, 0);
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
    const std::size_t before = subclass::InstalledRecordCount();
    for (SubclassService* service : {&lowerService, &upperService}) {
        ASSERT_TRUE(service->subclass(window.handle()));
        service->hookMessage(window.handle(), ALL_MESSAGES, DELIVER_BEFORE | DELIVER_AFTER);
    }
    upper.react = [&](const Delivery& d, bool&, LRESULT&, std::intptr_t&) {
        if (d.before) window.destroy();
    };
    window.reply = 4;

    EXPECT_EQ(forms::SendMessage(window.handle(), 0x200, 0, 0), 4);

    EXPECT_EQ(journal,
              (Journal{"B.before:200", "A.before:200", "win:200", "A.after:200", "B.after:200"}));
    EXPECT_EQ(subclass::InstalledRecordCount(), before);
    EXPECT_TRUE(reports.boxes.empty());
}

}  // namespace
}  // namespace subclass_test
