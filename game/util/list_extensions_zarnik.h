#pragma once
// ListExtensionsZarnik: picking an item of a list by a running number that wraps round it.

#include "engine/log/log.h"

#include <cassert>
#include <vector>

namespace vexlo {

struct ListExtensionsZarnik
{
    static constexpr const char* kOrderTooSmallError =
        "level order is smaller than start order, will  make it = startLevelOrder";

    /// The item at (levelOrder - firstLevelOrder) modulo the list's count: the running numbers
    /// firstLevelOrder, firstLevelOrder + 1, ... walk the list and start again after its last.
    /// An order below firstLevelOrder logs kOrderTooSmallError and counts as firstLevelOrder.
    /// The list must not be empty (asserted; release builds return a default item).
    template <class T>
    static const T& GetItemWrapIndex(const std::vector<T>& list, int levelOrder, int firstLevelOrder)
    {
        if (list.empty()) {
            assert(false && "GetItemWrapIndex on an empty list");
            static const T none{};
            return none;
        }
        if (levelOrder < firstLevelOrder) {
            vx::Log::Error(kOrderTooSmallError);
            levelOrder = firstLevelOrder;
        }
        const long long index =
            (static_cast<long long>(levelOrder) - firstLevelOrder) % static_cast<long long>(list.size());
        return list[size_t(index)];
    }
};

} // namespace vexlo
