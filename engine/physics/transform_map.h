#pragma once
// TransformMap: from a transform to the first proxy that follows it, for the sync of moved
// transforms. Open addressing with linear probing on a power-of-two table; lookups touch one
// contiguous array.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vx {

class Transform;

class TransformMap
{
public:
    TransformMap() : slots(1024) {}

    /// The value stored for t, or -1.
    int32_t Find(const Transform* t) const
    {
        for (size_t i = Home(t);; i = (i + 1) & (slots.size() - 1)) {
            if (slots[i].key == t) return slots[i].value;
            if (!slots[i].key) return -1;
        }
    }
    void Set(const Transform* t, int32_t value)
    {
        if ((count + 1) * 2 > slots.size()) Rehash(slots.size() * 2);
        size_t i = Home(t);
        while (slots[i].key && slots[i].key != t)
            i = (i + 1) & (slots.size() - 1);
        if (!slots[i].key) ++count;
        slots[i] = {t, value};
    }
    /// Removes t, shifting later entries of its probe run back so lookups stay correct.
    void Erase(const Transform* t)
    {
        const size_t mask = slots.size() - 1;
        size_t i = Home(t);
        while (slots[i].key != t) {
            if (!slots[i].key) return;
            i = (i + 1) & mask;
        }
        --count;
        for (size_t j = (i + 1) & mask;; j = (j + 1) & mask) {
            if (!slots[j].key) break;
            const size_t home = Home(slots[j].key);
            // Move j back into the hole unless its home lies cyclically within (i, j].
            const bool stays = i <= j ? (home > i && home <= j) : (home > i || home <= j);
            if (stays) continue;
            slots[i] = slots[j];
            i = j;
        }
        slots[i] = {};
    }
    size_t size() const { return count; }

private:
    struct Slot
    {
        const Transform* key = nullptr;
        int32_t value = -1;
    };
    size_t Home(const Transform* t) const
    {
        const uint64_t h = uint64_t(reinterpret_cast<uintptr_t>(t)) * 0x9E3779B97F4A7C15ull;
        return size_t(h >> 32) & (slots.size() - 1);
    }
    void Rehash(size_t newSize)
    {
        std::vector<Slot> old(newSize);
        old.swap(slots);
        count = 0;
        for (const Slot& s : old)
            if (s.key) Set(s.key, s.value);
    }

    std::vector<Slot> slots;
    size_t count = 0;
};

} // namespace vx
