#pragma once
// LevelsBuilder: the levels mode's pieces of the game scene: the level sequence, the per-game
// level count, the start set-up, the level end and the level-complete screen. They exist only
// once the levels mode is on, so the default game's scene is exactly what it was without them.

#include "game/scenes/game_scene_values.h"

namespace vx {
class GameObject;
class World;
} // namespace vx

namespace vexlo {

class ManagersRefs;

class LevelsBuilder
{
public:
    /// Built after the game loop's screens; sets the registry's levels fields and enables the
    /// level sequence (which loads its saved state once per run).
    static void Build(vx::World& world, ManagersRefs& refs, const GameSceneValues& values);
    /// Switches the levels mode on (the levels cohorts call this at start-up) and builds its
    /// pieces into the running scene unless they are there already.
    static void SwitchOnLevelsMode(vx::World& world, ManagersRefs& refs,
                                   const GameSceneValues& values = GameSceneValues{});
    /// Adds to `gameManagerObject`, after its start-up component, the step that reads the
    /// variant switches the cohort tests set and switches the levels mode on when they ask.
    static void AddCohortStep(vx::GameObject& gameManagerObject, ManagersRefs& refs,
                              const GameSceneValues& values);
};

} // namespace vexlo
