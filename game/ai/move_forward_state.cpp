/*
 * Moves straight on each update, then lets a wall hit steer again.
 */
#include "game/ai/move_forward_state.h"

#include "game/ai/snake_ai_module.h"

namespace vexlo {

void MoveForwardState::Execute()
{
    if (!snakeAIModule) return;
    snakeAIModule->MoveForward();
    snakeAIModule->RotateAwayFromWalls();
}

} // namespace vexlo
