#pragma once
// Reads the levels mode's state for the dump: the level in play, its number and target, the
// points collected toward it and whether it was won.

#include <nlohmann/json.hpp>

namespace vexlo::app {

/// Adds "levels" to a state line while the levels mode is on (nothing otherwise, so the default
/// game's dumps are unchanged).
void CollectLevelsState(nlohmann::ordered_json& state);

} // namespace vexlo::app
