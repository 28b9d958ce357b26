#pragma once
// Reads the ground and orb looks for the dump: the active ground, its water and sky, and how
// many orbs in play wear each look.

#include <nlohmann/json.hpp>

namespace vexlo::app {

/// Adds "ground" to a state line while the scene has ground skins.
void CollectGroundSkinsState(nlohmann::ordered_json& state);

} // namespace vexlo::app
