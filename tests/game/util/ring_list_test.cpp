// The fixed ring read by distance from the newest item, and the wrapping pick by running number.

#include "engine/log/log.h"
#include "game/util/fake_list_array_zarnik.h"
#include "game/util/list_extensions_zarnik.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexlo {
namespace {

// Checks the index arithmetic of two wrapping readers. The ring is written at a moving pointer and
// read backwards from its newest item; the list is read by a running number counted from a given
// first order. Both are pushed past their length, and the ring's results are also compared with
// its raw slots and pointer.
TEST(FakeListArrayZarnik, ReadsByDistanceFromTheNewestAfterWrappingRound)
{
    FakeListArrayZarnik<std::string> ring(3);
    for (const char* item : {"a", "b", "c", "d"})
        ring.AddItem(item);
    EXPECT_EQ(ring.GetItemLast(), "d");
    EXPECT_EQ(ring.GetItemBeforeLast(), "c");
    EXPECT_EQ(ring.GetItemFromLast(2), "b");
    EXPECT_EQ(ring.GetItemFromLast(3), "d") << "a full turn back is the newest again";
    EXPECT_EQ(ring.GetItem(0), "d");
    // Four writes into three slots leave d, b, c, as d overwrites a in slot 0, and the pointer is
    // 4 mod 3 = 1. One step back from slot 0 wraps round to slot 2.
    EXPECT_EQ(ring.nextItemPointer, 1);
    EXPECT_EQ(ring.GetAbsoluteIndexFromLast(1), 2);
    EXPECT_EQ(ring.ToString(), "Fake List = d - b - c - ");
    EXPECT_EQ(FakeListArrayZarnik<int>::Mod(-1, 3), 2);
}

TEST(FakeListArrayZarnik, AFreshVectorListReadsZeroAndABadLengthActsAsOne)
{
    FakeListArrayVector3Zarnik positions(2);
    EXPECT_EQ(positions.GetItemLast(), vx::Vector3(0, 0, 0));
    // With the pointer at 0 the newest slot is (0 - 1) mod 2 = 1.
    EXPECT_EQ(positions.GetAbsoluteIndexFromLast(0), 1) << "the never-written slot before the pointer";

    for (int bad : {0, -4}) {
        vx::LogCapture log;
        FakeListArrayZarnik<int> one(bad);
        EXPECT_TRUE(
            log.ContainsError("Length must be > 0,  will set length to 1  length = " + std::to_string(bad)));
        EXPECT_EQ(one.length, 1);
        one.AddItem(5);
        one.AddItem(6);
        EXPECT_EQ(one.GetItemLast(), 6);
        // With a single slot each distance leads to slot 0, so the item before the last is again
        // 6; the 5 has been overwritten.
        EXPECT_EQ(one.GetItemBeforeLast(), 6);
        EXPECT_EQ(one.nextItemPointer, 0);
    }
}

TEST(ListExtensionsZarnik, GetItemWrapIndexWalksTheListByRunningNumber)
{
    const std::vector<int> list{10, 11, 12};
    const struct
    {
        int order;
        int item;
    } cases[] = {{1, 10}, {2, 11}, {3, 12}, {4, 10}, {7, 10}, {8, 11}};
    vx::LogCapture log;
    // The index is (order - start) mod size: order 8 gives 7 mod 3 = 1, which is item 11.
    for (const auto& c : cases)
        EXPECT_EQ(ListExtensionsZarnik::GetItemWrapIndex(list, c.order, 1), c.item) << "order " << c.order;
    EXPECT_EQ(log.Count(vx::LogLevel::Error), 0);
    // Order 0 lies below the start of 1, so it is raised to 1, which reads index 0, and an error
    // is logged.
    EXPECT_EQ(ListExtensionsZarnik::GetItemWrapIndex(list, 0, 1), 10);
    EXPECT_TRUE(
        log.ContainsError("level order is smaller than start order, will  make it = startLevelOrder"));
}

} // namespace
} // namespace vexlo
