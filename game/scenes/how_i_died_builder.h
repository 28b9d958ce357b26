#pragma once
// HowIDiedBuilder: the "how I died" replay: its recorder, its canvas over the loss screen and the
// loss screen's button that opens it.

#include "game/scenes/game_scene_values.h"

namespace vx {
class World;
}

namespace vexlo {

class ManagersRefs;
class OMGUI_Vexlo_LossScreenTapToRestart;

class HowIDiedBuilder
{
public:
    /// Built right after the loss screen, whose panel takes the button.
    static void Build(vx::World& world, ManagersRefs& refs, OMGUI_Vexlo_LossScreenTapToRestart& lossScreen,
                      const GameSceneValues& values);
};

} // namespace vexlo
