#pragma once
// The record of one intercepted window. The hook procedure is installed with the record as its
// context, so every message finds its record without a lookup.
#include <cstdint>

#include "forms/window_procedure.h"
#include "subclass/dev_environment.h"
#include "subclass/message_table.h"
#include "subclass/subclass_service.h"

namespace subclass {

// Aligned to a cache line, so the fields a message in no table reads share one.
struct alignas(64) WindowRecord {
    // Hook calls now running on this record (each message in progress through the hook,
    // nested ones included). The record is released only by the outermost of them.
    std::int32_t nesting = 0;
    // Set once the hook's removal has been asked for.
    bool releaseRequested = false;
    // Set when the window is destroyed; while a message to it is in progress through its
    // hooks, the outermost hook call frees the records of the window on its way out.
    bool windowGone = false;
    HWND window = 0;
    // The development environment's run-mode query; null outside one.
    ModeQuery modeQuery = nullptr;
    // The owner, held without ownership; the owner stops the interception before it goes.
    SubclassOwner* owner = nullptr;
    // The window's procedure before the hook was installed.
    forms::WndProc previous;
    // Whose onSubclassMessage receives the messages; null when the owner has no callback.
    SubclassOwner* callback = nullptr;
    // Bit (n mod 64) is set for every message n that either table may match, while there is a
    // callback: a message whose bit is clear reaches the callback at neither point. Beside
    // the fields above, so that such a message reads nothing further of the record.
    std::uint64_t wantedBits = 0;
    MessageTable before;
    MessageTable after;
    // Handed to the callback by reference.
    std::intptr_t userValue = 0;
};

// Brings wantedBits up to date after a change of either table or of the callback.
inline void updateWantedBits(WindowRecord& record) {
    record.wantedBits = record.callback ? record.before.present | record.after.present : 0;
}

}  // namespace subclass
