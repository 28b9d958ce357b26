/*
 * Keeps a trigger volume on the snake's head and drives the mouth from what touches it. Enter and
 * stay contacts both go through Saw, which notes the time and asks the mouth to open; LateUpdate
 * asks it to close once that time is old enough.
 */
#include "game/presentation/snake_head_vfx_trigger.h"

#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "game/presentation/snake_head_vfx.h"
#include "game/snake/snake_module.h"
#include "game/snake/snake_refs_core.h"

namespace vexlo {

void SnakeHeadVFXTrigger::LateUpdate()
{
    if (!snakeRefsCore) return;
    if (const SnakeModule* movement = snakeRefsCore->snakeModule)
        if (const vx::Transform* head = movement->GetHead()) transform().SetPosition(head->position());
    SnakeHeadVFX* mouth = snakeRefsCore->snakeHeadVFX;
    // Asked again each frame, because TryClose refuses while the jaw moves. An orb last seen at
    // 10.0 s allows closing after 10.15 s.
    if (mouth && mouth->isHeadOpen && vx::Time::time() - lastEatableSeen > kCloseAfterSeconds)
        mouth->TryClose(SnakeHeadVFX::kEatableTag, gameObject().name());
}

void SnakeHeadVFXTrigger::OnTriggerEnter(vx::Collider&, vx::Collider& other)
{
    if (logDebugLines) vx::Log::InfoFormat("Head trigger entered by {0}", other.gameObject().name());
    Saw(other);
}

void SnakeHeadVFXTrigger::OnTriggerStay(vx::Collider&, vx::Collider& other)
{
    Saw(other);
}

void SnakeHeadVFXTrigger::Saw(const vx::Collider& other)
{
    // Other objects must not refresh the time, or they would hold the mouth open.
    if (!SnakeHeadVFX::ShouldOpenHeadFor(other.gameObject().tag())) return;
    lastEatableSeen = vx::Time::time();
    if (SnakeHeadVFX* mouth = snakeRefsCore ? snakeRefsCore->snakeHeadVFX : nullptr) mouth->OpenSnakeHead(other);
}

} // namespace vexlo
