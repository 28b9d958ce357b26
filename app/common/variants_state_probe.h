#pragma once
// Reads the cohort variants' state for the dump: the cohort, the tests that applied and every
// switch they set.

#include <nlohmann/json.hpp>

namespace vexlo::app {

/// Adds "variants" to a state line.
void CollectVariantsState(nlohmann::ordered_json& state);

} // namespace vexlo::app
