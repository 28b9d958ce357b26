#pragma once
// Reads the HUD's state for the dump: camera, scoreboard rows as shown, crowns, the leader
// arrow, the progress bar and the score labels.

#include <nlohmann/json.hpp>

namespace vexlo::app {

/// Adds camera, scoreBoard, crowns, arrow, progressBar and scoreLabels to a state line.
void CollectHudState(nlohmann::ordered_json& state);

} // namespace vexlo::app
