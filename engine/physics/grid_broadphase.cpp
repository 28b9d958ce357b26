#include "engine/physics/grid_broadphase.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace vx {
namespace {
constexpr uint32_t InitialBuckets = 2048;
// The table doubles when more than this share of its buckets is in use, so that two cells
// seldom share a bucket: a crowded cell already fills a few blocks on its own.
constexpr uint32_t UsedShareDivisor = 2;
} // namespace

GridBroadphase::GridBroadphase()
{
    Reset(InitialBuckets);
}


bool GridBroadphase::Binnable(const Aabb& box)
{
    return box.min.x <= box.max.x && box.min.z <= box.max.z && box.min.y <= box.max.y &&
           std::isfinite(box.min.x + box.max.x + box.min.z + box.max.z);
}

CellRange GridBroadphase::RangeOf(const Aabb& box)
{
    if (!Binnable(box)) return {};
    return {CellOf(box.min.x), CellOf(box.min.z), CellOf(box.max.x), CellOf(box.max.z)};
}

CellRange GridBroadphase::BinRange(const Aabb& box)
{
    if (box.max.x - box.min.x <= 2.0f * LooseHalfExtent && box.max.z - box.min.z <= 2.0f * LooseHalfExtent) {
        if (!Binnable(box)) return {};
        const int32_t x = CellOf((box.min.x + box.max.x) * 0.5f), z = CellOf((box.min.z + box.max.z) * 0.5f);
        return {x, z, x, z};
    }
    return RangeOf(box);
}

CellRange GridBroadphase::SearchRange(const Aabb& box) const
{
    if (!Binnable(box)) return {};
    const Vector3 widen{reach, 0.0f, reach};
    return RangeOf({box.min - widen, box.max + widen});
}

void GridBroadphase::NoteExtentOf(const Aabb& box)
{
    const float hx = (box.max.x - box.min.x) * 0.5f, hz = (box.max.z - box.min.z) * 0.5f;
    const float h = hx > hz ? hx : hz;
    // Only loose boxes count (a NaN box is binned nowhere and fails the test).
    if (h <= LooseHalfExtent) NoteLooseHalfExtent(h);
}

void GridBroadphase::WidenSearch(float halfExtent)
{
    looseExtent = halfExtent < LooseHalfExtent ? halfExtent : LooseHalfExtent;
    // The slack covers rounding in a centre far from the origin, as LooseReach's own does.
    const float widened = looseExtent + (LooseReach - LooseHalfExtent);
    reach = widened < LooseReach ? widened : LooseReach;
}

void GridBroadphase::Insert(uint32_t id, const Aabb& box)
{
    if (id >= present.size()) {
        present.resize(id + 1, 0);
        cells.resize(id + 1);
    }
    assert(!present[id] && "proxy already in the grid");
    NoteExtentOf(box);
    InsertCells(id, BinRange(box));
}

void GridBroadphase::InsertCells(uint32_t id, const CellRange& r)
{
    present[id] = 1;
    if (r.cellCount() > LargeCellLimit) {
        cells[id] = LargeEntry(largeList.size());
        largeList.push_back(id);
        return;
    }
    cells[id] = r;
    AddCells(id, r, nullptr);
    if (usedBuckets > bucketCount / UsedShareDivisor) Grow();
}

bool GridBroadphase::Move(uint32_t id, const CellRange& r)
{
    assert(id < present.size() && present[id]);
    CellRange& entry = cells[id];
    const CellRange old = entry;
    if (r == old) return false;
    if (!(OneCell(old) && OneCell(r))) return MoveCells(id, r);
    // The common case, a loose proxy whose centre crossed into another cell: one id out of
    // one bucket and into another, with the same edits the general path makes.
    RemoveFromBucket(Bucket(old.x0, old.z0), id);
    AddToBucket(Bucket(r.x0, r.z0), id);
    entry = r;
    NoteOccupied({r.x0 - 1, r.z0 - 1, r.x1 + 1, r.z1 + 1});
    if (usedBuckets > bucketCount / UsedShareDivisor) Grow();
    return true;
}

bool GridBroadphase::MoveCells(uint32_t id, const CellRange& r)
{
    const bool nowLarge = r.cellCount() > LargeCellLimit;
    const CellRange old = cells[id];
    if (old.x0 == LargeMark || nowLarge) {
        if (old.x0 == LargeMark && nowLarge) return false;
        Remove(id);
        InsertCells(id, r);
        return true;
    }
    RemoveCells(id, old, &r);
    AddCells(id, r, &old);
    cells[id] = r;
    if (usedBuckets > bucketCount / UsedShareDivisor) Grow();
    return true;
}

// Each move waits on its proxy's entry, then on the blocks of the two buckets it names (the
// old one's head, where the id usually is, and both tails, through the tail list): a chain of
// misses per move. The stages run at these distances ahead, so that many moves' misses are in
// flight at once.
size_t GridBroadphase::MoveAll(const PendingMove* moves, size_t count)
{
    constexpr size_t EntryAhead = 24, BucketAhead = 12, ChainAhead = 4;
    size_t moved = 0;
    for (size_t i = 0; i < count; ++i) {
        if (i + EntryAhead < count) {
            const PendingMove& m = moves[i + EntryAhead];
            __builtin_prefetch(&cells[m.id], 1);
            PrefetchTail(m.range); // the new cell needs nothing of the entry
        }
        if (i + BucketAhead < count) {
            const PendingMove& m = moves[i + BucketAhead];
            const CellRange& old = cells[m.id];
            PrefetchBucket(old);
            PrefetchTail(old);
            PrefetchTailBlock(m.range);
        }
        if (i + ChainAhead < count) PrefetchTailBlock(cells[moves[i + ChainAhead].id]);
        if (Move(moves[i].id, moves[i].range)) ++moved;
    }
    return moved;
}

void GridBroadphase::Remove(uint32_t id)
{
    assert(id < present.size() && present[id]);
    present[id] = 0;
    const CellRange entry = cells[id];
    if (entry.x0 == LargeMark) {
        const size_t index = size_t(entry.z0);
        const uint32_t last = largeList.back();
        largeList[index] = last;
        cells[last] = LargeEntry(index);
        largeList.pop_back();
    } else {
        RemoveCells(id, entry, nullptr);
    }
    cells[id] = {}; // after the large list's last took its place, which may be itself
}

void GridBroadphase::Reset(uint32_t newBucketCount)
{
    blocks.assign(newBucketCount, Block{});
    tails.resize(newBucketCount);
    for (uint32_t b = 0; b < newBucketCount; ++b) tails[b] = int32_t(b);
    bucketCount = newBucketCount;
    mask = newBucketCount - 1;
    freeBlocks = -1;
    entries = 0;
    usedBuckets = 0;
}

void GridBroadphase::AddToBucket(uint32_t bucket, uint32_t id)
{
    int32_t t = tails[bucket];
    if (blocks[size_t(t)].count == 0) ++usedBuckets; // only an empty chain's head is an empty tail
    if (blocks[size_t(t)].count == BlockIds) {
        int32_t fresh = freeBlocks;
        if (fresh >= 0) {
            freeBlocks = blocks[size_t(fresh)].next;
        } else {
            fresh = int32_t(blocks.size());
            blocks.emplace_back(); // may move the array: indices only from here
        }
        blocks[size_t(fresh)].count = 0;
        blocks[size_t(fresh)].next = -1;
        blocks[size_t(t)].next = fresh;
        tails[bucket] = fresh;
        t = fresh;
    }
    Block& last = blocks[size_t(t)];
    last.ids[last.count++] = id;
    ++entries;
}

// The block's slots that hold `id`, one bit each: every slot compared at once, with no branch on
// where the id is (which the predictor cannot learn). The four-lane vectors become SIMD
// compares where the target has them and plain ones elsewhere; the lanes past the ids (the
// count and the link) and slots past the count (stale ids) are masked off.
inline uint32_t GridBroadphase::SlotsHolding(const Block& block, uint32_t id)
{
    typedef uint32_t Lanes __attribute__((vector_size(16)));
    static_assert(sizeof(Block) == 4 * sizeof(Lanes), "a block is four lane vectors");
    Lanes v[4];
    __builtin_memcpy(v, &block, sizeof v);
    const Lanes key = {id, id, id, id};
    const Lanes m = ((v[0] == key) & Lanes{1, 2, 4, 8}) | ((v[1] == key) & Lanes{16, 32, 64, 128}) |
                    ((v[2] == key) & Lanes{256, 512, 1024, 2048}) | ((v[3] == key) & Lanes{4096, 8192, 0, 0});
    return (m[0] | m[1] | m[2] | m[3]) & ((1u << block.count) - 1u);
}

void GridBroadphase::RemoveFromBucket(uint32_t bucket, uint32_t id)
{
    // The id is found from the head (a proxy long in a cell sits in its first blocks); the
    // chain's last id, which fills the hole, is found through the tail.
    int32_t hitBlock = int32_t(bucket);
    uint32_t hitSlot = 0;
    for (;;) {
        const Block& block = blocks[size_t(hitBlock)];
        const uint32_t found = SlotsHolding(block, id);
        if (found != 0) {
            hitSlot = uint32_t(__builtin_ctz(found));
            break;
        }
        hitBlock = block.next;
        assert(hitBlock >= 0 && "grid entry missing");
        if (hitBlock < 0) return;
    }
    const int32_t t = tails[bucket];
    Block& last = blocks[size_t(t)];
    blocks[size_t(hitBlock)].ids[hitSlot] = last.ids[--last.count];
    --entries;
    if (last.count > 0) return;
    if (t == int32_t(bucket)) {
        --usedBuckets;
        return;
    }
    // The tail emptied: unlink it (rare, so the walk to the block before it is affordable).
    int32_t previous = int32_t(bucket);
    while (blocks[size_t(previous)].next != t) previous = blocks[size_t(previous)].next;
    blocks[size_t(previous)].next = -1;
    tails[bucket] = previous;
    last.next = freeBlocks;
    freeBlocks = t;
}

void GridBroadphase::AddCells(uint32_t id, const CellRange& r, const CellRange* skip)
{
    if (r.empty()) return;
    for (int32_t z = r.z0; z <= r.z1; ++z)
        for (int32_t x = r.x0; x <= r.x1; ++x)
            if (!skip || !skip->Contains(x, z)) AddToBucket(Bucket(x, z), id);
    // A loose proxy's box reaches at most one cell past its own.
    NoteOccupied({r.x0 - 1, r.z0 - 1, r.x1 + 1, r.z1 + 1});
}

void GridBroadphase::NoteOccupied(const CellRange& reach)
{
    if (everOccupied.empty()) {
        everOccupied = reach;
    } else {
        everOccupied = {std::min(everOccupied.x0, reach.x0), std::min(everOccupied.z0, reach.z0),
                        std::max(everOccupied.x1, reach.x1), std::max(everOccupied.z1, reach.z1)};
    }
}

void GridBroadphase::RemoveCells(uint32_t id, const CellRange& r, const CellRange* skip)
{
    if (r.empty()) return;
    for (int32_t z = r.z0; z <= r.z1; ++z)
        for (int32_t x = r.x0; x <= r.x1; ++x)
            if (!skip || !skip->Contains(x, z)) RemoveFromBucket(Bucket(x, z), id);
}

void GridBroadphase::Grow()
{
    Reset(bucketCount * 2);
    for (uint32_t id = 0; id < cells.size(); ++id) {
        const CellRange& r = cells[id]; // empty when absent, binned nowhere or large
        for (int32_t z = r.z0; z <= r.z1; ++z)
            for (int32_t x = r.x0; x <= r.x1; ++x)
                AddToBucket(Bucket(x, z), id);
    }
}

} // namespace vx
