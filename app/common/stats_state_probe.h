#pragma once
// Reads the player's stats for the dump.

#include <nlohmann/json.hpp>

namespace vexlo::app {

/// Adds "stats": the counters as the save record holds them, the favourite skin and the state
/// of the saved record ("fresh", "loaded", "newer", "damaged").
void CollectStatsState(nlohmann::ordered_json& state);

} // namespace vexlo::app
