#include "engine/physics/grid_broadphase.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace vx {
namespace {
constexpr size_t InitialBuckets = 4096;
constexpr float CellLimit = float(1 << 24);
} // namespace

GridBroadphase::GridBroadphase() : buckets(InitialBuckets), mask(uint32_t(InitialBuckets - 1)) {}

int32_t GridBroadphase::CellOf(float coordinate)
{
    // Floor by truncation and a fix for negatives: this runs four times per moved proxy.
    float f = coordinate * InvCellSize;
    if (!(f > -CellLimit)) f = -CellLimit; // also catches NaN
    if (f > CellLimit) f = CellLimit;
    const int32_t i = int32_t(f);
    return i - (float(i) > f ? 1 : 0);
}

CellRange GridBroadphase::RangeOf(const Aabb& box)
{
    if (!(box.min.x <= box.max.x && box.min.z <= box.max.z && box.min.y <= box.max.y)) return {};
    if (!std::isfinite(box.min.x + box.max.x + box.min.z + box.max.z)) return {};
    return {CellOf(box.min.x), CellOf(box.min.z), CellOf(box.max.x), CellOf(box.max.z)};
}

void GridBroadphase::Insert(uint32_t id, const Aabb& box)
{
    if (id >= present.size()) {
        present.resize(id + 1, 0);
        ranges.resize(id + 1);
        large.resize(id + 1, -1);
    }
    assert(!present[id] && "proxy already in the grid");
    present[id] = 1;
    const CellRange r = RangeOf(box);
    if (r.cellCount() > LargeCellLimit) {
        large[id] = int32_t(largeList.size());
        largeList.push_back(id);
        ranges[id] = {};
        return;
    }
    ranges[id] = r;
    AddCells(id, r, nullptr);
    if (entries > buckets.size() * 2) Grow();
}

bool GridBroadphase::Move(uint32_t id, const Aabb& box)
{
    assert(id < present.size() && present[id]);
    const CellRange r = RangeOf(box);
    const bool nowLarge = r.cellCount() > LargeCellLimit;
    if (large[id] >= 0) {
        if (nowLarge) return false;
        Remove(id);
        Insert(id, box);
        return true;
    }
    const CellRange old = ranges[id];
    if (r == old) return false;
    if (nowLarge) {
        Remove(id);
        Insert(id, box);
        return true;
    }
    RemoveCells(id, old, &r);
    AddCells(id, r, &old);
    ranges[id] = r;
    if (entries > buckets.size() * 2) Grow();
    return true;
}

void GridBroadphase::Remove(uint32_t id)
{
    assert(id < present.size() && present[id]);
    present[id] = 0;
    if (large[id] >= 0) {
        const uint32_t last = largeList.back();
        largeList[size_t(large[id])] = last;
        large[last] = large[id];
        largeList.pop_back();
        large[id] = -1;
        return;
    }
    RemoveCells(id, ranges[id], nullptr);
    ranges[id] = {};
}

void GridBroadphase::AddCells(uint32_t id, const CellRange& r, const CellRange* skip)
{
    if (r.empty()) return;
    for (int32_t z = r.z0; z <= r.z1; ++z)
        for (int32_t x = r.x0; x <= r.x1; ++x)
            if (!skip || !skip->Contains(x, z)) {
                buckets[Bucket(x, z)].push_back(id);
                ++entries;
            }
    if (everOccupied.empty()) {
        everOccupied = r;
    } else {
        everOccupied = {std::min(everOccupied.x0, r.x0), std::min(everOccupied.z0, r.z0),
                        std::max(everOccupied.x1, r.x1), std::max(everOccupied.z1, r.z1)};
    }
}

void GridBroadphase::RemoveCells(uint32_t id, const CellRange& r, const CellRange* skip)
{
    if (r.empty()) return;
    for (int32_t z = r.z0; z <= r.z1; ++z)
        for (int32_t x = r.x0; x <= r.x1; ++x) {
            if (skip && skip->Contains(x, z)) continue;
            auto& bucket = buckets[Bucket(x, z)];
            auto it = std::find(bucket.begin(), bucket.end(), id);
            assert(it != bucket.end() && "grid entry missing");
            if (it == bucket.end()) continue;
            *it = bucket.back();
            bucket.pop_back();
            --entries;
        }
}

void GridBroadphase::Grow()
{
    std::vector<std::vector<uint32_t>> fresh(buckets.size() * 2);
    buckets.swap(fresh);
    mask = uint32_t(buckets.size() - 1);
    entries = 0;
    for (uint32_t id = 0; id < present.size(); ++id)
        if (present[id] && large[id] < 0) {
            const CellRange& r = ranges[id];
            for (int32_t z = r.z0; z <= r.z1; ++z)
                for (int32_t x = r.x0; x <= r.x1; ++x) {
                    buckets[Bucket(x, z)].push_back(id);
                    ++entries;
                }
        }
}

} // namespace vx
