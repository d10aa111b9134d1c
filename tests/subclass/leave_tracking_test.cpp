// The mouse-leave helpers: probing the libraries for the tracking function without leaving a
// library loaded that was not loaded before, and asking for one leave notice.
#include "subclass/leave_tracking.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "forms/leave_tracking.h"
#include "forms/modules.h"
#include "subclass_test_support.h"

namespace subclass_test {
namespace {

using subclass::isExportAvailable;

class ExportProbeTest : public ::testing::Test {
  protected:
    // Restores the fake module table after each test, so export and load flags changed by one test
    // do not reach the next. The asserts below rely on User32 starting loaded once and Comctl32
    // starting unloaded.
    void TearDown() override { forms::testing::reset(); }
};

TEST_F(ExportProbeTest, TrackMouseEventOfLoadedUser32IsFoundAndUser32StaysLoaded) {
    // The load count is what the probe must preserve: afterwards it must equal what it was before,
    // whether or not the probe had to load the library to answer.
    ASSERT_EQ(forms::testing::loadCount("User32"), 1);
    EXPECT_TRUE(isExportAvailable("TrackMouseEvent", "User32"));
    EXPECT_EQ(forms::testing::loadCount("User32"), 1);
}

TEST_F(ExportProbeTest, FallbackLoadsComctl32ForTheQuestionAndFreesIt) {
    // With User32 lacking the export, the caller falls back to the Comctl32 name. Comctl32 starts
    // unloaded, so that probe has to load it, look up the export and free it again.
    forms::testing::setExportAvailable("User32", "TrackMouseEvent", false);
    ASSERT_EQ(forms::testing::loadCount("Comctl32"), 0);

    EXPECT_FALSE(isExportAvailable("TrackMouseEvent", "User32"));
    EXPECT_TRUE(isExportAvailable("_TrackMouseEvent", "Comctl32"));

    EXPECT_EQ(forms::testing::loadCount("Comctl32"), 0);
    // A zero handle shows Comctl32 is really gone, not merely that its count came back to zero.
    EXPECT_EQ(forms::getModuleHandle("Comctl32"), 0u);
    EXPECT_EQ(forms::testing::loadCount("User32"), 1);
}

TEST_F(ExportProbeTest, AlreadyLoadedComctl32IsNotFreed) {
    // Comctl32 is loaded before the probe here, so neither a hit nor a miss may free it; its count
    // stays at one through both questions.
    forms::testing::setModuleLoaded("Comctl32", true);
    EXPECT_TRUE(isExportAvailable("_TrackMouseEvent", "Comctl32"));
    EXPECT_FALSE(isExportAvailable("Missing", "Comctl32"));
    EXPECT_EQ(forms::testing::loadCount("Comctl32"), 1);
}

TEST_F(ExportProbeTest, NeitherLibraryOffersTrackingLeavesNothingLoaded) {
    // Both exports are switched off, so the whole fallback chain answers no. Even so, the second
    // probe must still free the Comctl32 it loaded.
    forms::testing::setExportAvailable("User32", "TrackMouseEvent", false);
    forms::testing::setExportAvailable("Comctl32", "_TrackMouseEvent", false);

    EXPECT_FALSE(isExportAvailable("TrackMouseEvent", "User32"));
    EXPECT_FALSE(isExportAvailable("_TrackMouseEvent", "Comctl32"));

    EXPECT_EQ(forms::testing::loadCount("Comctl32"), 0);
    EXPECT_EQ(forms::testing::loadCount("User32"), 1);
}

TEST_F(ExportProbeTest, UnloadedUser32IsLoadedForTheQuestionAndFreed) {
    // With User32 unloaded beforehand, the probe loads it to answer yes and then drops it back to
    // zero loads.
    forms::testing::setModuleLoaded("User32", false);
    EXPECT_TRUE(isExportAvailable("TrackMouseEvent", "User32"));
    EXPECT_EQ(forms::testing::loadCount("User32"), 0);
}

TEST_F(ExportProbeTest, UnknownModuleOffersNothing) {
    // A name that cannot be loaded gives false and leaves no load count behind for it.
    EXPECT_FALSE(isExportAvailable("TrackMouseEvent", "NoSuchLibrary"));
    EXPECT_EQ(forms::testing::loadCount("NoSuchLibrary"), 0);
}

// The parameter picks the tracking function: true for the User32 one and false for the Comctl32
// one, as the instantiation names show. Both must give the same single leave notice.
class LeaveNoticeTest : public ::testing::TestWithParam<bool> {
  protected:
    Journal m_journal;
    TestWindow m_window{m_journal, "win"};
};

TEST_P(LeaveNoticeTest, RequestLeadsToOneWmMouseLeave) {
    subclass::requestLeaveNotice(m_window.handle(), GetParam());
    // Right after the request the leave is only pending; nothing has been delivered yet.
    EXPECT_TRUE(forms::leaveRequestPending(m_window.handle()));

    // The pointer is not over this window, so the notice follows through the event loop.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();

    EXPECT_FALSE(forms::leaveRequestPending(m_window.handle()));
    // The pending flag clears once the notice arrives, and the journal holds exactly one 0x2A3
    // entry, not one per event-loop pass.
    EXPECT_EQ(m_journal, (Journal{"win:2A3"}));
}

TEST_P(LeaveNoticeTest, RequestForANonWindowIsIgnored) {
    // Destroying the window first leaves a stale handle. The request must then neither register as
    // pending nor deliver anything.
    m_window.destroy();
    subclass::requestLeaveNotice(m_window.handle(), GetParam());
    QCoreApplication::processEvents();
    EXPECT_FALSE(forms::leaveRequestPending(m_window.handle()));
    EXPECT_TRUE(m_journal.empty());
}

INSTANTIATE_TEST_SUITE_P(Library, LeaveNoticeTest, ::testing::Values(true, false),
                         [](const auto& param) {
                             return std::string(param.param ? "User32" : "Comctl32");
                         });

// Calls the two tracking functions directly with a request structure, bypassing
// requestLeaveNotice.
TEST(TrackingFunctionTest, OnlyLeaveRequestsAreAccepted) {
    Journal journal;
    TestWindow window(journal, "win");
    subclass::TrackMouseEventRequest request;
    request.hwndTrack = window.handle();
    request.dwFlags = 1;  // hover only
    // A request without the leave flag is refused and registers nothing.
    EXPECT_FALSE(subclass::user32TrackMouseEvent(request));
    EXPECT_FALSE(forms::leaveRequestPending(window.handle()));

    request.dwFlags = subclass::TME_LEAVE;
    // The Comctl32 variant accepts the same leave request. notifyPointerLeft then delivers the
    // notice at once, with no event-loop pass.
    EXPECT_TRUE(subclass::comctl32TrackMouseEvent(request));
    EXPECT_TRUE(forms::leaveRequestPending(window.handle()));
    forms::notifyPointerLeft(window.handle());
    EXPECT_EQ(journal, (Journal{"win:2A3"}));
}

}  // namespace
}  // namespace subclass_test
