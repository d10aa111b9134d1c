// Misuse of the interception service: each is reported once, in the event log and in a warning
// message box naming the class and the routine, and changes nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "subclass/record_store.h"
#include "subclass/subclass_service.h"
#include "subclass_test_support.h"

namespace subclass_test {
namespace {

using subclass::kAllMessages;
using subclass::kDeliverAfter;
using subclass::kDeliverBefore;
using subclass::SubclassService;

// Only window is ever subclassed by an arrangement. other is a real window the service does not
// know, used for the handle-not-subclassed reports.
struct Scene {
    Journal journal;
    TestOwner self{journal, "self"};
    SubclassService service{&self};
    TestWindow window{journal, "win"};
    TestWindow other{journal, "other"};
};

// routine and text build both the expected log line, as CandyButton.routine: text, and the box,
// whose text adds a period. A null arrange means the case starts with no interception at all.
struct MisuseCase {
    const char* name;
    std::function<void(Scene&)> arrange;  // runs before reports are recorded
    std::function<void(Scene&)> act;
    const char* routine;
    std::string text;
};

void subclassWindow(Scene& s) { ASSERT_TRUE(s.service.subclass(s.window.handle())); }

// The expected text is matched verbatim, including its constant names.
const std::string kOverflow =
    "Message table overflow. Either increase the value of Const MSG_ENTRIES or use "
    "ALL_MESSAGES instead of specific message values";

// Each row's act is expected to produce exactly one log line and one box.
const MisuseCase kMisuseCases[] = {
    {"SubclassNonWindow", nullptr, [](Scene& s) { EXPECT_FALSE(s.service.subclass(0x7777777)); },
     "sc_Subclass", "Invalid window handle"},
    {"SubclassNullHandle", nullptr, [](Scene& s) { EXPECT_FALSE(s.service.subclass(0)); },
     "sc_Subclass", "Invalid window handle"},
    {"SubclassWithUnknownOrdinal", nullptr,
     [](Scene& s) { EXPECT_FALSE(s.service.subclass(s.window.handle(), 0, 2)); }, "sc_Subclass",
     "Callback method not found"},
    {"SubclassTwice", subclassWindow,
     [](Scene& s) { EXPECT_FALSE(s.service.subclass(s.window.handle())); }, "sc_Subclass",
     "Window handle is already subclassed"},
    {"SubclassOutOfMemory", nullptr,
     [](Scene& s) {
         // Allocation failure is switched off again before the check, so a failing expectation
         // cannot leave it on for later cases.
         subclass::testing::failRecordAllocations(true);
         const bool ok = s.service.subclass(s.window.handle());
         subclass::testing::failRecordAllocations(false);
         EXPECT_FALSE(ok);
     },
     "sc_Subclass", "VirtualAlloc failed, error: 8"},
    {"UnSubclassBeforeStart", nullptr, [](Scene& s) { s.service.unsubclass(s.window.handle()); },
     "sc_UnSubclass", "Window handle isn't subclassed"},
    {"UnSubclassOtherWindow", subclassWindow,
     [](Scene& s) { s.service.unsubclass(s.other.handle()); }, "zMap_hWnd",
     "Window handle isn't subclassed"},
    {"HookBeforeStart", nullptr,
     [](Scene& s) { s.service.hookMessage(s.window.handle(), 0x200, kDeliverAfter); }, "zMap_hWnd",
     "Subclassing hasn't been started"},
    {"HookOtherWindow", subclassWindow,
     [](Scene& s) { s.service.hookMessage(s.other.handle(), 0x200, kDeliverAfter); }, "zMap_hWnd",
     "Window handle isn't subclassed"},
    {"UnhookOtherWindow", subclassWindow,
     [](Scene& s) { s.service.unhookMessage(s.other.handle(), 0x200, kDeliverAfter); }, "zMap_hWnd",
     "Window handle isn't subclassed"},
    {"CallPrevOfOtherWindow", subclassWindow,
     [](Scene& s) { EXPECT_EQ(s.service.callPreviousProcedure(s.other.handle(), 1, 2, 3), 0); },
     "zMap_hWnd", "Window handle isn't subclassed"},
    {"ReadUserValueOfOtherWindow", subclassWindow,
     [](Scene& s) { EXPECT_EQ(s.service.userValue(s.other.handle()), 0); }, "zMap_hWnd",
     "Window handle isn't subclassed"},
    {"SetUserValueBeforeStart", nullptr,
     [](Scene& s) { s.service.setUserValue(s.window.handle(), 5); }, "zMap_hWnd",
     "Subclassing hasn't been started"},
    {"UnhookMissingMessage", subclassWindow,
     [](Scene& s) { s.service.unhookMessage(s.window.handle(), 0x0200, kDeliverBefore); },
     "zDelMsg", "Message &H200 not found in table"},
    {"UnhookMissingMessageShowsHexDigits", subclassWindow,
     [](Scene& s) { s.service.unhookMessage(s.window.handle(), 0xC0DE, kDeliverAfter); }, "zDelMsg",
     "Message &HC0DE not found in table"},
    {"UnhookMissingWmNull", subclassWindow,
     [](Scene& s) { s.service.unhookMessage(s.window.handle(), 0, kDeliverAfter); }, "zDelMsg",
     "Message &H0 not found in table"},
    {"UnhookMissingNegativeNumber", subclassWindow,
     [](Scene& s) { s.service.unhookMessage(s.window.handle(), -2, kDeliverAfter); }, "zDelMsg",
     "Message &HFFFFFFFE not found in table"},
    {"UnhookSingleMessageFromAllMessagesTable",
     [](Scene& s) {
         // With a kAllMessages table, unhooking one message from it finds nothing to remove.
         subclassWindow(s);
         s.service.hookMessage(s.window.handle(), kAllMessages, kDeliverAfter);
     },
     [](Scene& s) { s.service.unhookMessage(s.window.handle(), 0x2A3, kDeliverAfter); }, "zDelMsg",
     "Message &H2A3 not found in table"},
    {"HookThirtyThirdMessage",
     [](Scene& s) {
         subclassWindow(s);
         // Fills the table with its 32 entries, so the 33rd message overflows.
         for (int m = 1; m <= 32; ++m) s.service.hookMessage(s.window.handle(), m, kDeliverAfter);
     },
     [](Scene& s) { s.service.hookMessage(s.window.handle(), 0x400, kDeliverAfter); }, "zAddMsg",
     kOverflow},
    {"HookIntoFullTableWithHole",
     [](Scene& s) {
         subclassWindow(s);
         for (int m = 1; m <= 32; ++m) s.service.hookMessage(s.window.handle(), m, kDeliverAfter);
         // Removing 7 leaves a hole, yet hooking 7 again still reports an overflow: the hole is
         // not reused for a new entry.
         s.service.unhookMessage(s.window.handle(), 7, kDeliverAfter);
     },
     [](Scene& s) { s.service.hookMessage(s.window.handle(), 7, kDeliverAfter); }, "zAddMsg",
     kOverflow},
};

class MisuseReport : public ::testing::TestWithParam<MisuseCase> {};

// The recorder is created after the scene, and arrange must leave it without boxes. act must then
// yield exactly one log line and one warning box with the caption Error in CandyButton.routine.
TEST_P(MisuseReport, IsLoggedAndShownOnceWithRoutineAndText) {
    const MisuseCase& c = GetParam();
    Scene scene;
    ReportRecorder reports;
    if (c.arrange) c.arrange(scene);
    // boxes[0] is only read when the assertion fails, that is, when boxes is not empty, because
    // googletest builds the message only on failure.
    ASSERT_TRUE(reports.boxes.empty()) << "arrangement reported " << reports.boxes[0].text;

    c.act(scene);

    // CandyButton is the class name a TestOwner gives when none is passed.
    const std::string type = "CandyButton";
    EXPECT_EQ(reports.logLines, (std::vector<std::string>{type + "." + c.routine + ": " + c.text}));
    EXPECT_EQ(reports.boxes,
              (std::vector<ShownBox>{{c.text + ".", "Error in " + type + "." + c.routine,
                                      forms::MessageIcon::Warning}}));
}

INSTANTIATE_TEST_SUITE_P(Service, MisuseReport, ::testing::ValuesIn(kMisuseCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(MisuseReportTest, NamesTheClassOfTheServiceOwner) {
    Journal journal;
    // The third argument sets the owner's class name, which replaces CandyButton in both the log
    // line and the caption.
    TestOwner self(journal, "self", "ProbeControl");
    SubclassService service(&self);
    ReportRecorder reports;

    service.unsubclass(0x1234);

    EXPECT_EQ(
        reports.logLines,
        (std::vector<std::string>{"ProbeControl.sc_UnSubclass: Window handle isn't subclassed"}));
    ASSERT_EQ(reports.boxes.size(), 1u);
    EXPECT_EQ(reports.boxes[0].caption, "Error in ProbeControl.sc_UnSubclass");
}

// With no owner there is no callback, so subclassing is refused. The window's procedure still
// points at the window itself.
TEST(MisuseReportTest, ServiceWithoutOwnerFindsNoCallback) {
    Journal journal;
    TestWindow window(journal, "win");
    SubclassService service(nullptr);
    ReportRecorder reports;

    EXPECT_FALSE(service.subclass(window.handle()));

    EXPECT_EQ(reports.logLines,
              (std::vector<std::string>{"CandyButton.sc_Subclass: Callback method not found"}));
    EXPECT_EQ(forms::getWindowProc(window.handle()).context, static_cast<void*>(&window));
}

// An owner passed to subclass takes the place of the service's missing one for that window.
TEST(MisuseReportTest, ServiceWithoutOwnerUsesTheGivenOwner) {
    Journal journal;
    TestWindow window(journal, "win");
    TestOwner owner(journal, "owner");
    SubclassService service(nullptr);
    ReportRecorder reports;

    ASSERT_TRUE(service.subclass(window.handle(), 0, 1, &owner));
    service.hookMessage(window.handle(), 0x200, kDeliverAfter);
    forms::sendMessage(window.handle(), 0x200, 0, 0);

    EXPECT_TRUE(reports.boxes.empty());
    EXPECT_EQ(journal, (Journal{"win:200", "owner.after:200"}));
    service.unsubclassAll();
}

// A window of another process is refused with its own text, and its procedure is left as it was.
TEST(MisuseReportTest, WindowOfAnotherProcessIsRefusedAndLeftAlone) {
    Journal journal;
    TestOwner self(journal, "self");
    SubclassService service(&self);
    TestWindow foreign(journal, "foreign", forms::currentProcessId() + 1);
    const forms::WndProc original = forms::getWindowProc(foreign.handle());
    ReportRecorder reports;

    EXPECT_FALSE(service.subclass(foreign.handle()));

    EXPECT_EQ(reports.boxes, (std::vector<ShownBox>{{"Window handle belongs to another process.",
                                                     "Error in CandyButton.sc_Subclass",
                                                     forms::MessageIcon::Warning}}));
    EXPECT_EQ(forms::getWindowProc(foreign.handle()), original);
    // The refusal came before the window table was made.
    reports.clear();
    // The next call reports that subclassing has not started, which shows the refusal came before
    // any window table existed.
    service.hookMessage(foreign.handle(), 0x200, kDeliverAfter);
    EXPECT_EQ(reports.logLines,
              (std::vector<std::string>{"CandyButton.zMap_hWnd: Subclassing hasn't been started"}));
}

// The second subclass, with user value 22, is refused. The first interception keeps its hook and
// its user value 11.
TEST(MisuseReportTest, RefusedSubclassLeavesTheFirstInterceptionRunning) {
    Scene s;
    ReportRecorder reports;
    ASSERT_TRUE(s.service.subclass(s.window.handle(), 11));
    s.service.hookMessage(s.window.handle(), 0x200, kDeliverAfter);
    EXPECT_FALSE(s.service.subclass(s.window.handle(), 22));

    forms::sendMessage(s.window.handle(), 0x200, 0, 0);

    EXPECT_EQ(s.journal, (Journal{"win:200", "self.after:200"}));
    EXPECT_EQ(s.service.userValue(s.window.handle()), 11);
}

// After the overflow, 0x400 is not delivered, 32 (journaled as 20) still is, and 7 stays out
// because its slot remains a hole.
TEST(MisuseReportTest, OverflowLeavesTheFullTableUnchanged) {
    Scene s;
    ReportRecorder reports;
    ASSERT_TRUE(s.service.subclass(s.window.handle()));
    for (int m = 1; m <= 32; ++m) s.service.hookMessage(s.window.handle(), m, kDeliverAfter);
    s.service.unhookMessage(s.window.handle(), 7, kDeliverAfter);
    s.service.hookMessage(s.window.handle(), 0x400, kDeliverAfter);

    s.journal.clear();
    forms::sendMessage(s.window.handle(), 0x400, 0, 0);
    forms::sendMessage(s.window.handle(), 32, 0, 0);
    forms::sendMessage(s.window.handle(), 7, 0, 0);

    EXPECT_EQ(s.journal, (Journal{"win:400", "win:20", "self.after:20", "win:7"}));
}

// onCallbackSearch destroys the window in the middle of subclass, so the procedure cannot be
// installed. The failure is reported once with error 1400 in both the log and the box.
TEST(MisuseReportTest, FailedHookInstallationKeepsTheKeyWithAReleasedRecord) {
    Scene s;
    ReportRecorder reports;
    // The window goes away between the checks and the installation of the hook.
    s.self.onCallbackSearch = [&] { s.window.destroy(); };

    EXPECT_FALSE(s.service.subclass(s.window.handle(), 42));
    EXPECT_EQ(reports.boxes, (std::vector<ShownBox>{{"SetWindowLong failed, error #1400.",
                                                     "Error in CandyButton.sc_Subclass",
                                                     forms::MessageIcon::Warning}}));
    EXPECT_EQ(
        reports.logLines,
        (std::vector<std::string>{"CandyButton.sc_Subclass: SetWindowLong failed, error #1400"}));

    // The key is there, so these find it, see a released record and pass silently.
    reports.clear();
    // Each of these calls finds the key, sees the released record and returns quietly with 0 where
    // a value is asked for.
    s.service.hookMessage(s.window.handle(), 0x200, kDeliverAfter);
    s.service.unhookMessage(s.window.handle(), 0x200, kDeliverAfter);
    EXPECT_EQ(s.service.callPreviousProcedure(s.window.handle(), 1, 2, 3), 0);
    EXPECT_EQ(s.service.userValue(s.window.handle()), 0);
    s.service.setUserValue(s.window.handle(), 9);
    EXPECT_TRUE(reports.boxes.empty());

    // Unsubclassing removes the key without a word; afterwards the window is unknown.
    s.service.unsubclass(s.window.handle());
    EXPECT_TRUE(reports.boxes.empty());
    // Once the key is gone, the window is reported as unknown.
    s.service.hookMessage(s.window.handle(), 0x200, kDeliverAfter);
    EXPECT_EQ(reports.logLines,
              (std::vector<std::string>{"CandyButton.zMap_hWnd: Window handle isn't subclassed"}));
}

// The failed subclass leaves a released record for window beside a live one for other.
// unsubclassAll skips the released record without a box.
TEST(MisuseReportTest, UnSubclassAllSkipsAReleasedRecord) {
    Scene s;
    ReportRecorder reports;
    s.self.onCallbackSearch = [&] { s.window.destroy(); };
    ASSERT_FALSE(s.service.subclass(s.window.handle()));
    s.self.onCallbackSearch = nullptr;
    ASSERT_TRUE(s.service.subclass(s.other.handle()));
    reports.clear();

    s.service.unsubclassAll();

    EXPECT_TRUE(reports.boxes.empty());
    // Reading other's value afterwards reports that subclassing has not started, so unsubclassAll
    // dropped the whole window table.
    s.service.userValue(s.other.handle());
    EXPECT_EQ(reports.logLines,
              (std::vector<std::string>{"CandyButton.zMap_hWnd: Subclassing hasn't been started"}));
}

// Unsubclassing a window that is not subclassed only reports it. The known window's hook keeps
// delivering.
TEST(MisuseReportTest, UnSubclassOfUnknownWindowOnlyReportsAndKeepsOthers) {
    Scene s;
    ReportRecorder reports;
    ASSERT_TRUE(s.service.subclass(s.window.handle()));
    s.service.hookMessage(s.window.handle(), 0x200, kDeliverAfter);

    s.service.unsubclass(s.other.handle());
    forms::sendMessage(s.window.handle(), 0x200, 0, 0);

    EXPECT_EQ(s.journal, (Journal{"win:200", "self.after:200"}));
}

}  // namespace
}  // namespace subclass_test
