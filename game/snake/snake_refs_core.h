#pragma once
// SnakeRefsCore: one snake's registry of its components. The player's snake and the computer
// snakes are the same assembly, told apart only by `playerType`.

#include "engine/scene/component.h"
#include "game/snake/player_type.h"

namespace vx {
class GameObject;
class ParticleEmitter;
class Transform;
struct Prefab;
} // namespace vx

namespace vexlo {

class ManagersRefs;
class SnakeRefsPlayer;
class SnakeModule;
class SnakeSizeModule;
class SnakeSizeListSO;
class IOPlayerData;
class IOEater;
class IOEatablePlayer;
class SnakeDestroyerModule;
class SnakeController;
class SnakeAIModule;
class SnakeArrowController;
class SnakeSkinModule;
class SnakeVFXModule;
class SnakeTimelineModule;
class SnakeKillModule;
class SnakeFlashBodyModule;
class SnakeEatingVFX;
class SnakeOutlineModule;
class SnakeModule_MoveHeadOnly;
class SnakeItemsModule;
class SnakeEyesModule;
class SnakeHeadModule;
class SnakeHeadVFX;
class SnakeSkin_3DModelHeadRefs;

/// Lives on the snake's root object (tagged "Player"). Every field is set by the scene builder
/// except `managersRefs` (found at wake) and the head's modules (set when the head is created).
class SnakeRefsCore : public vx::Behaviour {
public:
    PlayerType playerType = PlayerType::AI;
    SnakeRefsPlayer* snakeRefsPlayer = nullptr;
    /// Templates of the head and of one body part; skins replace them.
    const vx::Prefab* headTemplate = nullptr;
    const vx::Prefab* bodyTemplate = nullptr;
    SnakeModule* snakeModule = nullptr;
    SnakeSizeModule* snakeSizeModule = nullptr;
    const SnakeSizeListSO* snakeSizeListSO = nullptr;
    IOPlayerData* ioPlayerData = nullptr;
    IOEater* ioEater = nullptr;
    IOEatablePlayer* iOEatablePlayer = nullptr;
    /// Turned with the head and scaled with the snake; carries the mouth-opening trigger.
    vx::Transform* openHeadTriggerTransform = nullptr;
    vexlo::SnakeDestroyerModule* SnakeDestroyerModule = nullptr;
    SnakeController* snakeController = nullptr;
    SnakeAIModule* snakeAIModule = nullptr;
    SnakeArrowController* snakeArrowController = nullptr;
    SnakeSkinModule* snakeSkinModule = nullptr;
    vx::GameObject* dustParticles = nullptr;
    vx::ParticleEmitter* dustParticles_emitter = nullptr;
    SnakeVFXModule* snakeVFXModule = nullptr;
    SnakeTimelineModule* timelineModule = nullptr;
    vx::Transform* timelinePoint = nullptr;
    SnakeKillModule* snakeKillModule = nullptr;
    SnakeFlashBodyModule* snakeFlashBodyModule = nullptr;
    SnakeEatingVFX* snakeEatingVFX = nullptr;
    SnakeOutlineModule* snakeOutlineModule = nullptr;
    SnakeModule_MoveHeadOnly* snakeModule_MoveHeadOnly = nullptr;
    SnakeItemsModule* snakeItemsModule = nullptr;
    SnakeEyesModule* snakeEyesModule = nullptr;
    bool autoRefs = true;
    ManagersRefs* managersRefs = nullptr;
    SnakeHeadModule* snakeHeadModule = nullptr;
    SnakeHeadVFX* snakeHeadVFX = nullptr;
    SnakeSkin_3DModelHeadRefs* snakeSkin_3DModelHeadRefs = nullptr;

    /// Finds the registry through the object tagged "ManagersRefs" and, for the local player,
    /// makes this snake the registry's `localPlayer`.
    void Awake() override;

    bool IsLocalPlayer() const { return playerType == PlayerType::LocalPlayer; }
    bool IsAI() const { return playerType == PlayerType::AI; }
    /// The menu showcase snake: its controller does not steer at all.
    bool IsMenuSnake() const;
    /// AI type, steered by the AI brain.
    void MakeItAI();
    /// Local-player type, steered by the joystick.
    void MakeItLocalPlayer();
};

} // namespace vexlo
