#pragma once
// StatsScreenBuilder: the player's stats window, opened from the main menu's Stats button.

#include "game/scenes/game_scene_values.h"

namespace vx {
class World;
}

namespace vexlo {

class StatsScreen;

class StatsScreenBuilder
{
public:
    /// A window in the game's style: title, two columns (captions, values), a notice line and
    /// a Close button ("StatsCloseButton").
    static StatsScreen& Build(vx::World& world, const GameSceneValues& values);
};

} // namespace vexlo
