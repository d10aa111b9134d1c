// The message tables: filling holes, refusing duplicates and overflow, matching.
#include "subclass/message_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace subclass {
namespace {

std::vector<std::int32_t> InUse(const MessageTable& table) {
    const std::int32_t n = table.count < 0 ? 0 : table.count;
    return {table.entries.begin(), table.entries.begin() + n};
}

MessageTable Holding(std::initializer_list<std::int32_t> messages) {
    MessageTable table;
    for (std::int32_t m : messages) EXPECT_EQ(AddMessage(table, m), AddOutcome::Added);
    return table;
}

TEST(MessageTableTest, NewTableMatchesNothing) {
    const MessageTable table;
    for (forms::UINT m : {0u, 1u, 0x200u, 0xFFFFFFFFu}) EXPECT_FALSE(table.matches(m)) << m;
}

TEST(MessageTableTest, AddAppendsInOrder) {
    const MessageTable table = Holding({0x200, 0x2A3, 0x201});
    EXPECT_EQ(table.count, 3);
    EXPECT_EQ(InUse(table), (std::vector<std::int32_t>{0x200, 0x2A3, 0x201}));
}

TEST(MessageTableTest, DuplicateIsStoredOnce) {
    MessageTable table = Holding({0x200, 0x2A3});
    EXPECT_EQ(AddMessage(table, 0x200), AddOutcome::Added);
    EXPECT_EQ(AddMessage(table, 0x2A3), AddOutcome::Added);
    EXPECT_EQ(InUse(table), (std::vector<std::int32_t>{0x200, 0x2A3}));
}

TEST(MessageTableTest, DeleteLeavesAHoleAndKeepsTheCount) {
    MessageTable table = Holding({1, 2, 3});
    EXPECT_TRUE(DeleteMessage(table, 2));
    EXPECT_EQ(InUse(table), (std::vector<std::int32_t>{1, 0, 3}));
    EXPECT_FALSE(table.matches(2));
    EXPECT_TRUE(table.matches(0));  // a hole compares equal to WM_NULL
}

TEST(MessageTableTest, NextAddFillsTheFirstHoleBeforeGrowing) {
    MessageTable table = Holding({1, 2, 3, 4});
    DeleteMessage(table, 3);
    DeleteMessage(table, 2);
    AddMessage(table, 9);
    EXPECT_EQ(InUse(table), (std::vector<std::int32_t>{1, 9, 0, 4}));
    AddMessage(table, 8);
    AddMessage(table, 7);
    EXPECT_EQ(InUse(table), (std::vector<std::int32_t>{1, 9, 8, 4, 7}));
}

TEST(MessageTableTest, MessageAfterAHoleIsFoundAsDuplicateOnlyIfBeforeTheHole) {
    // The scan stops at the first hole, so a message stored after it is stored again there.
    MessageTable table = Holding({1, 2, 3});
    DeleteMessage(table, 1);
    AddMessage(table, 3);
    EXPECT_EQ(InUse(table), (std::vector<std::int32_t>{3, 2, 3}));
    EXPECT_TRUE(DeleteMessage(table, 3));
    EXPECT_TRUE(table.matches(3));
}

TEST(MessageTableTest, DeleteRemovesOnlyTheFirstEqualEntry) {
    MessageTable table = Holding({5, 6});
    DeleteMessage(table, 5);
    AddMessage(table, 6);  // fills the hole: {6, 6}
    EXPECT_TRUE(DeleteMessage(table, 6));
    EXPECT_EQ(InUse(table), (std::vector<std::int32_t>{0, 6}));
}

TEST(MessageTableTest, DeleteOfMissingMessageFailsAndChangesNothing) {
    MessageTable table = Holding({1, 2});
    DeleteMessage(table, 1);
    const MessageTable before = table;
    EXPECT_FALSE(DeleteMessage(table, 0x200));
    EXPECT_FALSE(DeleteMessage(table, 1));
    EXPECT_EQ(InUse(table), InUse(before));
    EXPECT_EQ(table.count, before.count);
}

TEST(MessageTableTest, EntriesBeyondTheCountAreNotCompared) {
    MessageTable table = Holding({1, 2, 3});
    DeleteMessage(table, ALL_MESSAGES);
    EXPECT_FALSE(table.matches(2));
    EXPECT_FALSE(DeleteMessage(table, 2));
    AddMessage(table, 4);
    EXPECT_EQ(InUse(table), (std::vector<std::int32_t>{4}));
    EXPECT_FALSE(table.matches(2));
}

TEST(MessageTableTest, FullTableOverflowsEvenWithAHole) {
    MessageTable table;
    for (std::int32_t m = 1; m <= MSG_ENTRIES; ++m) {
        ASSERT_EQ(AddMessage(table, m), AddOutcome::Added) << m;
    }
    EXPECT_EQ(AddMessage(table, 100), AddOutcome::Overflow);
    EXPECT_EQ(AddMessage(table, 5), AddOutcome::Overflow);  // even a duplicate

    DeleteMessage(table, 5);
    const std::vector<std::int32_t> withHole = InUse(table);
    EXPECT_EQ(AddMessage(table, 100), AddOutcome::Overflow);
    EXPECT_EQ(AddMessage(table, 5), AddOutcome::Overflow);
    EXPECT_EQ(InUse(table), withHole);
    EXPECT_EQ(table.count, MSG_ENTRIES);
}

TEST(MessageTableTest, AllMessagesMatchesEverythingAndIgnoresEntries) {
    MessageTable table = Holding({1});
    AddMessage(table, ALL_MESSAGES);
    EXPECT_EQ(table.count, ALL_MESSAGES);
    for (forms::UINT m : {0u, 1u, 0x200u, 0xFFFFFFFFu}) EXPECT_TRUE(table.matches(m)) << m;
}

TEST(MessageTableTest, AllMessagesCanBeAddedToAFullTable) {
    MessageTable table;
    for (std::int32_t m = 1; m <= MSG_ENTRIES; ++m) AddMessage(table, m);
    EXPECT_EQ(AddMessage(table, ALL_MESSAGES), AddOutcome::Added);
    EXPECT_TRUE(table.matches(0x4000));
}

TEST(MessageTableTest, SingleMessageAddedToAllMessagesTableBecomesItsOnlyEntry) {
    MessageTable table = Holding({7, 8});
    AddMessage(table, ALL_MESSAGES);
    AddMessage(table, 0x2A3);
    EXPECT_EQ(table.count, 1);
    EXPECT_EQ(InUse(table), (std::vector<std::int32_t>{0x2A3}));
    EXPECT_FALSE(table.matches(7));
}

TEST(MessageTableTest, DeletingAllMessagesEmptiesAnyTable) {
    for (MessageTable table : {Holding({}), Holding({1, 2}), Holding({ALL_MESSAGES})}) {
        EXPECT_TRUE(DeleteMessage(table, ALL_MESSAGES));
        EXPECT_EQ(table.count, 0);
        EXPECT_FALSE(table.matches(0));
        EXPECT_FALSE(table.matches(1));
    }
}

TEST(MessageTableTest, MessageNumbersCompareAsTheir32BitPattern) {
    const MessageTable table = Holding({-2});
    EXPECT_TRUE(table.matches(0xFFFFFFFEu));
    EXPECT_FALSE(table.matches(0x7FFFFFFEu));
}

TEST(MessageTableTest, NumbersSharingLowBitsWithAnEntryDoNotMatch) {
    MessageTable table = Holding({0x200, 0x2A3, -1 - 64});
    for (forms::UINT m : {0x240u, 0x1200u, 0u, 0x263u, 0x2E3u, 0xFFFFFFFFu, 0xFFFFFF7Fu}) {
        EXPECT_FALSE(table.matches(m)) << std::hex << m;
    }
    for (forms::UINT m : {0x200u, 0x2A3u, 0xFFFFFFBFu}) EXPECT_TRUE(table.matches(m)) << m;
}

TEST(MessageTableTest, MatchingFollowsEveryChangeOfTheEntries) {
    // After each step, every number near the entries matches exactly when it is in use.
    // 0x205 fills the hole left by 7 with a number whose low bits no entry had before.
    MessageTable table;
    const std::int32_t steps[][2] = {
        {+1, 0x200}, {+1, 0x240},        {+1, 7},     {-1, 0x200}, {+1, 0x280},
        {-1, 7},     {+1, 0x205},        {-1, 0x240}, {+1, 64},    {-1, ALL_MESSAGES},
        {+1, 0x2A3}, {+1, ALL_MESSAGES}, {+1, 0x200}};
    for (const auto& [op, message] : steps) {
        if (op > 0) {
            AddMessage(table, message);
        } else {
            DeleteMessage(table, message);
        }
        const std::vector<std::int32_t> inUse = InUse(table);
        for (forms::UINT m = 0; m < 0x400; ++m) {
            const bool expected =
                table.count == ALL_MESSAGES ||
                std::find(inUse.begin(), inUse.end(), static_cast<std::int32_t>(m)) != inUse.end();
            ASSERT_EQ(table.matches(m), expected) << "after " << op << " " << message << ": " << m;
        }
    }
}

}  // namespace
}  // namespace subclass
