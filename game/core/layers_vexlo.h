#pragma once
// Physics layer names the game's code refers to by name.

namespace vexlo {

/// Layer names used by code (the scene builder names the rest of its layers itself).
struct LayersVexlo {
    /// The levels mode moves the local player's head colliders onto this layer.
    static constexpr const char* ArcadePlayer = "ArcadePlayer";
};

} // namespace vexlo
