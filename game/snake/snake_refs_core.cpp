/*
 * Ties a snake to the shared registry at wake and switches it between computer and player
 * steering. Each switch changes the type, the controller's movement type and the AI brain
 * together, so the three agree.
 */
#include "game/snake/snake_refs_core.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/core/managers_refs.h"
#include "game/ai/snake_ai_module.h"
#include "game/core/tags_vexlo.h"
#include "game/snake/snake_controller.h"

namespace vexlo {

void SnakeRefsCore::Awake()
{
    if (vx::GameObject* holder = gameObject().world().FindWithTag(TagsVexlo::ManagersRefs))
        managersRefs = holder->GetComponent<ManagersRefs>();
    // The type is read here once, so it must be set before wake for the registry to receive this
    // snake.
    if (playerType == PlayerType::LocalPlayer && managersRefs) managersRefs->localPlayer = this;
}

bool SnakeRefsCore::IsMenuSnake() const
{
    return snakeController && snakeController->movementType == MovementTypeEnum::none;
}

void SnakeRefsCore::MakeItAI()
{
    playerType = PlayerType::AI;
    if (snakeController) snakeController->movementType = MovementTypeEnum::AI;
    if (snakeAIModule) snakeAIModule->StartBrain();
}

void SnakeRefsCore::MakeItLocalPlayer()
{
    playerType = PlayerType::LocalPlayer;
    if (snakeController) snakeController->movementType = MovementTypeEnum::virtualJoystick;
    if (snakeAIModule) snakeAIModule->StopBrain();
}

} // namespace vexlo
