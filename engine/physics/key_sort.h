#pragma once
// Sorting a step's contact keys: entries with a 64-bit `key` member (two 32-bit serials),
// put in ascending key order by a least-significant-digit radix sort.

#include <algorithm>
#include <cstdint>
#include <vector>

namespace vx {

/// Sorts `list` by its entries' `key` (equal keys may come in any order); `scratch` and
/// `counts` are reused buffers, so a sort no longer than one before it allocates nothing.
/// Only the bits that differ between keys decide their order: each 32-bit half's span of such
/// bits is packed into one dense key, sorted in as few digits of up to 11 bits as cover it
/// (three for a step whose serials spread over 15 bits each), with every digit's counts taken
/// in one read of the list.
template <class Entry>
void RadixSortByKey(std::vector<Entry>& list, std::vector<Entry>& scratch, std::vector<uint32_t>& counts)
{
    const size_t n = list.size();
    if (n < 128) {
        std::sort(list.begin(), list.end(), [](const Entry& x, const Entry& y) { return x.key < y.key; });
        return;
    }
    uint64_t varying = 0;
    const uint64_t first = list[0].key;
    for (const Entry& e : list) varying |= e.key ^ first;
    if (varying == 0) return;
    // The span [shift, shift + width) of each half that holds its varying bits.
    const auto span = [](uint32_t bits, unsigned& shift, unsigned& width) {
        shift = 0;
        width = 0;
        if (bits == 0) return;
        while (!((bits >> shift) & 1u)) ++shift;
        unsigned top = 31;
        while (!((bits >> top) & 1u)) --top;
        width = top + 1 - shift;
    };
    unsigned highShift, highWidth, lowShift, lowWidth;
    span(uint32_t(varying >> 32), highShift, highWidth);
    span(uint32_t(varying), lowShift, lowWidth);
    const uint64_t highMask = (uint64_t(1) << highWidth) - 1, lowMask = (uint64_t(1) << lowWidth) - 1;
    // Order-preserving: outside the spans every key has the same bits.
    const auto packed = [=](uint64_t key) {
        return ((((key >> 32) >> highShift) & highMask) << lowWidth) | ((key >> lowShift) & lowMask);
    };
    constexpr unsigned MaxDigitBits = 11;
    const unsigned bits = highWidth + lowWidth;
    const unsigned digits = (bits + MaxDigitBits - 1) / MaxDigitBits;
    const unsigned digitBits = (bits + digits - 1) / digits;
    const size_t radix = size_t(1) << digitBits;
    const uint64_t digitMask = radix - 1;
    constexpr size_t MostCounts = ((64 + MaxDigitBits - 1) / MaxDigitBits) << MaxDigitBits;
    if (counts.capacity() < MostCounts) counts.reserve(MostCounts); // once: no later growth
    counts.assign(digits * radix, 0);
    for (const Entry& e : list) {
        const uint64_t k = packed(e.key);
        for (unsigned d = 0; d < digits; ++d) ++counts[d * radix + ((k >> (d * digitBits)) & digitMask)];
    }
    // Each digit's counts become the start of each of its values.
    for (unsigned d = 0; d < digits; ++d) {
        uint32_t* c = &counts[d * radix];
        uint32_t sum = 0;
        for (size_t v = 0; v < radix; ++v) {
            const uint32_t here = c[v];
            c[v] = sum;
            sum += here;
        }
    }
    scratch.resize(n);
    Entry* from = list.data();
    Entry* to = scratch.data();
    for (unsigned d = 0; d < digits; ++d) {
        uint32_t* start = &counts[d * radix];
        const unsigned shift = d * digitBits;
        for (size_t k = 0; k < n; ++k) to[start[(packed(from[k].key) >> shift) & digitMask]++] = from[k];
        std::swap(from, to);
    }
    if (from != list.data()) list.swap(scratch);
}

} // namespace vx
