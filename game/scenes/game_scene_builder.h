#pragma once
// GameSceneBuilder: builds the boot scene and the game scene's objects in the current runtime.

#include "game/scenes/game_scene_values.h"

namespace vx {
class GameObject;
class Runtime;
class World;
} // namespace vx

namespace vexlo {

class ManagersRefs;
class PlayfieldBounds;
class SnakeTemplates;

/// The scene builders. Objects are created inside the scene load's build batch, so every field
/// is set before anything wakes. Creation order matters to the wake order: the camera comes
/// first (the registry takes the main camera at wake), then the arena, the joystick, the
/// registry and the snakes (the roster follows their creation order, the player first).
class GameSceneBuilder {
public:
    /// The boot scene: InitSceneManaber loading build index 1.
    static void BuildBootScene(vx::Runtime& runtime);
    /// The game scene from its designer values and the snake templates (which must outlive it).
    static void BuildGameScene(vx::Runtime& runtime, const GameSceneValues& values, const SnakeTemplates& templates);

private:
    /// The ground, the wall ring and the playfield bounds (returned, for the registry).
    static PlayfieldBounds& BuildArena(vx::Runtime& runtime, const GameSceneValues& values);
    /// The SDK adapter, the save manager, the time tracker's holder and the speed boost.
    static void BuildServices(vx::World& world, ManagersRefs& refs);
    static vx::GameObject& BuildSnake(vx::Runtime& runtime, const GameSceneValues& values, const SnakeTemplates& t,
                                      bool localPlayer, const char* name, const vx::Vector3& start, float heading);
};

} // namespace vexlo
