// The slot table behind engine handles: stale ids after Retire, reuse only after Free, the
// most recently freed index first.
#include "engine/pool/slot_table.h"

#include <gtest/gtest.h>

namespace {

TEST(SlotTable, RetiredIdsGoStaleAtOnceAndTheIndexWaitsForFree)
{
    vx::SlotTable<int> table;
    const uint32_t a = table.Acquire();
    const uint32_t b = table.Acquire();
    EXPECT_NE(a, b);
    const vx::SlotId idA = table.IdOf(a);
    EXPECT_TRUE(table.Names(idA));
    EXPECT_FALSE(table.Names(vx::SlotId{}));

    table.Retire(a);
    EXPECT_FALSE(table.Names(idA));
    EXPECT_EQ(table.Acquire(), 2u); // retired but not freed: not handed out again

    table.Free(a);
    table.Free(b);
    EXPECT_EQ(table.Acquire(), b); // the most recently freed first
    const uint32_t again = table.Acquire();
    EXPECT_EQ(again, a);
    EXPECT_FALSE(table.Names(idA)); // the old id never names the new tenant
    EXPECT_TRUE(table.Names(table.IdOf(again)));
    EXPECT_EQ(table.Size(), 3u);
}

} // namespace
