#pragma once
// GameLoopScreensBuilder: the screens and managers that close the game loop: main menu and its
// controller, "Ready?" countdown, second chance, loss screen, pause, settings, the in-game
// speed button, the banner's black bar, and the managers behind them.

#include "game/scenes/game_scene_values.h"

namespace vx {
class World;
}

namespace vexlo {

class ManagersRefs;

class GameLoopScreensBuilder
{
public:
    /// Built after the HUD, the score kit and the services; sets the registry's fields.
    static void Build(vx::World& world, ManagersRefs& refs, const GameSceneValues& values);
};

} // namespace vexlo
