#pragma once
// SnakeBodyPart: marks the head and every body part with its owner snake and its collider.

#include "engine/scene/component.h"

namespace vx {
class Collider;
class MeshRenderer;
class Rigidbody;
} // namespace vx

namespace vexlo {

class SnakeRefsCore;

/// On the head and on every body part (tag "SnakeBodyPart" on body parts). At wake it takes its
/// own collider (with `autoRefs`); the head takes its own rigid body; other parts get a
/// kinematic, gravity-free rigid body when `addRigidbodyStatic` is on.
class SnakeBodyPart : public vx::Behaviour {
public:
    /// Whether non-head parts get a rigid body; the remote setting "AddRigidbody" sets it.
    static inline bool addRigidbodyStatic = false;

    SnakeRefsCore* snakeRefsCore = nullptr;
    /// The part's index in the body list when it was added; 0 for the head.
    int indexInArray = 0;
    vx::MeshRenderer* bodyMeshRenderer = nullptr;
    bool autoRefs = true;
    vx::Collider* colliderMine = nullptr;
    bool isHead = false;
    vx::Rigidbody* rigidbodyMine = nullptr;

    void Awake() override;
};

} // namespace vexlo
