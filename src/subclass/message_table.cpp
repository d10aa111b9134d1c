#include "subclass/message_table.h"

namespace subclass {
namespace {

void updatePresent(MessageTable& table) {
    table.present = 0;
    for (std::int32_t i = 0; i < table.count; ++i) {
        const auto number = static_cast<std::uint32_t>(table.entries[static_cast<std::size_t>(i)]);
        table.present |= std::uint64_t{1} << (number & 63u);
    }
}

}  // namespace

AddOutcome addMessage(MessageTable& table, std::int32_t message) {
    if (message == kAllMessages) {
        table.count = kAllMessages;
        table.present = ~std::uint64_t{0};
        return AddOutcome::Added;
    }
    if (table.count >= kMessageEntries) return AddOutcome::Overflow;
    // A table that matched everything starts over with this single message.
    const std::int32_t inUse = table.count < 0 ? 0 : table.count;
    for (std::int32_t i = 0; i < inUse; ++i) {
        std::int32_t& entry = table.entries[static_cast<std::size_t>(i)];
        if (entry == 0) {
            entry = message;
            updatePresent(table);
            return AddOutcome::Added;
        }
        if (entry == message) return AddOutcome::Added;
    }
    table.entries[static_cast<std::size_t>(inUse)] = message;
    table.count = inUse + 1;
    updatePresent(table);
    return AddOutcome::Added;
}

bool deleteMessage(MessageTable& table, std::int32_t message) {
    if (message == kAllMessages) {
        table.count = 0;
        updatePresent(table);
        return true;
    }
    for (std::int32_t i = 0; i < table.count; ++i) {
        std::int32_t& entry = table.entries[static_cast<std::size_t>(i)];
        if (entry == message) {
            entry = 0;
            updatePresent(table);
            return true;
        }
    }
    return false;
}

}  // namespace subclass
