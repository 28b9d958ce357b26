#pragma once
// LevelsArenaBuilder: the levels mode's pieces in the world: the bridge at the arena's far side
// with its lock wall, the bridge behind, the arena beyond (built from a ground template and
// hidden under a black placeholder), the level ground skins, the diamond, the confetti, the
// level-end volumes and the unlock sequence with its camera and placement points.

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "game/scenes/game_scene_values.h"

namespace vx {
class World;
}

namespace vexlo {

class ManagersRefs;

/// Designer values of the bridge and the arena beyond (the arena itself is the game scene's).
struct LevelsArenaValues
{
    float bridgeWidth = 6;
    float bridgeLength = 14;
    /// Heads keep this far from the bridge's rails.
    float bridgeHeadMargin = 1;
    float lockWallHeight = 4;
    float lockWallThickness = 0.8f;
    /// The lock wall stands this far onto the bridge from the rim.
    float lockWallInset = 1.5f;
    vx::Color lockWallColor{0.62f, 0.2f, 0.24f, 1};
    vx::Color railColor{0.3f, 0.32f, 0.42f, 1};
    vx::Color diamondColor{0.45f, 0.85f, 1, 1};
    /// The camera over the lock: this far back from it and up, pitched down.
    vx::Vector3 lockZoomOffset{0, 12, -16};
    vx::Vector3 lockZoomEulerAngles{35, 0, 0};
    /// The player waits this far in front of the bridge; the others at two points to the sides.
    float playerWaitDistance = 12;
    vx::Vector3 enemyPointLeft{-25, 0, -10};
    vx::Vector3 enemyPointRight{25, 0, -10};
    /// The first orb row lies this far past the bridge's end, three points across.
    float energyRowsStart = 50;
    float energyPointSpacing = 1.5f;
    /// One colour per level ground, the bridge colour beside it; levels walk the list.
    static constexpr int kGroundCount = 5;
    vx::Color groundColors[kGroundCount] = {{0.13f, 0.16f, 0.24f, 1},
                                            {0.12f, 0.25f, 0.18f, 1},
                                            {0.22f, 0.14f, 0.3f, 1},
                                            {0.3f, 0.24f, 0.15f, 1},
                                            {0.1f, 0.23f, 0.26f, 1}};
    vx::Color bridgeColors[kGroundCount] = {{0.45f, 0.5f, 0.66f, 1},
                                            {0.5f, 0.7f, 0.42f, 1},
                                            {0.68f, 0.48f, 0.8f, 1},
                                            {0.8f, 0.64f, 0.38f, 1},
                                            {0.38f, 0.74f, 0.8f, 1}};
};

class LevelsArenaBuilder
{
public:
    /// Builds the pieces into `world` and sets their registry fields; the scene's arena (its
    /// ground, walls and bounds) must exist. The bridge starts closed.
    static void Build(vx::World& world, ManagersRefs& refs, const GameSceneValues& values,
                      const LevelsArenaValues& arena = LevelsArenaValues{});
};

} // namespace vexlo
