// When the browser engine is warmed and let go: the decisions as a table of event sequences, run
// through the warmer with hand-driven timers and a counting engine, and the main window's page
// buttons feeding it.
#include "launcher/page_warming.h"

#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "launcher/design_file.h"
#include "launcher/launch_table.h"
#include "launcher/main_window.h"
#include "launcher/main_window_design.h"
#include "launcher/warming_hookup.h"

namespace launcher {
namespace {

using Timer = WarmingTimers::Timer;
using enum WarmingEvent;
using enum WarmingState;

// Timers that only note what runs; the test says when one runs out.
class HandTimers : public WarmingTimers {
  public:
    // Starting a timer that is already running replaces its interval, the same as restarting a
    // real timer.
    void start(Timer timer, std::chrono::milliseconds interval) override {
        m_running[timer] = interval;
    }
    void stop(Timer timer) override { m_running.erase(timer); }
    // A timer counts as running only while it has an entry. stop and runOut both remove that
    // entry.
    bool running(Timer timer) const { return m_running.contains(timer); }
    // A single-shot timer is no longer running once it has run out.
    void runOut(Timer timer) { m_running.erase(timer); }
    // at() throws std::out_of_range for a timer that is not running, so ask only about running
    // timers.
    std::chrono::milliseconds interval(Timer timer) const { return m_running.at(timer); }

  private:
    std::map<Timer, std::chrono::milliseconds> m_running;
};

// Counts calls, so each row can check how many times warming and letting go were asked for.
class CountingEngine : public WarmingEngine {
  public:
    void warm() override { ++warms; }
    void letGo() override { ++letGoes; }
    int warms = 0;
    int letGoes = 0;
};

// One row: the events fed in, then the expected state, the expected numbers of warm and let-go
// calls, and whether each timer is still running at the end.
struct Sequence {
    const char* what;
    std::vector<WarmingEvent> events;
    WarmingState state;
    int warms;
    int letGoes;
    bool restTimer;
    bool letGoTimer;
};

// The timers' events are only fed while that timer runs, as real timers do; a late one that was
// stopped is fed anyway where the row says so (a time-out already queued when it was stopped).
const Sequence kSequences[] = {
    {"nothing happened", {}, Cold, 0, 0, false, false},
    {"a rest begins", {RestOnPageButton}, Resting, 0, 0, true, false},
    {"the pointer passes over", {RestOnPageButton, PointerLeft}, Cold, 0, 0, false, false},
    {"a rest long enough", {RestOnPageButton, RestElapsed}, Warm, 1, 0, false, true},
    {"leaving a warmed button keeps it warm",
     {RestOnPageButton, RestElapsed, PointerLeft},
     Warm,
     1,
     0,
     false,
     true},
    {"a warm engine nobody used is let go",
     {RestOnPageButton, RestElapsed, PointerLeft, LetGoElapsed},
     Cold,
     1,
     1,
     false,
     false},
    {"resting again after the let-go warms again",
     {RestOnPageButton, RestElapsed, LetGoElapsed, RestOnPageButton, RestElapsed},
     Warm,
     2,
     1,
     false,
     true},
    {"a second rest while warm does not warm twice",
     {RestOnPageButton, RestElapsed, PointerLeft, RestOnPageButton},
     Warm,
     1,
     0,
     false,
     true},
    {"from button to button, the rest starts anew",
     {RestOnPageButton, RestOnPageButton, PointerLeft},
     Cold,
     0,
     0,
     false,
     false},
    {"a click before the rest ends", {RestOnPageButton, PageOpened}, InUse, 0, 0, false, false},
    {"a click on a warm engine",
     {RestOnPageButton, RestElapsed, PageOpened},
     InUse,
     1,
     0,
     false,
     false},
    {"in use, nothing is let go or warmed",
     {RestOnPageButton, RestElapsed, PageOpened, LetGoElapsed, RestOnPageButton, RestElapsed},
     InUse,
     1,
     0,
     false,
     false},
    {"a page opened without any rest (keyboard)", {PageOpened}, InUse, 0, 0, false, false},
    {"a late rest time-out after leaving",
     {RestOnPageButton, PointerLeft, RestElapsed},
     Cold,
     0,
     0,
     false,
     false},
    {"a late let-go time-out while cold", {LetGoElapsed}, Cold, 0, 0, false, false},
};

// Each row gets its own timers, engine and warmer, so no state carries from one row to the next.
TEST(PageWarming, EventSequencesLeadToTheirStateAndCommands) {
    for (const Sequence& sequence : kSequences) {
        SCOPED_TRACE(sequence.what);
        HandTimers timers;
        CountingEngine engine;
        PageWarmer warmer(timers, engine);
        for (WarmingEvent event : sequence.events) {
            // Before a time-out event is handed over, the matching timer is marked as run out,
            // just as a real single-shot timer has stopped by the time its time-out arrives.
            // Without this, the rows' expected timer flags would not hold. A row may still feed a
            // time-out for a timer that was stopped earlier.
            if (event == RestElapsed) timers.runOut(Timer::Rest);
            if (event == LetGoElapsed) timers.runOut(Timer::LetGo);
            warmer.handle(event);
        }
        EXPECT_EQ(warmer.state(), sequence.state);
        EXPECT_EQ(engine.warms, sequence.warms);
        EXPECT_EQ(engine.letGoes, sequence.letGoes);
        EXPECT_EQ(timers.running(Timer::Rest), sequence.restTimer);
        EXPECT_EQ(timers.running(Timer::LetGo), sequence.letGoTimer);
    }
}

// Once a rest begins, the rest timer runs for kWarmingRest. Once that rest elapses, the let-go
// timer runs for kWarmingLetGo. The bounds then keep the rest between 200 and 600 ms and the
// let-go at one minute or more.
TEST(PageWarming, TimersRunForTheNamedDelays) {
    HandTimers timers;
    CountingEngine engine;
    PageWarmer warmer(timers, engine);
    warmer.handle(RestOnPageButton);
    EXPECT_EQ(timers.interval(Timer::Rest), kWarmingRest);
    warmer.handle(RestElapsed);
    EXPECT_EQ(timers.interval(Timer::LetGo), kWarmingLetGo);
    // A few hundred milliseconds of rest; a let-go long after a person's hesitation.
    EXPECT_GE(kWarmingRest.count(), 200);
    EXPECT_LE(kWarmingRest.count(), 600);
    EXPECT_GE(kWarmingLetGo, std::chrono::minutes(1));
}

// opensBrowserPage must be true exactly for the two page kinds, and the shipped table must contain
// 19 such actions.
TEST(PageWarming, OnlyActionsOfTheBrowserWindowOpenAPage) {
    int pages = 0;
    for (const LaunchAction& action : launchTable()) {
        SCOPED_TRACE(action.caption.toStdString());
        const bool browserWindow = action.kind == ActionKind::OpenPageMaximized ||
                                   action.kind == ActionKind::OpenPageSized;
        EXPECT_EQ(opensBrowserPage(action), browserWindow);
        pages += browserWindow ? 1 : 0;
    }
    EXPECT_EQ(pages, 19);
}

// Connects a real main window's buttons to a warmer that uses hand timers. Tests can then emit the
// enter and leave signals directly, without moving a pointer.
class PageButtonsTest : public ::testing::Test {
  protected:
    // Members are built in declaration order: m_design before m_window, and m_timers and m_engine
    // before m_warmer, which takes both by reference. Reordering the field declarations would hand
    // the warmer objects that are not yet constructed.
    PageButtonsTest()
        : m_design(loadMainWindowDesign(resourceDirectory() + "/form1.json")),
          m_window(new MainWindow(m_design, [](const LaunchAction&) {})),
          m_warmer(m_timers, m_engine) {
        watchPageButtons(*m_window, m_design, m_warmer);
    }
    // The window has no parent, so the fixture owns it and deletes it here.
    ~PageButtonsTest() override { delete m_window; }

    // Relies on m_window->buttons() following the same order as m_design.buttons, so index i names
    // the same button in both. When no caption matches, the test is marked failed and null is
    // returned; callers stop with ASSERT_NE.
    LauncherButton* buttonCaptioned(const char* caption) {
        const QString text = QString::fromUtf8(caption);
        for (std::size_t i = 0; i < m_design.buttons.size(); ++i) {
            if (m_design.buttons[i].action.caption == text) return m_window->buttons()[i];
        }
        ADD_FAILURE() << caption;
        return nullptr;
    }

    MainWindowDesign m_design;
    MainWindow* m_window;
    HandTimers m_timers;
    CountingEngine m_engine;
    PageWarmer m_warmer;
};

// The two captions cover both page kinds. Entering starts a rest, and leaving before the rest
// elapses returns the warmer to Cold.
TEST_F(PageButtonsTest, APageButtonsEnterAndLeaveAreRests) {
    for (const char* caption : {"163邮箱", "QQ好友印象"}) {  // maximized, sized
        SCOPED_TRACE(caption);
        LauncherButton* button = buttonCaptioned(caption);
        ASSERT_NE(button, nullptr);
        emit button->mouseEnter();
        EXPECT_EQ(m_warmer.state(), Resting);
        emit button->mouseLeave();
        EXPECT_EQ(m_warmer.state(), Cold);
    }
}

// Entering the next button restarts the rest. The first button's late leave must be ignored,
// leaving Resting with the rest timer still running; only the next button's own leave ends the
// rest.
TEST_F(PageButtonsTest, ALateLeaveOfTheButtonBeforeEndsNoRest) {
    LauncherButton* first = buttonCaptioned("163邮箱");
    LauncherButton* next = buttonCaptioned("QQ工具箱");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(next, nullptr);
    emit first->mouseEnter();
    emit next->mouseEnter();
    emit first->mouseLeave();  // queued behind the next button's enter
    EXPECT_EQ(m_warmer.state(), Resting);
    EXPECT_TRUE(m_timers.running(Timer::Rest));
    emit next->mouseLeave();
    EXPECT_EQ(m_warmer.state(), Cold);
}

// Entering a button whose action opens no browser page leaves the warmer Cold and starts no rest
// timer.
TEST_F(PageButtonsTest, OtherButtonsAreNoRests) {
    // The About window, the help text and the desktop's own browser need no engine.
    for (const char* caption : {"关于", "疑难解答", "进入", "反馈问题"}) {
        SCOPED_TRACE(caption);
        LauncherButton* button = buttonCaptioned(caption);
        ASSERT_NE(button, nullptr);
        emit button->mouseEnter();
        EXPECT_EQ(m_warmer.state(), Cold);
        EXPECT_FALSE(m_timers.running(Timer::Rest));
        // Emitted so the next caption starts with no button still entered.
        emit button->mouseLeave();
    }
}

}  // namespace
}  // namespace launcher
