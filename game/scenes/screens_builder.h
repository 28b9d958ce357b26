#pragma once
// ScreensBuilder: the game scene's screens and HUD as real UI trees: the toolkit's general
// screens (hidden until shown), the HUD (progress bar, score, scoreboard), the score-up canvases,
// the crown's off-screen arrow, and the managers of the score kit. Every screen's content sits
// in a safe-area panel; anchors keep it right on a portrait phone and a landscape window alike.

#include "game/scenes/game_scene_values.h"

namespace vx {
class Camera;
class World;
} // namespace vx

namespace vexlo {

class ManagersRefs;

class ScreensBuilder
{
public:
    /// The score-up canvases: built before the registry wakes (it finds the kill canvas by tag).
    static void BuildScoreUpCanvases(vx::World& world, const GameSceneValues& values);
    /// Everything else; the registry's screen and manager fields are set here.
    static void BuildScreensAndScoreManagers(vx::World& world, ManagersRefs& refs, vx::Camera& camera,
                                             const GameSceneValues& values);
};

} // namespace vexlo
