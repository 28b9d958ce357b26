#pragma once
// SnakeModule_MoveHeadOnly: the tail-to-front body scheme.

#include "engine/math/vector3.h"
#include "engine/scene/component.h"

namespace vexlo {

class SnakeRefsCore;

/// Leaves the body parts where they lie and, each time the head has travelled one spacing,
/// puts the tail part one spacing ahead of the first body part, toward the head, and makes it
/// the first body part. Meanwhile the tail part creeps toward the part before it.
class SnakeModule_MoveHeadOnly : public vx::Behaviour {
public:
    SnakeRefsCore* snakeRefsCore = nullptr;
    float lastBodyPartSpeedScaler = 1.5f;
    /// The spacing of the scheme.
    float spawnDistance = 1;
    float spawnDistanceIncrement = 0.1f;
    /// Head travel not yet turned into a moved part.
    float headMovedDistanceTotal = 0;
    /// The spacing to return to on reset (copied at wake).
    float spawnDistanceAwake = 1;

    void Awake() override { spawnDistanceAwake = spawnDistance; }

    /// One step after the head moved by `headTranslation`. Moves at most one part to the
    /// front; further travel carries over to the next steps. Needs a part behind the head.
    void UpdateBodyPartsTransform(const vx::Vector3& headTranslation);
};

} // namespace vexlo
