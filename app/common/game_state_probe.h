#pragma once
// Reads the game's state for the dump and the bot: the roster, orbs, visible screens, score.

#include <nlohmann/json.hpp>

#include "app/common/options.h"
#include "engine/math/math.h"

#include <vector>

namespace vexlo::app {

/// Adds gameState, snakes, orbs, screens, score and highScore to a state line, with the
/// optional body, orb and brain detail `detail` asks for.
void CollectGameState(nlohmann::ordered_json& state, const DumpDetail& detail = {});

/// What the bot needs to see of the arena.
struct ArenaView {
    bool hasPlayer = false;
    bool playerDead = false;
    bool playing = false;
    vx::Vector3 head;
    vx::Vector3 heading;
    float arenaRadius = 0;
    vx::Vector3 arenaCenter;
    std::vector<vx::Vector3> orbs;       // nearby free orbs
    std::vector<vx::Vector3> dangers;    // nearby other snakes' parts
};
ArenaView LookAtArena(float radius);

} // namespace vexlo::app
