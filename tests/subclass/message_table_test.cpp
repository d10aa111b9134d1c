// The message tables: filling holes, refusing duplicates and overflow, matching.
#include "subclass/message_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace subclass {
namespace {

// Returns the slots from the start up to count, treating a negative count (the all-messages state)
// as no entries. Holes inside that range appear as 0.
std::vector<std::int32_t> entriesInUse(const MessageTable& table) {
    const std::int32_t n = table.count < 0 ? 0 : table.count;
    return {table.entries.begin(), table.entries.begin() + n};
}

// Builds a table by adding each message in order. It fails the calling test if any add reports
// something other than Added.
MessageTable holding(std::initializer_list<std::int32_t> messages) {
    MessageTable table;
    for (std::int32_t m : messages) EXPECT_EQ(addMessage(table, m), AddOutcome::Added);
    return table;
}

TEST(MessageTableTest, NewTableMatchesNothing) {
    const MessageTable table;
    // A default table has count zero, so even 0, which a hole would match, finds nothing.
    for (forms::UINT m : {0u, 1u, 0x200u, 0xFFFFFFFFu}) EXPECT_FALSE(table.matches(m)) << m;
}

TEST(MessageTableTest, AddAppendsInOrder) {
    const MessageTable table = holding({0x200, 0x2A3, 0x201});
    EXPECT_EQ(table.count, 3);
    EXPECT_EQ(entriesInUse(table), (std::vector<std::int32_t>{0x200, 0x2A3, 0x201}));
}

TEST(MessageTableTest, DuplicateIsStoredOnce) {
    MessageTable table = holding({0x200, 0x2A3});
    // Adding a message already present reports Added but does not append a second copy.
    EXPECT_EQ(addMessage(table, 0x200), AddOutcome::Added);
    EXPECT_EQ(addMessage(table, 0x2A3), AddOutcome::Added);
    EXPECT_EQ(entriesInUse(table), (std::vector<std::int32_t>{0x200, 0x2A3}));
}

TEST(MessageTableTest, DeleteLeavesAHoleAndKeepsTheCount) {
    MessageTable table = holding({1, 2, 3});
    // The deleted slot becomes 0 while count stays at 3, so later entries keep their positions.
    EXPECT_TRUE(deleteMessage(table, 2));
    EXPECT_EQ(entriesInUse(table), (std::vector<std::int32_t>{1, 0, 3}));
    EXPECT_FALSE(table.matches(2));
    EXPECT_TRUE(table.matches(0));  // a hole compares equal to WM_NULL
}

TEST(MessageTableTest, NextAddFillsTheFirstHoleBeforeGrowing) {
    MessageTable table = holding({1, 2, 3, 4});
    deleteMessage(table, 3);
    deleteMessage(table, 2);
    // Deleting 3 and then 2 leaves holes at indexes 2 and 1. 9 takes index 1, the first hole by
    // position rather than the one made first.
    addMessage(table, 9);
    EXPECT_EQ(entriesInUse(table), (std::vector<std::int32_t>{1, 9, 0, 4}));
    addMessage(table, 8);
    // 8 fills the remaining hole at index 2; only then does 7 grow the table to count 5.
    addMessage(table, 7);
    EXPECT_EQ(entriesInUse(table), (std::vector<std::int32_t>{1, 9, 8, 4, 7}));
}

TEST(MessageTableTest, MessageAfterAHoleIsFoundAsDuplicateOnlyIfBeforeTheHole) {
    // The scan stops at the first hole, so a message stored after it is stored again there.
    MessageTable table = holding({1, 2, 3});
    deleteMessage(table, 1);
    // The hole is at index 0. The duplicate scan stops there before reaching the 3 at index 2, so
    // 3 is written into index 0.
    addMessage(table, 3);
    EXPECT_EQ(entriesInUse(table), (std::vector<std::int32_t>{3, 2, 3}));
    EXPECT_TRUE(deleteMessage(table, 3));
    // Delete clears only the first 3, at index 0, so the copy at index 2 still matches.
    EXPECT_TRUE(table.matches(3));
}

TEST(MessageTableTest, DeleteRemovesOnlyTheFirstEqualEntry) {
    MessageTable table = holding({5, 6});
    deleteMessage(table, 5);
    addMessage(table, 6);  // fills the hole: {6, 6}
    // Delete stops at the first match, so the second 6 survives.
    EXPECT_TRUE(deleteMessage(table, 6));
    EXPECT_EQ(entriesInUse(table), (std::vector<std::int32_t>{0, 6}));
}

TEST(MessageTableTest, DeleteOfMissingMessageFailsAndChangesNothing) {
    MessageTable table = holding({1, 2});
    deleteMessage(table, 1);
    // Snapshot of a table with one hole, used to show that a failed delete alters neither the
    // slots nor count.
    const MessageTable before = table;
    EXPECT_FALSE(deleteMessage(table, 0x200));
    // 1 is already deleted, so deleting it again fails; its hole does not count as 1.
    EXPECT_FALSE(deleteMessage(table, 1));
    EXPECT_EQ(entriesInUse(table), entriesInUse(before));
    EXPECT_EQ(table.count, before.count);
}

TEST(MessageTableTest, EntriesBeyondTheCountAreNotCompared) {
    MessageTable table = holding({1, 2, 3});
    // Deleting kAllMessages sets count to 0 without clearing the slots. The old 1, 2 and 3 stay in
    // storage but outside the compared range.
    deleteMessage(table, kAllMessages);
    EXPECT_FALSE(table.matches(2));
    EXPECT_FALSE(deleteMessage(table, 2));
    // The add writes at index 0, over the stale 1, and count becomes 1. The stale 2 at index 1
    // stays unreachable.
    addMessage(table, 4);
    EXPECT_EQ(entriesInUse(table), (std::vector<std::int32_t>{4}));
    EXPECT_FALSE(table.matches(2));
}

TEST(MessageTableTest, FullTableOverflowsEvenWithAHole) {
    MessageTable table;
    // Fills every one of the kMessageEntries slots with the distinct messages 1 to
    // kMessageEntries.
    for (std::int32_t m = 1; m <= kMessageEntries; ++m) {
        ASSERT_EQ(addMessage(table, m), AddOutcome::Added) << m;
    }
    EXPECT_EQ(addMessage(table, 100), AddOutcome::Overflow);
    EXPECT_EQ(addMessage(table, 5), AddOutcome::Overflow);  // even a duplicate

    // With count at the maximum, a hole inside the range does not make room: both adds still
    // overflow, and the hole is left as it was.
    deleteMessage(table, 5);
    const std::vector<std::int32_t> withHole = entriesInUse(table);
    EXPECT_EQ(addMessage(table, 100), AddOutcome::Overflow);
    EXPECT_EQ(addMessage(table, 5), AddOutcome::Overflow);
    EXPECT_EQ(entriesInUse(table), withHole);
    EXPECT_EQ(table.count, kMessageEntries);
}

TEST(MessageTableTest, AllMessagesMatchesEverythingAndIgnoresEntries) {
    MessageTable table = holding({1});
    // kAllMessages is stored as the count itself, so matching no longer looks at any entry.
    addMessage(table, kAllMessages);
    EXPECT_EQ(table.count, kAllMessages);
    for (forms::UINT m : {0u, 1u, 0x200u, 0xFFFFFFFFu}) EXPECT_TRUE(table.matches(m)) << m;
}

TEST(MessageTableTest, AllMessagesCanBeAddedToAFullTable) {
    MessageTable table;
    for (std::int32_t m = 1; m <= kMessageEntries; ++m) addMessage(table, m);
    // The all-messages switch needs no slot, so it succeeds even when every slot is taken.
    EXPECT_EQ(addMessage(table, kAllMessages), AddOutcome::Added);
    EXPECT_TRUE(table.matches(0x4000));
}

TEST(MessageTableTest, SingleMessageAddedToAllMessagesTableBecomesItsOnlyEntry) {
    MessageTable table = holding({7, 8});
    addMessage(table, kAllMessages);
    // Adding one message to an all-messages table replaces it with a one-entry table, so the
    // earlier 7 and 8 are gone.
    addMessage(table, 0x2A3);
    EXPECT_EQ(table.count, 1);
    EXPECT_EQ(entriesInUse(table), (std::vector<std::int32_t>{0x2A3}));
    EXPECT_FALSE(table.matches(7));
}

TEST(MessageTableTest, DeletingAllMessagesEmptiesAnyTable) {
    // Covers an empty table, a populated one and an all-messages one. Each must end at count 0,
    // with not even a hole matching 0.
    for (MessageTable table : {holding({}), holding({1, 2}), holding({kAllMessages})}) {
        EXPECT_TRUE(deleteMessage(table, kAllMessages));
        EXPECT_EQ(table.count, 0);
        EXPECT_FALSE(table.matches(0));
        EXPECT_FALSE(table.matches(1));
    }
}

TEST(MessageTableTest, MessageNumbersCompareAsTheir32BitPattern) {
    // -2 is stored signed but compared as its unsigned pattern 0xFFFFFFFE. The top bit counts, so
    // 0x7FFFFFFE misses.
    const MessageTable table = holding({-2});
    EXPECT_TRUE(table.matches(0xFFFFFFFEu));
    EXPECT_FALSE(table.matches(0x7FFFFFFEu));
}

TEST(MessageTableTest, NumbersSharingLowBitsWithAnEntryDoNotMatch) {
    // -1 - 64 is -65, pattern 0xFFFFFFBF. Each miss below differs from some entry in only a few
    // bits; for example, 0x2E3 differs from 0x2A3 in bit 6 alone. So matching must compare whole
    // values.
    MessageTable table = holding({0x200, 0x2A3, -1 - 64});
    for (forms::UINT m : {0x240u, 0x1200u, 0u, 0x263u, 0x2E3u, 0xFFFFFFFFu, 0xFFFFFF7Fu}) {
        EXPECT_FALSE(table.matches(m)) << std::hex << m;
    }
    for (forms::UINT m : {0x200u, 0x2A3u, 0xFFFFFFBFu}) EXPECT_TRUE(table.matches(m)) << m;
}

TEST(MessageTableTest, MatchingFollowsEveryChangeOfTheEntries) {
    // After each step, every number near the entries matches exactly when it is in use.
    // 0x205 fills the hole left by 7 with a number whose low bits no entry had before.
    MessageTable table;
    // Each step is {+1, message} to add or {-1, message} to delete. The sequence makes holes,
    // refills them, resets with kAllMessages, switches to all-messages and then back to a single
    // entry.
    const std::int32_t steps[][2] = {
        {+1, 0x200}, {+1, 0x240},        {+1, 7},     {-1, 0x200}, {+1, 0x280},
        {-1, 7},     {+1, 0x205},        {-1, 0x240}, {+1, 64},    {-1, kAllMessages},
        {+1, 0x2A3}, {+1, kAllMessages}, {+1, 0x200}};
    for (const auto& [op, message] : steps) {
        if (op > 0) {
            addMessage(table, message);
        } else {
            deleteMessage(table, message);
        }
        const std::vector<std::int32_t> inUse = entriesInUse(table);
        // Every number below 0x400 is checked after each step. That covers 0, 7, 64 and the 0x200
        // to 0x2A3 entries together with their neighbours.
        for (forms::UINT m = 0; m < 0x400; ++m) {
            // Reference answer: the all-messages state matches everything; otherwise, a linear
            // search of the in-use slots, with holes included as 0.
            const bool expected =
                table.count == kAllMessages ||
                std::find(inUse.begin(), inUse.end(), static_cast<std::int32_t>(m)) != inUse.end();
            ASSERT_EQ(table.matches(m), expected) << "after " << op << " " << message << ": " << m;
        }
    }
}

}  // namespace
}  // namespace subclass
