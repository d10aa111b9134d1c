#pragma once
// One message table of an intercepted window: the messages whose delivery to the owner's
// callback was asked for at one delivery point (before or after the previous procedure).
#include <array>
#include <cstdint>

#include "forms/message_types.h"
#include "subclass/subclass_service.h"

namespace subclass {

struct MessageTable {
    // 0: matches nothing; 1..kMessageEntries: the first `count` entries are in use (an entry 0 is
    // a hole left by a deletion); kAllMessages: matches every message.
    std::int32_t count = 0;
    // Quick rejection: bit (n mod 64) is set for every number n among the entries in use, and
    // every bit while the table matches everything. Kept up to date by addMessage and
    // deleteMessage.
    std::uint64_t present = 0;
    std::array<std::int32_t, kMessageEntries> entries{};

    // Plain comparison of the entries in use, so a hole matches WM_NULL.
    bool matches(forms::UINT message) const {
        if (((present >> (message & 63u)) & 1u) == 0) return false;
        if (count == kAllMessages) return true;
        const auto number = static_cast<std::int32_t>(message);
        for (std::int32_t i = 0; i < count; ++i) {
            if (entries[static_cast<std::size_t>(i)] == number) return true;
        }
        return false;
    }
};

enum class AddOutcome { Added, Overflow };

// kAllMessages makes the table match everything. Otherwise the message fills the first hole,
// or is already there, or is appended; a table whose count has reached kMessageEntries overflows
// (even with a hole) and stays unchanged.
AddOutcome addMessage(MessageTable& table, std::int32_t message);

// kAllMessages empties the table. Otherwise the first entry equal to the message becomes a
// hole (the count stays); returns false when no entry in use equals the message.
bool deleteMessage(MessageTable& table, std::int32_t message);

}  // namespace subclass
