#pragma once
// OptionsScreenBuilder: the player's options screen and the followers that apply the options
// to the scene (the joystick's feel, the text size); and the left-handed mirror the builders of
// the on-screen controls put on each control.

#include "engine/math/vector2.h"
#include "game/scenes/game_scene_values.h"

namespace vx {
class GameObject;
class World;
} // namespace vx

namespace vexlo {

class ManagersRefs;
class OMGUI_Vexlo_OptionsScreen;

class OptionsScreenBuilder
{
public:
    /// Built with the game loop's screens, after the joystick; `managers` carries the followers.
    static OMGUI_Vexlo_OptionsScreen& Build(vx::World& world, vx::GameObject& managers, ManagersRefs& refs,
                                            const GameSceneValues& values);
    /// `control` (a placed UI object) changes sides with the left-handed layout, moved by
    /// `shift` on the other side.
    static void MirrorForLeftHand(vx::GameObject& control, vx::Vector2 shift = vx::Vector2::zero());
};

} // namespace vexlo
