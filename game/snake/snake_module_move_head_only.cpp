/*
 * Runs the body scheme in which parts stay where they lie and the tail is carried to the neck. The
 * caller moves the head first and passes in the translation; its length is added to a running
 * total. Until that total reaches one spacing, the tail only slides toward its neighbour, then it
 * jumps ahead and the part lists are reordered to match.
 */
#include "game/snake/snake_module_move_head_only.h"

#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "game/presentation/snake_eating_vfx.h"
#include "game/snake/snake_module.h"
#include "game/snake/snake_refs_core.h"

#include <algorithm>
#include <cmath>

namespace vexlo {

using vx::Quaternion;
using vx::Vector3;

void SnakeModule_MoveHeadOnly::UpdateBodyPartsTransform(const Vector3& headTranslation)
{
    SnakeModule* module = snakeRefsCore ? snakeRefsCore->snakeModule : nullptr;
    if (!module || module->bodyParts.size() < 2) return;
    auto& parts = module->bodyParts;
    auto& components = module->snakeBodyParts;
    const size_t n = parts.size();
    const float spacing = spawnDistance;

    headMovedDistanceTotal += headTranslation.magnitude();
    parts[1]->SetRotation(parts[0]->rotation());

    vx::Transform* last = parts[n - 1];
    const vx::Transform* before = parts[n - 2];
    const float s = vx::Time::smoothDeltaTime();
    // The cap holds the tail to half the remaining way per step: speed 10, scaler 1.5, s 0.005 and
    // distance 0.25 give 0.3, while s 0.016 gives 0.96 and is cut to 0.5.
    const float t = std::fmin(module->speed * lastBodyPartSpeedScaler * (s / module->minDistanceToHead), 0.5f);
    const Vector3 b = before->position();
    last->SetPositionAndRotation(Vector3::Slerp(last->position(), Vector3(b.x, 0.0f, b.z), t),
                                 Quaternion::Slerp(last->rotation(), before->rotation(), t));

    if (headMovedDistanceTotal < spacing) return;
    const Vector3 first = parts[1]->position();
    const Vector3 toHead = (parts[0]->position() - first).normalized();
    last->SetPosition(first + spacing * toHead);
    // The moved part arrives at the neck at its resting scale, not midway through a pulse.
    if (snakeRefsCore->IsLocalPlayer() && snakeRefsCore->snakeEatingVFX)
        snakeRefsCore->snakeEatingVFX->FinishBodyPartTweens(*last);
    // Tail to index 1 of both lists: a rotation of the pointers, no allocation.
    const bool posesInOrder = module->BodyPosesInOrder();
    // With four entries, H A B C becomes H C A B. Pose element k belongs to part k + 1, so the
    // matching pose moves from element 2 (n - 2) to 0.
    std::rotate(parts.begin() + 1, parts.end() - 1, parts.end());
    if (posesInOrder) module->bodyPoses.Move(n - 2, 0);
    if (components.size() == n) std::rotate(components.begin() + 1, components.end() - 1, components.end());
    headMovedDistanceTotal -= spacing;
}

} // namespace vexlo
