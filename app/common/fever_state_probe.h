#pragma once
// Reads fever mode's state for the dump: the gauge, whether fever runs, its effects and how many
// fevers and fever crashes the run has had.

#include <nlohmann/json.hpp>

namespace vexlo::app {

/// Adds "fever" to a state line while fever mode is in the scene (nothing otherwise, so the
/// default game's dumps are unchanged).
void CollectFeverState(nlohmann::ordered_json& state);

} // namespace vexlo::app
