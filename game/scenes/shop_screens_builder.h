#pragma once
// ShopScreensBuilder: the skin catalogue's place in the game scene and the shop's screens.

#include "game/scenes/game_scene_values.h"

namespace vx {
class World;
}

namespace vexlo {

class ManagersRefs;

class ShopScreensBuilder
{
public:
    /// Built after the main menu and the save manager: registers the catalogue (loaded from the
    /// save game the first time in a run), hooks it into the save manager's saves and builds the
    /// shop screens and the video offers.
    static void Build(vx::World& world, ManagersRefs& refs, const GameSceneValues& values);
};

} // namespace vexlo
