#pragma once
// Reads the skin shop's state for the dump: coins, the selected and browsed skins, the unlocked
// ones and the achievement counters.

#include <nlohmann/json.hpp>

namespace vexlo::app {

/// Adds "shop" to a state line (nothing while no scene holds the catalogue).
void CollectShopState(nlohmann::ordered_json& state);

} // namespace vexlo::app
