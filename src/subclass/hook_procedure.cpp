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
void Release(WindowRecord& record) {
    if (record.windowGone) {
        DiscardGoneWindow(record.window);  // nothing to put back: the window is gone
        return;
    }
    if (forms::GetWindowProc(record.window) != HookFor(record)) return;
    forms::SetWindowProc(record.window, record.previous);
    DiscardInstalled(&record);  // the record is gone from here on
}

// Ends one hook call: releases the hook when asked to and no other call is in progress.
LRESULT Leave(WindowRecord& record, LRESULT result, bool releaseNow) {
    --record.nesting;
    if ((releaseNow || record.windowGone) && record.nesting == 0) Release(record);
    return result;
}

// Whether the message goes to the owner's callback from this table. For a message in no table
// this test and the previous procedure are all the hook does.
inline bool Wanted(const WindowRecord& record, const MessageTable& table, UINT message) {
    return record.callback && table.matches(message);
}

}  // namespace

LRESULT HookProc(void* context, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowRecord& record = *static_cast<WindowRecord*>(context);
    bool handled = false;
    LRESULT result = 0;
    ++record.nesting;

    if (record.modeQuery) {
        const std::int32_t mode = record.modeQuery();
        if (mode == kModeStopped) {
            record.releaseRequested = true;
            return Leave(record, result, true);
        }
        if (mode != kModeRunning) {  // paused: nothing may reach the owner
            result = forms::CallWindowProc(record.previous, window, message, wParam, lParam);
            return Leave(record, result, record.releaseRequested);
        }
    }

    if (Wanted(record, record.before, message)) {
        record.callback->OnSubclassMessage(true, handled, result, record.window, message, wParam,
                                           lParam, record.userValue);
        if (handled) return Leave(record, result, false);
    }

    result = forms::CallWindowProc(record.previous, window, message, wParam, lParam);
    if (record.releaseRequested && record.nesting == 1) return Leave(record, result, true);

    if (Wanted(record, record.after, message)) {
        record.callback->OnSubclassMessage(false, handled, result, record.window, message, wParam,
                                           lParam, record.userValue);
    }
    return Leave(record, result, false);
}

}  // namespace subclass
