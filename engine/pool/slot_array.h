#pragma once
// SlotArray: records addressed by (index, generation) ids, stored densely in insertion order
// so the per-frame walk reads contiguous memory. Timers and tweens keep their records here.
//
// While a walk is open (Lock .. Unlock, nestable), records are never moved or freed: an
// addition waits in a staging list (a deque, so staged records stay put too; its entries are
// reused, not freed) and joins the
// walk order at the outermost Unlock, and a removal only marks the record. So a callback
// stored in a record may add or remove records, its own included, while it runs; callers
// run callbacks only while locked. A removed record's id goes stale at once; its slot is
// reused, with a new generation, only after the record has been compacted away.
// Capacity is kept across compactions: steady add/remove cycles allocate nothing.

#include "engine/pool/slot_table.h" // ids, generations and the free list

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

namespace vx {

template <class T> class SlotArray
{
public:
    /// Adds a record; during a walk it is first visited by the next walk.
    SlotId Add(T value)
    {
        const uint32_t slot = slots.Acquire();
        Slot& s = slots[slot];
        s.used = true;
        s.staged = lockDepth > 0;
        if (s.staged) {
            s.position = uint32_t(stagedCount);
            // Staged entries past the count are spent ones kept for reuse: a deque frees its
            // blocks on clear, so clearing it would allocate again at the next walk's additions.
            if (stagedCount < staged.size())
                staged[stagedCount] = Entry{std::move(value), slot, true};
            else
                staged.push_back(Entry{std::move(value), slot, true});
            ++stagedCount;
        } else {
            s.position = uint32_t(dense.size());
            dense.push_back(Entry{std::move(value), slot, true});
        }
        ++live;
        return slots.IdOf(slot);
    }

    /// The live record an id names, or null when it was removed (or never existed).
    T* Find(SlotId id)
    {
        Entry* e = EntryOf(id);
        return e ? &e->value : nullptr;
    }
    const T* Find(SlotId id) const { return const_cast<SlotArray*>(this)->Find(id); }
    bool Contains(SlotId id) const { return Find(id) != nullptr; }

    /// Marks a record removed; false when the id was already stale.
    bool Remove(SlotId id)
    {
        Entry* e = EntryOf(id);
        if (!e) return false;
        e->live = false;
        slots.Retire(id.index);
        --live;
        needsCompaction = true;
        if (lockDepth == 0) Compact();
        return true;
    }

    size_t Count() const { return live; }

    /// Makes room for `n` records, added at once or during one walk, without allocating:
    /// a system reserves its expected crowd up front so steady play never grows it.
    void Reserve(size_t n)
    {
        dense.reserve(n);
        while (staged.size() < n)
            staged.push_back(Entry{T{}, 0, false});
        slots.Reserve(n);
    }

    /// Visits every live record in insertion order as f(T&, SlotId); records removed before
    /// their turn are skipped and records added during the walk are not visited. With
    /// `includeStaged`, records added during an enclosing walk (not yet in the order) are
    /// visited too, after the others.
    template <class F> void ForEach(F&& f, bool includeStaged = false)
    {
        Lock();
        const size_t denseCount = dense.size();
        const size_t stagedVisits = includeStaged ? stagedCount : 0;
        for (size_t i = 0; i < denseCount; ++i) {
            if (!dense[i].live) continue;
            f(dense[i].value, slots.IdOf(dense[i].slot));
        }
        for (size_t i = 0; i < stagedVisits; ++i) {
            if (!staged[i].live) continue;
            f(staged[i].value, slots.IdOf(staged[i].slot));
        }
        Unlock();
    }

    void Lock() { ++lockDepth; }
    void Unlock()
    {
        assert(lockDepth > 0 && "SlotArray::Unlock without Lock");
        if (lockDepth <= 0) return;
        if (--lockDepth == 0) Compact();
    }

private:
    struct Entry
    {
        T value;
        uint32_t slot;
        bool live;
    };
    // Where a slot's record sits: in `dense` or, while staged, in `staged`.
    struct Slot
    {
        uint32_t position = 0;
        bool staged = false;
        bool used = false;
    };

    Entry* EntryOf(SlotId id)
    {
        if (!slots.Names(id)) return nullptr;
        Slot& s = slots[id.index];
        if (!s.used) return nullptr;
        Entry& e = s.staged ? staged[s.position] : dense[s.position];
        return e.live ? &e : nullptr;
    }

    // Drops removed records (stable), then appends the staged ones.
    void Compact()
    {
        if (needsCompaction) {
            size_t out = 0;
            for (size_t i = 0; i < dense.size(); ++i) {
                if (!dense[i].live) {
                    slots[dense[i].slot].used = false;
                    slots.Free(dense[i].slot);
                    continue;
                }
                if (out != i) dense[out] = std::move(dense[i]);
                slots[dense[out].slot].position = uint32_t(out);
                ++out;
            }
            while (dense.size() > out)
                dense.pop_back();
            needsCompaction = false;
        }
        for (size_t i = 0; i < stagedCount; ++i) {
            Entry& e = staged[i];
            Slot& s = slots[e.slot];
            if (e.live) {
                s.staged = false;
                s.position = uint32_t(dense.size());
                dense.push_back(std::move(e));
            } else {
                s.used = false;
                slots.Free(e.slot);
            }
            e.value = T{}; // release what the spent entry held (a callback's captures)
        }
        stagedCount = 0;
    }

    std::vector<Entry> dense;
    std::deque<Entry> staged;
    size_t stagedCount = 0; // entries of `staged` in use; the rest are kept for reuse
    SlotTable<Slot> slots;
    size_t live = 0;
    int lockDepth = 0;
    bool needsCompaction = false;
};

} // namespace vx
