#pragma once
// Grid broadphase: a uniform grid of square cells over the ground plane (x, z) that tells which
// proxies may be near a box. Heights are left to the narrow phase.
//
// Algorithm. Cells have a power-of-two side (CellSize). The grid is unbounded: cell (x, z) is
// stored in bucket hash(x, z) of a power-of-two table, so cells far apart can share a bucket;
// readers filter by box anyway. Layout: every bucket is a chain of 64-byte blocks (fourteen ids, a
// count, the next block) in one contiguous array; block b < bucketCount is bucket b's head,
// overflow blocks follow and are recycled through a free list. All blocks of a chain but the last
// are full, so a bucket is usually one cache line and a reader walks it straight through; a list
// of each chain's last block lets an edit reach it without the walk. The grid is loose for small
// proxies: one whose box reaches at most LooseReach from its centre in x and z (a snake part, an
// orb) is binned only in the cell of its centre, so it has one entry and re-bins only when its
// centre changes cell; readers widen every box they search by the largest loose half extent the
// grid has held, plus a rounding slack, but never more than LooseReach (and a ray walk looks one
// cell to each side), to find it anyway. Bigger proxies are binned in every cell their box covers.
// Each proxy remembers its cell range; moving a proxy re-bins it only when that range changed, and
// then only in the cells it left or entered (the hole left by an id is filled with the chain's
// last id). A proxy that would cover more than LargeCellLimit cells (the ground, a level trigger)
// goes into a separate large list that every reader also walks, instead of filling thousands of
// buckets. A proxy spanning several cells is met once per cell, and a reader's widened search may
// meet a proxy in several cells too: callers drop repeats with an epoch counter per proxy. Blocks
// are kept when emptied, so steady play does not allocate; the table doubles (a full re-bin) when
// over half its buckets are in use.

#include "engine/physics/shape.h"

#include <cstdint>
#include <vector>

namespace vx {

/// An inclusive rectangle of cells; empty when x0 > x1.
struct CellRange
{
    int32_t x0 = 1, z0 = 1, x1 = 0, z1 = 0;
    bool empty() const { return x0 > x1 || z0 > z1; }
    int64_t cellCount() const { return empty() ? 0 : int64_t(x1 - x0 + 1) * int64_t(z1 - z0 + 1); }
    bool Contains(int32_t x, int32_t z) const { return x >= x0 && x <= x1 && z >= z0 && z <= z1; }
    bool operator==(const CellRange&) const = default;
};

class GridBroadphase
{
public:
    static constexpr float CellSize = 4.0f;
    static constexpr float InvCellSize = 1.0f / CellSize;
    static constexpr int64_t LargeCellLimit = 64;
    /// How far readers widen a search so that they meet every loose (centre-binned) proxy.
    static constexpr float LooseReach = CellSize * 0.5f;
    /// The largest half extent (x or z) of a loose proxy: a little under LooseReach, so that
    /// rounding in the centre never puts part of a loose box beyond a reader's widened search.
    static constexpr float LooseHalfExtent = LooseReach * 0.9375f;

    GridBroadphase();

    /// The cells a box covers; empty for an empty or non-finite box.
    static CellRange RangeOf(const Aabb& box);
    /// False for an empty or non-finite box, which is binned nowhere.
    static bool Binnable(const Aabb& box);
    /// The cells a proxy with `box` is binned in: its centre's cell when loose, else RangeOf.
    static CellRange BinRange(const Aabb& box);
    /// The cells a reader walks to meet every proxy whose box may overlap `box`.
    CellRange SearchRange(const Aabb& box) const;
    /// A loose proxy's box may now reach `halfExtent` from its centre in x or z: readers widen
    /// their searches that far from now on. Insert and Move(id, box) note it themselves; a
    /// caller of Move(id, range) notes a loose proxy's extent before the next search.
    void NoteLooseHalfExtent(float halfExtent)
    {
        if (halfExtent > looseExtent) WidenSearch(halfExtent);
    }
    /// The same for a proxy of this box, when it is loose.
    void NoteExtentOf(const Aabb& box);
    /// Inline: the sync bins every moved proxy with it.
    static int32_t CellOf(float coordinate)
    {
        // Floor by truncation and a fix for negatives; clamped so that far (or NaN)
        // coordinates still give a cell.
        constexpr float CellLimit = float(1 << 24);
        float f = coordinate * InvCellSize;
        if (!(f > -CellLimit)) f = -CellLimit; // also catches NaN
        if (f > CellLimit) f = CellLimit;
        const int32_t i = int32_t(f);
        return i - (float(i) > f ? 1 : 0);
    }

    /// Adds proxy `id` (dense, reused ids) covering `box`.
    void Insert(uint32_t id, const Aabb& box);
    /// Re-bins `id` for its new box; true when its binned cells changed.
    bool Move(uint32_t id, const Aabb& box)
    {
        NoteExtentOf(box);
        return Move(id, BinRange(box));
    }
    /// The same with range = BinRange(box), or for a sphere of radius <= LooseHalfExtent the
    /// cell of its exact centre (SphereBin), which the sync knows without a box.
    bool Move(uint32_t id, const CellRange& range);
    static CellRange SphereBin(const Vector3& center)
    {
        const int32_t x = CellOf(center.x), z = CellOf(center.z);
        return {x, z, x, z};
    }
    void Remove(uint32_t id);
    /// True when Move(id, box) would re-bin, given range = BinRange(box): the sync checks this
    /// first and re-bins in a batch. (A large proxy's entry never equals a range.)
    bool NeedsMove(uint32_t id, const CellRange& range) const { return !(cells[id] == range); }

    /// One re-bin of a batch: proxy `id` to be binned in `range`.
    struct PendingMove
    {
        uint32_t id;
        CellRange range;
    };
    /// Move(id, range) for each entry in order, with what each reads fetched ahead of it;
    /// returns how many re-binned.
    size_t MoveAll(const PendingMove* moves, size_t count);
    /// Starts fetching the buckets of a search over `range` (no more than a few dozen cells);
    /// a hint only.
    [[gnu::always_inline]] void PrefetchCells(const CellRange& range) const
    {
        if (range.empty() || range.cellCount() > 36) return;
        for (int32_t z = range.z0; z <= range.z1; ++z)
            for (int32_t x = range.x0; x <= range.x1; ++x) __builtin_prefetch(&blocks[Bucket(x, z)]);
    }
    bool IsLarge(uint32_t id) const { return id < cells.size() && cells[id].x0 == LargeMark; }

    /// Calls fn(id) for every proxy whose box may overlap `box` (repeats possible), large
    /// ones included; fn returns false to stop early.
    template <class Fn> bool ForEachNear(const Aabb& box, Fn&& fn) const
    {
        return ForEach(SearchRange(box), fn);
    }
    /// Calls fn(id) for every proxy binned in a cell of `range` (repeats possible) and for
    /// every large proxy; fn returns false to stop early. A range wider than the table walks
    /// every bucket once instead.
    template <class Fn> bool ForEach(const CellRange& range, Fn&& fn) const
    {
        if (!ForEachLarge(fn)) return false;
        if (range.empty()) return true;
        if (range.cellCount() > int64_t(bucketCount)) {
            for (uint32_t b = 0; b < bucketCount; ++b)
                if (!ForEachInBucket(b, fn)) return false;
            return true;
        }
        for (int32_t z = range.z0; z <= range.z1; ++z)
            for (int32_t x = range.x0; x <= range.x1; ++x)
                if (!ForEachInCell(x, z, fn)) return false;
        return true;
    }
    template <class Fn> bool ForEachInCell(int32_t x, int32_t z, Fn&& fn) const
    {
        return ForEachInBucket(Bucket(x, z), fn);
    }
    template <class Fn> bool ForEachLarge(Fn&& fn) const
    {
        for (uint32_t id : largeList)
            if (!fn(id)) return false;
        return true;
    }

    /// Cells that ever held part of a proxy, loose ones' boxes included (grow-only); bounds the
    /// walk of an endless ray.
    const CellRange& occupied() const { return everOccupied; }
    /// Bucket entries in use (a proxy counts once per cell); for tests and benchmarks.
    size_t entryCount() const { return entries; }
    size_t largeCount() const { return largeList.size(); }
    /// Buckets in the table and the share of them in use; for tests and benchmarks.
    size_t buckets() const { return bucketCount; }
    size_t bucketsInUse() const { return usedBuckets; }

private:
    static constexpr uint32_t BlockIds = 14;
    struct alignas(64) Block
    {
        uint32_t ids[BlockIds];
        uint32_t count = 0;
        int32_t next = -1; // the chain's next block, or the free list's
    };

    uint32_t Bucket(int32_t x, int32_t z) const
    {
        uint32_t h = uint32_t(x) * 0x9E3779B1u ^ uint32_t(z) * 0x85EBCA77u;
        h ^= h >> 15;
        return h & mask;
    }
    // A large proxy's entry: x0 is this mark (no cell is that far out, so the entry equals no
    // range), z0 its index in largeList, and z1 below z0, so range loops find it empty.
    static constexpr int32_t LargeMark = 0x7fffffff;
    static CellRange LargeEntry(size_t index) { return {LargeMark, int32_t(index), 0, -1}; }
    static bool OneCell(const CellRange& r) { return r.x0 == r.x1 && r.z0 == r.z1; }
    template <class Fn> bool ForEachInBucket(uint32_t bucket, Fn&& fn) const
    {
        for (int32_t b = int32_t(bucket); b >= 0;) {
            const Block& block = blocks[size_t(b)];
            for (uint32_t k = 0; k < block.count; ++k)
                if (!fn(block.ids[k])) return false;
            b = block.next;
        }
        return true;
    }
    void InsertCells(uint32_t id, const CellRange& r);
    void WidenSearch(float halfExtent);
    void AddToBucket(uint32_t bucket, uint32_t id);
    void RemoveFromBucket(uint32_t bucket, uint32_t id);
    [[gnu::always_inline]] static inline uint32_t SlotsHolding(const Block& block, uint32_t id);
    void AddCells(uint32_t id, const CellRange& r, const CellRange* skip);
    void RemoveCells(uint32_t id, const CellRange& r, const CellRange* skip);
    void Reset(uint32_t newBucketCount);
    void Grow();
    bool MoveCells(uint32_t id, const CellRange& r);
    void NoteOccupied(const CellRange& reach);
    // The prefetch helpers are always inlined: GCC takes a function made only of prefetches for
    // one without effects and drops calls to it when it is not inlined early.
    [[gnu::always_inline]] void PrefetchBucket(const CellRange& r) const
    {
        if (!r.empty()) __builtin_prefetch(&blocks[Bucket(r.x0, r.z0)], 1);
    }
    [[gnu::always_inline]] void PrefetchTail(const CellRange& r) const
    {
        if (!r.empty()) __builtin_prefetch(&tails[Bucket(r.x0, r.z0)], 1);
    }
    [[gnu::always_inline]] void PrefetchTailBlock(const CellRange& r) const
    {
        if (!r.empty()) __builtin_prefetch(&blocks[size_t(tails[Bucket(r.x0, r.z0)])], 1);
    }

    std::vector<Block> blocks;
    std::vector<int32_t> tails; // per bucket, its chain's last block (its head when one block)
    uint32_t bucketCount = 0;
    uint32_t mask = 0;
    int32_t freeBlocks = -1;
    // Per id, the one entry a move reads: the cells it is binned in (empty when absent or
    // binned nowhere), or LargeEntry: 16 bytes, so a re-bin waits on one line of its own.
    std::vector<CellRange> cells;
    std::vector<uint32_t> largeList;
    std::vector<uint8_t> present;
    CellRange everOccupied;
    size_t entries = 0;
    // The largest half extent of a loose proxy so far (grow-only: shrinking would need a walk
    // over every proxy, and a too-wide search is only slower), and the widening it asks for.
    float looseExtent = 0.0f;
    float reach = 0.0f;
    uint32_t usedBuckets = 0; // buckets holding at least one id
};

} // namespace vx
