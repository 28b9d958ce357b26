#pragma once
// SlotTable: slots addressed by (index, generation) and reused through a free list: the slot
// bookkeeping behind every handle the engine hands out (SlotArray's records, components,
// routines). Retiring a slot and freeing it are two steps, so an owner can make the ids stale
// at once and hand the index back later (a record still on the call stack or in a walk).
// A freed index is reused before the table grows, the most recently freed first.

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vx {

/// The address of a slot. Generation 0 never names a slot.
struct SlotId
{
    uint32_t index = 0;
    uint32_t generation = 0;
    bool operator==(const SlotId&) const = default;
};

/// Slots holding a `T` each beside its generation. Acquire and Free pair up; Retire may come
/// any time before Free (or together with it) and may be called again in between.
template <class T> class SlotTable
{
public:
    /// A free index, or a new slot holding T{}. A reused slot keeps its last value: the caller
    /// sets what it needs.
    uint32_t Acquire()
    {
        if (!freeSlots.empty()) {
            const uint32_t index = freeSlots.back();
            freeSlots.pop_back();
            return index;
        }
        slots.push_back(Slot{});
        // Every slot may be free at once: room for all of them, so Free never allocates.
        if (freeSlots.capacity() < slots.size()) freeSlots.reserve(slots.capacity());
        return uint32_t(slots.size() - 1);
    }

    /// Moves the slot's generation on (never to 0), so every id naming it is stale from now.
    void Retire(uint32_t index)
    {
        assert(index < slots.size() && "SlotTable::Retire out of range");
        if (++slots[index].generation == 0) slots[index].generation = 1;
    }

    /// Hands the index back for a later Acquire.
    void Free(uint32_t index)
    {
        assert(index < slots.size() && "SlotTable::Free out of range");
        freeSlots.push_back(index);
    }

    /// The id naming the slot now.
    SlotId IdOf(uint32_t index) const
    {
        assert(index < slots.size() && "SlotTable::IdOf out of range");
        return SlotId{index, slots[index].generation};
    }
    /// True when `id` names a slot of this table in its current generation.
    bool Names(SlotId id) const
    {
        return id.generation != 0 && id.index < slots.size() && slots[id.index].generation == id.generation;
    }

    /// Room for `n` slots and as many free indices, so growing to `n` allocates nothing.
    void Reserve(size_t n)
    {
        slots.reserve(n);
        freeSlots.reserve(n);
    }

    T& operator[](uint32_t index) { return slots[index].value; }
    const T& operator[](uint32_t index) const { return slots[index].value; }
    /// Slots ever created, free ones included (indices run from 0 to Size() - 1).
    size_t Size() const { return slots.size(); }

private:
    struct Slot
    {
        T value{};
        uint32_t generation = 1;
    };
    std::vector<Slot> slots;
    std::vector<uint32_t> freeSlots;
};

} // namespace vx
