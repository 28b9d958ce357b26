#pragma once
// SoundBuilder: the game scene's sound: the sound-effect service with its pool of ten sources,
// the collection of the game's sounds (one source per moment, clips from data/audio/), the
// skin-unlock sound, the countdown's ticks, a click on every button, and the mute button on
// the main menu and on the pause screen. Built after every screen, so it finds their buttons.

#include "game/scenes/game_scene_values.h"

namespace vx {
class World;
}

namespace vexlo {

class SoundBuilder
{
public:
    /// Sources in TesselSFX's rotating pool: as many pooled sounds can overlap.
    static constexpr int kPoolSize = 10;

    static void Build(vx::World& world, const GameSceneValues& v);
};

} // namespace vexlo
