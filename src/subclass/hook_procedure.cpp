#include "subclass/hook_procedure.h"

#include "forms/window_registry.h"
#include "subclass/record_store.h"

namespace subclass {
namespace {

// Run modes answered by the development environment's mode query.
constexpr std::int32_t kModeRunning = 1;
constexpr std::int32_t kModeStopped = 0;

// Puts the previous procedure back and frees the record. Called only when no other message is
// in progress through the hook. While another procedure has been installed above the hook,
// putting ours back would cut that one out of the chain: the hook then stays in place, passes
// every message through, and tries again after the next one.
void release(WindowRecord& record) {
    if (record.windowGone) {
        discardGoneWindow(record.window);  // nothing to put back: the window is gone
        return;
    }
    if (forms::getWindowProc(record.window) != hookFor(record)) return;
    forms::setWindowProc(record.window, record.previous);
    discardInstalled(&record);  // the record is gone from here on
}

// Ends one hook call: releases the hook when asked to and no other call is in progress.
LRESULT leave(WindowRecord& record, LRESULT result, bool releaseNow) {
    --record.nesting;
    if ((releaseNow || record.windowGone) && record.nesting == 0) release(record);
    return result;
}

// Whether the message goes to the owner's callback from this table. For a message in no table
// this test and the previous procedure are all the hook does.
inline bool wanted(const WindowRecord& record, const MessageTable& table, UINT message) {
    return record.callback && table.matches(message);
}

// The rest of a hook call once the previous procedure has answered: a release asked for
// meanwhile, then the owner's callback after the previous procedure.
LRESULT afterPrevious(WindowRecord& record, UINT message, WPARAM wParam, LPARAM lParam,
                      LRESULT result) {
    if (record.releaseRequested && record.nesting == 1) return leave(record, result, true);

    if (wanted(record, record.after, message)) {
        bool handled = false;
        record.callback->onSubclassMessage(false, handled, result, record.window, message, wParam,
                                           lParam, record.userValue);
    }
    return leave(record, result, false);
}

// A hook call in full: the run mode, the callback before the previous procedure, the
// previous procedure and what follows it.
[[gnu::noinline]] LRESULT fullHookCall(WindowRecord& record, HWND window, UINT message,
                                       WPARAM wParam, LPARAM lParam) {
    bool handled = false;
    LRESULT result = 0;
    ++record.nesting;

    if (record.modeQuery) {
        const std::int32_t mode = record.modeQuery();
        if (mode == kModeStopped) {
            record.releaseRequested = true;
            return leave(record, result, true);
        }
        if (mode != kModeRunning) {  // paused: nothing may reach the owner
            result = forms::callWindowProc(record.previous, window, message, wParam, lParam);
            return leave(record, result, record.releaseRequested);
        }
    }

    if (wanted(record, record.before, message)) {
        record.callback->onSubclassMessage(true, handled, result, record.window, message, wParam,
                                           lParam, record.userValue);
        if (handled) return leave(record, result, false);
    }

    result = forms::callWindowProc(record.previous, window, message, wParam, lParam);
    return afterPrevious(record, message, wParam, lParam, result);
}

}  // namespace

// Most messages to an intercepted window are wanted at neither delivery point, outside a
// development environment, with no release pending: for them the hook only counts itself in
// and out around the previous procedure. Anything else, or a message that merely shares its
// bit in wantedBits with a wanted one, takes the full call, with the same outcome it would
// have had from the start.
LRESULT hookProc(void* context, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowRecord& record = *static_cast<WindowRecord*>(context);
    const std::uint64_t bit = std::uint64_t{1} << (message & 63u);
    if (record.modeQuery || (record.wantedBits & bit) != 0) {
        return fullHookCall(record, window, message, wParam, lParam);
    }
    ++record.nesting;
    const LRESULT result = forms::callWindowProc(record.previous, window, message, wParam, lParam);
    // The previous procedure may have asked for the release, destroyed the window or changed
    // the tables.
    if (record.releaseRequested || record.windowGone || (record.wantedBits & bit) != 0) {
        return afterPrevious(record, message, wParam, lParam, result);
    }
    --record.nesting;
    return result;
}

}  // namespace subclass
