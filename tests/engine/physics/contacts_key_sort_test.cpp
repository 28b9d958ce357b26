// The contact keys' radix sort against std::sort, over the spreads of serials it packs.
#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/key_sort.h"

namespace {

struct Entry
{
    // The index is a payload recording where the entry was made, so a sort that moved keys alone
    // would be caught.
    uint64_t key;
    uint32_t index;
};

TEST(ContactKeySort, GivesStdSortsOrderForEverySpreadOfSerials)
{
    struct Case
    {
        const char* what;
        // Each half of the key runs from its base to base + spread inclusive; a spread of 0 holds
        // that half constant.
        uint32_t highBase, highSpread, lowBase, lowSpread;
        size_t count;
    };
    const Case cases[] = {
        {"few pairs (the small-list path)", 1, 100, 1, 100, 60},
        {"serials under 256 (one digit)", 1, 200, 1, 200, 3000},
        {"a crowded arena's 15-bit serials (three digits)", 1, 22000, 1, 22000, 3000},
        {"only the low half varies", 7, 0, 100, 60000, 2000},
        {"only the high half varies", 5000, 3000, 42, 0, 2000},
        {"varying bits high in each half", 0x10000000u, 0x70000000u, 0x20000000u, 0x50000000u, 2500},
        {"serials wrapped round (all 64 bits vary)", 0, 0xFFFFFFFFu, 0, 0xFFFFFFFFu, 4000},
    };
    std::mt19937 random(1234);
    // Shared by all the cases on purpose: sizes and contents left by one list must not disturb the
    // sort of the next.
    std::vector<Entry> scratch;
    std::vector<uint32_t> counts;
    for (const Case& c : cases) {
        std::vector<Entry> list;
        for (size_t i = 0; i < c.count; ++i) {
            // The + 1 is done in 64 bits because a spread of 0xFFFFFFFF would wrap to 0 in 32 and
            // divide by zero.
            const uint32_t high = c.highBase + (c.highSpread ? uint32_t(random() % (uint64_t(c.highSpread) + 1)) : 0);
            const uint32_t low = c.lowBase + (c.lowSpread ? uint32_t(random() % (uint64_t(c.lowSpread) + 1)) : 0);
            list.push_back({(uint64_t(high) << 32) | low, uint32_t(i)});
        }
        // Unique keys, as a step's are.
        std::sort(list.begin(), list.end(), [](const Entry& x, const Entry& y) { return x.key < y.key; });
        // unique drops only neighbouring duplicates, hence the sort first. With no equal keys
        // there is just one right order, so the indices can be compared as well.
        list.erase(std::unique(list.begin(), list.end(), [](const Entry& x, const Entry& y) { return x.key == y.key; }),
                   list.end());
        // Undoes that sort, so the radix sort doesn't start from a list already in order.
        std::shuffle(list.begin(), list.end(), random);
        std::vector<Entry> expected = list;
        std::sort(expected.begin(), expected.end(), [](const Entry& x, const Entry& y) { return x.key < y.key; });

        vx::RadixSortByKey(list, scratch, counts);
        // Stops here on a size mismatch, before the loop could index past the end of expected.
        ASSERT_EQ(list.size(), expected.size()) << c.what;
        for (size_t i = 0; i < list.size(); ++i) {
            ASSERT_EQ(list[i].key, expected[i].key) << c.what << " at " << i;
            ASSERT_EQ(list[i].index, expected[i].index) << c.what << ": the entry travels with its key";
        }
    }
}

} // namespace
