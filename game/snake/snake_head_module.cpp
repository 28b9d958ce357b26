/*
 * Hands one owner pointer to the head module, both collider markers and the body part, so a
 * contact leads to its snake.
 */
#include "game/snake/snake_head_module.h"

#include "game/snake/snake_body_part.h"
#include "game/snake/snake_head_colliders.h"

namespace vexlo {

void SnakeHeadModule::Initialize(SnakeRefsCore* owner)
{
    snakeRefsCore = owner;
    if (snakeHeadFrontCollider) snakeHeadFrontCollider->snakeRefsCore = owner;
    if (snakeHeadBackCollider) snakeHeadBackCollider->snakeRefsCore = owner;
    if (snakeBodyPart) snakeBodyPart->snakeRefsCore = owner;
}

} // namespace vexlo
