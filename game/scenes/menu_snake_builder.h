#pragma once
// MenuSnakeBuilder: the menu showcase — its camera and two viewpoints, the snake on its
// anchors, its floor and decoration — placed away from the arena.

#include "game/scenes/game_scene_values.h"

namespace vx {
class World;
}

namespace vexlo {

class ManagersRefs;
class SnakeTemplates;

class MenuSnakeBuilder
{
public:
    /// Builds the showcase and registers its manager as the registry's `menuSnakeManager`.
    static void Build(vx::World& world, ManagersRefs& refs, const GameSceneValues& values,
                      const SnakeTemplates& t);
};

} // namespace vexlo
