/*
 * Drives the menu snake by two means: an endless tween sways the head anchor, and the per-frame
 * update pulls the other anchors after it. The loop runs from head to tail, so an anchor follows
 * the already moved position of the one ahead.
 */
#include "game/menu_snake/menu_snake_animator.h"

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "game/menu_snake/menu_snake_manager.h"
#include "game/snake/snake_module.h"
#include "game/snake/snake_refs_core.h"

#include <algorithm>

namespace vexlo {

void MenuSnakeAnimator::Update()
{
    SnakeRefsCore* snake = menuSnakeManager ? menuSnakeManager->snakeRefsCore : nullptr;
    SnakeModule* movement = snake ? snake->snakeModule : nullptr;
    if (!movement) return;
    movement->GraduallyLookAtPointToLookAtRotation();
    if (bodyPartsParents.size() < 2) return;
    // A distance of zero or less would make the division below meaningless, so 1 stands in.
    const float spacing = movement->minDistanceToHead > 0 ? movement->minDistanceToHead : 1.0f;
    // Speed 5, frame time 0.02 and spacing 0.5 give 0.2; speed 20 would give 0.8 and is capped at
    // 0.5, so a long frame cannot snap an anchor onto the next.
    const float t = std::min(movement->Speed() * vx::Time::smoothDeltaTime() / spacing, 0.5f);
    for (size_t i = 1; i < bodyPartsParents.size(); ++i) {
        vx::Transform* anchor = bodyPartsParents[i];
        const vx::Transform* ahead = bodyPartsParents[i - 1];
        if (!anchor || !ahead) continue;
        const vx::Vector3 own = anchor->position();
        vx::Vector3 target = ahead->position();
        target.y = 0;
        if (zeroX) target.x = own.x;
        if (zeroZ) target.z = own.z;
        anchor->SetPosition(vx::Vector3::Slerp(own, target, t));
        anchor->SetRotation(vx::Quaternion::Slerp(anchor->rotation(), ahead->rotation(), t));
    }
}

void MenuSnakeAnimator::StartHeadMovement()
{
    if (headMovementStarted || bodyPartsParents.empty() || !bodyPartsParents[0] || !headRightPoint) return;
    // Set only once the anchor and the point exist, so a call made too early can be repeated.
    headMovementStarted = true;
    vx::Transform& head = *bodyPartsParents[0];
    vx::Tweens::Rewind(&head);
    vx::Tweens::Move(head, headRightPoint->position(), duration)
        .SetEase(ease)
        .SetLoops(-1, vx::LoopType::Yoyo);
}

void MenuSnakeAnimator::DisableHeadMovement()
{
    SnakeRefsCore* snake = menuSnakeManager ? menuSnakeManager->snakeRefsCore : nullptr;
    if (snake && snake->snakeModule)
        if (vx::Transform* head = snake->snakeModule->GetHead()) vx::Tweens::Rewind(head);
}

} // namespace vexlo
