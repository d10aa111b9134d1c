#pragma once
// When the browser engine is warmed and when a warmed engine is let go. People rest the pointer
// on a button for a moment before they click it: a rest on a button that opens a page in the
// browser window warms the engine, so that the click finds it ready. An engine warmed for
// nothing is let go after a while. Plain C++: the timers and the engine are the caller's.
#include <chrono>

#include "launcher/launch_action.h"

namespace launcher {

// How long the pointer rests on a page button before the engine is warmed.
inline constexpr std::chrono::milliseconds kWarmingRest{300};
// How long a warmed engine waits for a page before it is let go.
inline constexpr std::chrono::milliseconds kWarmingLetGo = std::chrono::minutes(2);

enum class WarmingState {
    Cold,     // nothing warmed
    Resting,  // the pointer rests on a page button; the rest timer runs
    Warm,     // the engine was warmed; the let-go timer runs
    InUse,    // a page was opened: the engine is the browser window's now
};

enum class WarmingEvent {
    RestOnPageButton,  // the pointer entered a button that opens a page in the browser window
    PointerLeft,       // it left that button
    RestElapsed,       // the rest timer ran out
    LetGoElapsed,      // the let-go timer ran out
    PageOpened,        // a page is opened in the browser window
};

// What the caller does on a transition; each one needs at most one command.
enum class WarmingCommand {
    None,
    StartRestTimer,  // (again, if it runs)
    StopRestTimer,
    WarmEngine,         // warm the engine and start the let-go timer
    RestartLetGoTimer,  // the user shows interest again: the warmed engine waits longer
    LetGo,              // let the engine go
    StopTimers,
};

struct WarmingTransition {
    WarmingState state;
    WarmingCommand command;

    friend bool operator==(const WarmingTransition&, const WarmingTransition&) = default;
};

WarmingTransition nextWarming(WarmingState state, WarmingEvent event);

// Whether a button's action opens a page in the launcher's own browser window.
bool opensBrowserPage(const LaunchAction& action);

// The timers the decisions start and stop; a test drives them by hand.
class WarmingTimers {
  public:
    enum class Timer { Rest, LetGo };
    virtual ~WarmingTimers() = default;
    virtual void start(Timer timer, std::chrono::milliseconds interval) = 0;
    virtual void stop(Timer timer) = 0;
};

// The engine that the decisions warm and let go.
class WarmingEngine {
  public:
    virtual ~WarmingEngine() = default;
    virtual void warm() = 0;
    virtual void letGo() = 0;
};

// Follows the events, runs the commands.
class PageWarmer {
  public:
    PageWarmer(WarmingTimers& timers, WarmingEngine& engine) : m_timers(timers), m_engine(engine) {}

    void handle(WarmingEvent event);
    WarmingState state() const { return m_state; }

  private:
    void run(WarmingCommand command);

    WarmingTimers& m_timers;
    WarmingEngine& m_engine;
    WarmingState m_state = WarmingState::Cold;
};

}  // namespace launcher
