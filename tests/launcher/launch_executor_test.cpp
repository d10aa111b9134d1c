// The launch actions run against a modelled browser window, a counting About window and
// recorders for message boxes and started processes.
#include "launcher/launch_executor.h"

#include <gtest/gtest.h>

#include <exception>
#include <new>
#include <stdexcept>

#include "launcher/fake_windows.h"
#include "launcher/launch_table.h"
#include "launcher/service_recorders.h"

namespace launcher {
namespace {

using testing::BrowserState;
using testing::FakeAbout;
using testing::FakeBrowser;
using testing::LogRecorder;
using testing::MessageRecorder;
using testing::ProcessRecorder;

// The text every blocked or failed page action is expected to show, compared with the recorder's
// text as a std::string.
const std::string kCloseFirst = "请先关闭窗口！";

// m_executor is declared last, so the fake browser and About window it is built from are
// constructed before it, since members are initialised in declaration order.
class LaunchExecutorTest : public ::testing::Test {
  protected:
    // Looks a row up by button name and throws std::logic_error carrying that name instead of
    // returning null, so a misspelled name fails the test with the name rather than dereferencing
    // nullptr.
    const LaunchAction& row(const char* name) {
        const LaunchAction* action = findLaunchAction(QString::fromUtf8(name));
        if (action == nullptr) throw std::logic_error(name);
        return *action;
    }
    // Runs the named row's action straight through the executor, with no widget involved.
    void click(const char* name) { m_executor.run(row(name)); }
    // Brings the modelled window into a state as the user would.
    void start(BrowserState state) {
        // A fresh FakeBrowser is already NotOpen, so nothing is needed.
        if (state == BrowserState::NotOpen) return;
        // show() runs first so the window gets the design size 4800 x 3500 and windowsBuilt
        // becomes 1. The state is then overwritten, so a Maximized or Minimized start keeps that
        // size.
        m_browser.show();
        m_browser.state = state;
    }

    FakeBrowser m_browser;
    FakeAbout m_about;
    MessageRecorder m_messages;
    ProcessRecorder m_processes;
    LaunchExecutor m_executor{m_browser, m_about};
};

// Every browser row from every state of the window, as the state table of the actions says.
TEST_F(LaunchExecutorTest, BrowserRowsFollowTheStateTable) {
    // The trace prints these as their enum values: 0 for NotOpen through 3 for Minimized.
    const BrowserState states[] = {BrowserState::NotOpen, BrowserState::Normal,
                                   BrowserState::Maximized, BrowserState::Minimized};
    // Only the two in-app page kinds are checked here. The About, troubleshooting and external
    // rows are skipped.
    for (const LaunchAction& action : launchTable()) {
        if (action.kind != ActionKind::OpenPageMaximized &&
            action.kind != ActionKind::OpenPageSized) {
            continue;
        }
        for (const BrowserState before : states) {
            SCOPED_TRACE(action.buttonName.toStdString() + " from state " +
                         std::to_string(static_cast<int>(before)));
            // Each round starts from a fresh fake, so windowsBuilt, page and size don't carry
            // over. Assigning into m_browser keeps the same object the executor was built with.
            m_browser = FakeBrowser();
            m_messages.shown.clear();
            start(before);
            // Setting a page before the run shows whether a blocked action left the old page in
            // place.
            const QString pageBefore = QStringLiteral("http://previous.example/");
            if (before != BrowserState::NotOpen) m_browser.page = pageBefore;
            const int widthBefore = m_browser.width;
            const int heightBefore = m_browser.height;

            m_executor.run(action);

            // The fake's setOuterWidth and setOuterHeight throw InvalidStateError when the window
            // is Maximized or Minimized. So only sized rows from those two states are expected to
            // end in the message.
            const bool blocked =
                action.kind == ActionKind::OpenPageSized &&
                (before == BrowserState::Maximized || before == BrowserState::Minimized);
            // A blocked run must show exactly one message and leave state, page and both sizes as
            // they were.
            if (blocked) {
                ASSERT_EQ(m_messages.shown.size(), 1u);
                EXPECT_EQ(m_messages.shown[0].text, kCloseFirst);
                EXPECT_EQ(m_messages.shown[0].caption, "应用");
                EXPECT_EQ(m_messages.shown[0].icon, forms::MessageIcon::None);
                EXPECT_EQ(m_browser.state, before);
                EXPECT_EQ(m_browser.page, pageBefore);
                EXPECT_EQ(m_browser.width, widthBefore);
                EXPECT_EQ(m_browser.height, heightBefore);
                continue;
            }
            // windowsBuilt is 1 in every other case: either this run's show() built it from
            // NotOpen, or start() did, and show() on an open window builds nothing. Example: a
            // maximized row from Minimized ends Maximized.
            EXPECT_TRUE(m_messages.shown.empty());
            EXPECT_EQ(m_browser.windowsBuilt, 1);
            EXPECT_EQ(m_browser.page, action.address);
            if (action.kind == ActionKind::OpenPageMaximized) {
                EXPECT_EQ(m_browser.state, BrowserState::Maximized);
            } else {
                EXPECT_EQ(m_browser.state, BrowserState::Normal);
                EXPECT_EQ(m_browser.width, action.widthTwips);
                EXPECT_EQ(m_browser.height, action.heightTwips);
            }
        }
    }
}

TEST_F(LaunchExecutorTest, MailThenMusicAsksToCloseFirstAndWorksAfterClosing) {
    // CandyButton1 leaves a maximized window. CandyButton12 is sized, so the fake refuses to size
    // that window, the message appears and the first page stays.
    click("CandyButton1");
    click("CandyButton12");
    ASSERT_EQ(m_messages.shown.size(), 1u);
    EXPECT_EQ(m_messages.shown[0].text, kCloseFirst);
    EXPECT_EQ(m_browser.state, BrowserState::Maximized);
    EXPECT_EQ(m_browser.page, QStringLiteral("http://mail.163.com/#163"));

    // close() returns the fake to NotOpen, so the next show() builds a window at 4800 x 3500,
    // which the sized row then sets to 4710 x 7995.
    m_browser.close();
    click("CandyButton12");
    // Still 1: only the earlier message.
    EXPECT_EQ(m_messages.shown.size(), 1u);
    EXPECT_EQ(m_browser.state, BrowserState::Normal);
    EXPECT_EQ(m_browser.width, 4710);
    EXPECT_EQ(m_browser.height, 7995);
    EXPECT_EQ(m_browser.page, row("CandyButton12").address);
}

TEST_F(LaunchExecutorTest, MusicThenMailMaximizesTheSizedWindow) {
    // maximize() accepts any open state, so the sized Normal window becomes maximized without a
    // second window being built.
    click("CandyButton12");
    click("CandyButton1");
    EXPECT_TRUE(m_messages.shown.empty());
    EXPECT_EQ(m_browser.windowsBuilt, 1);
    EXPECT_EQ(m_browser.state, BrowserState::Maximized);
    EXPECT_EQ(m_browser.page, row("CandyButton1").address);
}

TEST_F(LaunchExecutorTest, TwoSizedPagesShareOneWindowWithTheSecondSize) {
    // Sizing a Normal window is allowed, so the second row's 8265 x 8025 replaces the first row's
    // 12495 x 8715 in the same window.
    click("CandyButton2");
    click("CandyButton3");
    EXPECT_EQ(m_browser.windowsBuilt, 1);
    EXPECT_EQ(m_browser.width, 8265);
    EXPECT_EQ(m_browser.height, 8025);
    EXPECT_EQ(m_browser.page, row("CandyButton3").address);
}

// Xunlei Kankan opens maximized but answers any failing step with the close-first message;
// the other maximized pages have no failure path and pass the failure on.
TEST_F(LaunchExecutorTest, OnlyKankanAnswersAFailingMaximizedStepWithTheMessage) {
    // Each of the three fake steps fails in turn with a plain runtime_error. CandyButton13 is the
    // only maximized row with closeFirstOnFailure set, so it shows the message instead of
    // throwing.
    for (const char* step : {"Show", "Maximize", "Navigate"}) {
        SCOPED_TRACE(step);
        m_browser = FakeBrowser();
        m_messages.shown.clear();
        m_browser.failingStep = QString::fromLatin1(step);
        EXPECT_NO_THROW(click("CandyButton13"));
        ASSERT_EQ(m_messages.shown.size(), 1u);
        EXPECT_EQ(m_messages.shown[0].text, kCloseFirst);
        EXPECT_EQ(m_messages.shown[0].caption, "应用");
        // The fake's fail() runs before any change in its step, so a failing Navigate never sets
        // the page.
        EXPECT_TRUE(m_browser.page.isEmpty());

        m_messages.shown.clear();
        // With the same failing step, CandyButton1, whose row lacks closeFirstOnFailure, lets the
        // exception out of run and shows nothing.
        EXPECT_ANY_THROW(click("CandyButton1"));
        EXPECT_TRUE(m_messages.shown.empty());
    }
}

// A window refusing a step is expected and needs no log line; any other failure is a fault of
// the program: the user sees the same message, and the event log gets what failed.
TEST_F(LaunchExecutorTest, UnexpectedFailuresOfAStepAreLogged) {
    // Each case makes Navigate throw a chosen exception and gives the expected log lines.
    // InvalidStateError logs none, a standard exception logs its what() text after "opening a
    // page: ", and anything else, such as the int 42, logs a fixed phrase.
    const struct {
        const char* kind;
        std::exception_ptr failure;
        std::vector<std::string> logged;
    } cases[] = {
        {"window refuses", std::make_exception_ptr(forms::InvalidStateError("maximized")), {}},
        {"logic error",
         std::make_exception_ptr(std::logic_error("no page")),
         {"opening a page: no page"}},
        {"out of memory",
         std::make_exception_ptr(std::bad_alloc()),
         {"opening a page: std::bad_alloc"}},
        {"not a standard exception",
         std::make_exception_ptr(42),
         {"opening a page: an exception of unknown type"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Declared inside the loop, so each case gets a new recorder.
        LogRecorder log;
        m_browser = FakeBrowser();
        m_messages.shown.clear();
        m_browser.failingStep = QStringLiteral("Navigate");
        m_browser.stepFailure = c.failure;
        EXPECT_NO_THROW(click("CandyButton13"));
        ASSERT_EQ(m_messages.shown.size(), 1u);
        EXPECT_EQ(m_messages.shown[0].text, kCloseFirst);
        EXPECT_EQ(log.lines, c.logged);
    }
}

TEST_F(LaunchExecutorTest, SizedPageStopsAtTheFailingStep) {
    // CandyButton12 leaves a Normal window on its page. With Navigate failing, CandyButton2 still
    // applies 12495 x 8715, keeps CandyButton12's address and, as a sized row, shows one message
    // rather than throwing.
    click("CandyButton12");
    m_browser.failingStep = QStringLiteral("Navigate");
    click("CandyButton2");
    ASSERT_EQ(m_messages.shown.size(), 1u);
    // Width and height were taken before navigation failed; the page stays.
    EXPECT_EQ(m_browser.width, 12495);
    EXPECT_EQ(m_browser.height, 8715);
    EXPECT_EQ(m_browser.page, row("CandyButton12").address);
}

TEST_F(LaunchExecutorTest, TroubleshootingShowsTheHelpTextOnce) {
    // The troubleshooting row only shows the help text. It opens no window and starts no process.
    click("CandyButton22");
    ASSERT_EQ(m_messages.shown.size(), 1u);
    EXPECT_EQ(m_messages.shown[0].text,
              "问：为什么会出现“当前页面的脚本发生错误”的提示呢？答：若要关闭脚本调试器，打开“"
              "Internet Explorer”浏览器，在“工具”菜单上单击“Internet "
              "选项”。在“高级”选项卡上选择“禁用脚本调试”复选框，然后单击“确定”。");
    EXPECT_EQ(m_messages.shown[0].caption, "应用");
    EXPECT_EQ(m_messages.shown[0].icon, forms::MessageIcon::None);
    EXPECT_EQ(m_browser.state, BrowserState::NotOpen);
    EXPECT_TRUE(m_processes.started.empty());
}

TEST_F(LaunchExecutorTest, ExternalPagesGoToTheDesktopOpenerAsOneArgument) {
    // Both external rows start one process: xdg-open with the stored address as its single
    // argument and ShowState::MinimizedFocus, whose int value is also pinned at 2.
    for (const char* name : {"CandyButton21", "CandyButton23"}) {
        SCOPED_TRACE(name);
        m_processes.started.clear();
        click(name);
        ASSERT_EQ(m_processes.started.size(), 1u);
        EXPECT_EQ(m_processes.started[0].program, "xdg-open");
        EXPECT_EQ(m_processes.started[0].arguments,
                  std::vector<std::string>{row(name).address.toStdString()});
        EXPECT_EQ(m_processes.started[0].show, forms::ShowState::MinimizedFocus);
        EXPECT_EQ(static_cast<int>(m_processes.started[0].show), 2);
    }
    EXPECT_EQ(m_browser.state, BrowserState::NotOpen);
    EXPECT_TRUE(m_messages.shown.empty());
    EXPECT_EQ(m_about.shows, 0);
}

TEST_F(LaunchExecutorTest, FeedbackOpensTheMailRootWithoutAPath) {
    // The address goes out as stored, with no "/" added after the bare host.
    click("CandyButton23");
    ASSERT_EQ(m_processes.started.size(), 1u);
    EXPECT_EQ(m_processes.started[0].arguments, std::vector<std::string>{"http://mail.qq.com"});
}

TEST_F(LaunchExecutorTest, AnOpenerThatCannotStartChangesNothingElse) {
    // With the recorder reporting a failed start, run neither throws nor shows a message, and no
    // browser window opens.
    m_processes.succeed = false;
    EXPECT_NO_THROW(click("CandyButton21"));
    EXPECT_TRUE(m_messages.shown.empty());
    EXPECT_EQ(m_browser.state, BrowserState::NotOpen);
}

TEST_F(LaunchExecutorTest, AboutShowsTheAboutWindowOnly) {
    // Two presses give two show() calls on the About fake, and nothing else happens.
    click("CandyButton20");
    click("CandyButton20");
    EXPECT_EQ(m_about.shows, 2);
    EXPECT_EQ(m_browser.state, BrowserState::NotOpen);
    EXPECT_TRUE(m_messages.shown.empty());
    EXPECT_TRUE(m_processes.started.empty());
}

}  // namespace
}  // namespace launcher
