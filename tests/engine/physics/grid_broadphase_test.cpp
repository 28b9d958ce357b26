// The grid's buckets against a plain model of which cells each proxy is binned in, through
// inserts, single and batched moves (one cell to another, to many cells, to the large list, to
// nowhere and back), removals, crowded cells whose chains grow and shrink, and table growth.
#include "engine/physics/grid_broadphase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

using vx::Aabb;
using vx::CellRange;
using vx::GridBroadphase;
using vx::Vector3;

struct Model
{
    std::vector<bool> present;
    std::vector<CellRange> binned; // BinRange of the last box
};

// Every bucket holds each binned proxy once per cell of its range, every large proxy is listed
// once, and a walk of each proxy's cells meets it.
void ExpectMatches(const GridBroadphase& grid, const Model& m)
{
    std::vector<int64_t> seen(m.present.size(), 0);
    const CellRange everything{-(1 << 20), -(1 << 20), 1 << 20, 1 << 20}; // wider than the table: one walk
    grid.ForEach(everything, [&](uint32_t id) {
        ++seen[id];
        return true;
    });
    size_t entries = 0, large = 0;
    for (uint32_t id = 0; id < m.present.size(); ++id) {
        const CellRange& r = m.binned[id];
        const bool isLarge = m.present[id] && r.cellCount() > GridBroadphase::LargeCellLimit;
        const int64_t expected = !m.present[id] ? 0 : isLarge ? 1 : r.cellCount();
        ASSERT_EQ(seen[id], expected) << "proxy " << id;
        ASSERT_EQ(grid.IsLarge(id), isLarge) << "proxy " << id;
        large += isLarge ? 1 : 0;
        entries += isLarge ? 0 : size_t(expected);
        if (!m.present[id] || isLarge || r.empty()) continue;
        bool met = false;
        grid.ForEachInCell(r.x1, r.z1, [&](uint32_t j) {
            met = met || j == id;
            return true;
        });
        ASSERT_TRUE(met) << "proxy " << id << " missing from its cell";
    }
    EXPECT_EQ(grid.entryCount(), entries);
    EXPECT_EQ(grid.largeCount(), large);
}

TEST(GridBroadphase, BucketsMatchTheModelThroughMovesBatchesRemovalsAndGrowth)
{
    GridBroadphase grid;
    Model m;
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // Most proxies crowd a few cells (chains of several blocks); some spread wide, some are
    // large, some go non-finite (binned nowhere).
    auto randomBox = [&](bool crowded) {
        const float spread = crowded ? 12.0f : 2000.0f;
        const float cx = (unit(rng) - 0.5f) * spread;
        const float cz = (unit(rng) - 0.5f) * spread;
        const float kind = unit(rng);
        float h = 0.5f + unit(rng); // loose
        if (kind > 0.97f) h = 60.0f; // large
        else if (kind > 0.85f) h = 2.0f + 6.0f * unit(rng); // several cells
        if (kind < 0.02f) {
            const float nan = std::numeric_limits<float>::quiet_NaN();
            return Aabb{{nan, 0.0f, nan}, {nan, 0.0f, nan}};
        }
        return Aabb{{cx - h, -1.0f, cz - h}, {cx + h, 1.0f, cz + h}};
    };
    constexpr uint32_t Ids = 3000;
    m.present.assign(Ids, false);
    m.binned.assign(Ids, CellRange{});
    std::vector<GridBroadphase::PendingMove> batch;
    for (int round = 0; round < 40; ++round) {
        const bool crowded = round % 3 != 2;
        for (int op = 0; op < 400; ++op) {
            const uint32_t id = uint32_t(unit(rng) * float(Ids)) % Ids;
            const Aabb box = randomBox(crowded);
            // As in the sync, a proxy is queued at most once per batch and left alone until it runs.
            bool queued = false;
            for (const auto& q : batch) queued = queued || q.id == id;
            if (queued) continue;
            if (!m.present[id]) {
                grid.Insert(id, box);
                m.present[id] = true;
            } else if (unit(rng) < 0.15f) {
                grid.Remove(id);
                m.present[id] = false;
                continue;
            } else if (unit(rng) < 0.5f) {
                const CellRange r = GridBroadphase::BinRange(box);
                const bool bothLarge = r.cellCount() > GridBroadphase::LargeCellLimit && grid.IsLarge(id);
                EXPECT_EQ(grid.Move(id, box), !(r == m.binned[id]) && !bothLarge);
            } else {
                grid.NoteExtentOf(box);
                const CellRange r = GridBroadphase::BinRange(box);
                if (grid.NeedsMove(id, r)) batch.push_back({id, r});
                m.binned[id] = r;
                continue;
            }
            m.binned[id] = GridBroadphase::BinRange(box);
            if (op % 50 == 49) {
                grid.MoveAll(batch.data(), batch.size());
                batch.clear();
            }
        }
        grid.MoveAll(batch.data(), batch.size());
        batch.clear();
        ExpectMatches(grid, m);
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(grid.buckets(), size_t(2048)); // the table grew on the way
}

} // namespace
