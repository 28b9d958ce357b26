#pragma once
// SnakeSizeSO: one size level of the size table.

#include <cstdint>

namespace vexlo {

/// A size level: a snake whose points exceed `pointsThreshold` passes this level.
struct SnakeSizeSO {
    int64_t pointsThreshold = 100;
};

} // namespace vexlo
