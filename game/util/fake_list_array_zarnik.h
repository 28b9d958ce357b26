#pragma once
// FakeListArrayZarnik: a fixed-capacity ring that never grows. Each added item takes the next
// slot, the newest overwriting the oldest; items are read back by their distance from the
// newest (0 is the newest). The ring is allocated once, at construction; adding and reading
// allocate nothing. It does not count additions, so a never-written slot reads as T{}.

#include "engine/log/log.h"
#include "engine/math/vector3.h"

#include <string>
#include <vector>

namespace vexlo {

template <class T> class FakeListArrayZarnik
{
public:
    static constexpr const char* kBadLengthError = "Length must be > 0,  will set length to 1  length = ";

    /// A ring of `length` default slots; a length of 0 or below logs kBadLengthError with the
    /// given length and makes a ring of 1.
    explicit FakeListArrayZarnik(int length)
    {
        if (length <= 0) {
            vx::Log::Error(kBadLengthError + std::to_string(length));
            length = 1;
        }
        this->length = length;
        array.assign(size_t(length), T{});
    }

    int length = 1;
    std::vector<T> array;
    int nextItemPointer = 0;

    /// Stores `item` in the next slot and moves the pointer on, wrapping at the end.
    void AddItem(const T& item)
    {
        array[size_t(nextItemPointer)] = item;
        ++nextItemPointer;
        if (nextItemPointer >= length) nextItemPointer %= length;
    }

    /// The item in slot `absoluteIndex`, no wrapping. Outside 0..length-1 the index is wrapped
    /// into the ring rather than read out of bounds.
    const T& GetItem(int absoluteIndex) const { return array[size_t(Mod(absoluteIndex, length))]; }
    /// The item `indexDifference` additions before the newest (wraps round the ring again past
    /// length - 1, so GetItemFromLast(length) is the newest once more).
    const T& GetItemFromLast(int indexDifference) const
    {
        return array[size_t(GetAbsoluteIndexFromLast(indexDifference))];
    }
    const T& GetItemLast() const { return GetItemFromLast(0); }
    const T& GetItemBeforeLast() const { return GetItemFromLast(1); }
    /// The slot of GetItemFromLast(indexDifference), for GetItem.
    int GetAbsoluteIndexFromLast(int indexDifference) const
    {
        return Mod(nextItemPointer - 1 - indexDifference, length);
    }

    /// x modulo m in 0..m-1 for m > 0 (so -1 gives m - 1).
    static int Mod(int x, int m)
    {
        const int r = x % m;
        return r < 0 ? r + m : r;
    }

    /// "Fake List = " then every slot in slot order (not by age), each followed by " - ".
    std::string ToString() const
    {
        std::string out = "Fake List = ";
        for (const T& item : array) {
            out += vx::log_detail::ToText(item);
            out += " - ";
        }
        return out;
    }
};

/// The ring for positions: the last N samples of a moving point.
class FakeListArrayVector3Zarnik : public FakeListArrayZarnik<vx::Vector3>
{
public:
    explicit FakeListArrayVector3Zarnik(int length) : FakeListArrayZarnik<vx::Vector3>(length) {}
};

} // namespace vexlo
