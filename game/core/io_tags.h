#pragma once
// Tags of the eat-by-size toolkit.

namespace vexlo {

/// Tags the orb and eater components compare against.
struct IOTags {
    static constexpr const char* IOEatableObject = "IOEatableObject";
    static constexpr const char* IOEatablePlayer = "IOEatablePlayer";
};

} // namespace vexlo
