/*
 * Decides when the browser engine is warmed and when it is let go, and carries that out.
 * nextWarming is a pure table from state and event to the next state and one command. PageWarmer
 * keeps the state, passes each event through that table, and turns the command into calls on the
 * caller's timers and engine.
 */
#include "launcher/page_warming.h"

namespace launcher {

using Timer = WarmingTimers::Timer;

WarmingTransition nextWarming(WarmingState state, WarmingEvent event) {
    using enum WarmingState;
    using Command = WarmingCommand;
    // A page opened takes the engine over in every state; in use, nothing changes any more.
    if (state == InUse) return {InUse, Command::None};
    // A page opened in any other state stops both timers, so no pending rest or let-go event can
    // warm or let go the engine that the browser window now uses.
    if (event == WarmingEvent::PageOpened) return {InUse, Command::StopTimers};
    switch (state) {
        case Cold:
            if (event == WarmingEvent::RestOnPageButton) return {Resting, Command::StartRestTimer};
            return {Cold, Command::None};  // includes a timer's late event
        case Resting:
            switch (event) {
                case WarmingEvent::RestOnPageButton:
                    return {Resting,
                            Command::StartRestTimer};  // the next button: the rest starts anew
                case WarmingEvent::PointerLeft:
                    return {Cold, Command::StopRestTimer};
                case WarmingEvent::RestElapsed:
                    // A trace: Cold plus RestOnPageButton gives Resting and a 300 ms rest timer.
                    // RestElapsed then gives Warm, the engine warmed and a 2-minute let-go timer.
                    // LetGoElapsed then gives Cold with LetGo.
                    return {Warm, Command::WarmEngine};
                default:
                    return {Resting, Command::None};
            }
        case Warm:
            switch (event) {
                case WarmingEvent::RestOnPageButton:
                    return {Warm, Command::RestartLetGoTimer};
                case WarmingEvent::LetGoElapsed:
                    return {Cold, Command::LetGo};
                default:
                    return {Warm, Command::None};
            }
        case InUse:
            break;
    }
    return {state, Command::None};
}

bool opensBrowserPage(const LaunchAction& action) {
    return action.kind == ActionKind::OpenPageMaximized || action.kind == ActionKind::OpenPageSized;
}

void PageWarmer::handle(WarmingEvent event) {
    const WarmingTransition transition = nextWarming(m_state, event);
    // The state is stored before the command runs.
    m_state = transition.state;
    run(transition.command);
}

void PageWarmer::run(WarmingCommand command) {
    switch (command) {
        case WarmingCommand::None:
            return;
        case WarmingCommand::StartRestTimer:
            m_timers.start(Timer::Rest, kWarmingRest);
            return;
        case WarmingCommand::StopRestTimer:
            m_timers.stop(Timer::Rest);
            return;
        case WarmingCommand::WarmEngine:
            m_engine.warm();
            m_timers.start(Timer::LetGo, kWarmingLetGo);
            return;
        case WarmingCommand::RestartLetGoTimer:
            m_timers.start(Timer::LetGo, kWarmingLetGo);
            return;
        case WarmingCommand::LetGo:
            // No timer is stopped here: LetGo comes only from LetGoElapsed, so the let-go timer
            // has run out, and in Warm the rest timer is not running.
            m_engine.letGo();
            return;
        case WarmingCommand::StopTimers:
            m_timers.stop(Timer::Rest);
            m_timers.stop(Timer::LetGo);
            return;
    }
}

}  // namespace launcher
