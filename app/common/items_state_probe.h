#pragma once
// Reads the power-up items for the dump: each spawner's count and next spawn, and each item's
// type, where it lies or who carries it, and its time left.

#include "app/common/options.h"

#include <nlohmann/json.hpp>

namespace vexlo::app {

/// Adds "items" to a state line while items are in the game (nothing otherwise, so the default
/// game's dumps are unchanged).
void CollectItemsState(nlohmann::ordered_json& state, const DumpDetail& detail = {});

} // namespace vexlo::app
