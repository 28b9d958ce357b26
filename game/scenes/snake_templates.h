#pragma once
// SnakeTemplates: the head and body-part templates of the snakes.

#include "engine/math/color.h"
#include "engine/scene/prefab.h"
#include "game/scenes/game_scene_values.h"

namespace vexlo {

/// Head and body templates, one pair per look: the player's and the computer snakes' default looks,
/// which a skin replaces when it is applied.
///
/// Head (tag "SnakeHeadPiece", layer SnakeHead): SnakeHeadModule, a SnakeBodyPart marked as head,
/// a kinematic gravity-free Rigidbody and a trigger sphere; children: the front and back contact
/// spheres (tags "HeadFrontCollider" / "HeadBackCollider", with their markers), the eating
/// sphere (tag "HeadEnergyTrigger", layer HeadTrigger), the visible model, the points effects
/// and skins attach to, and the AI's probe origins (capsule probes ahead and to either side, and
/// three wall-ray origins: ahead, right and left), each casting along its own forward axis.
///
/// Body part (tag "SnakeBodyPart", layer Snake): SnakeBodyPart, a trigger sphere and a renderer.
class SnakeTemplates {
public:
    vx::Prefab playerHead, playerBody, computerHead, computerBody;

    /// Builds the templates from the scene's values.
    static SnakeTemplates Make(const GameSceneValues& values);

    static vx::Prefab MakeHead(const GameSceneValues& values, const vx::Color& color, const char* name);
    static vx::Prefab MakeBody(const GameSceneValues& values, const vx::Color& color, const char* name);
};

} // namespace vexlo
