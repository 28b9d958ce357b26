#pragma once
// Rigidbody: makes the colliders of its object and of its descendants (those without a nearer
// body) one moving body. The game moves kinematic bodies only; non-kinematic bodies are merely
// integrated (velocity, gravity when useGravity), with no collision response.

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"

#include <cstdint>

namespace vx {

class PhysicsWorld;

/// A body joins the physics world when enabled (object active) and takes over the colliders
/// below it, including ones enrolled before it was added.
class Rigidbody final : public Component
{
public:
    ~Rigidbody() override;

    bool isKinematic() const { return kinematic; }
    /// Kinematic bodies are moved only by code; their velocity is kept but never integrated.
    void SetIsKinematic(bool value);
    bool useGravity = true;
    /// Units per second; integrated into the position of non-kinematic bodies each step.
    Vector3 velocity;
    /// Radians per second about each world axis; integrated like velocity.
    Vector3 angularVelocity;

    Vector3 position() const;
    Quaternion rotation() const;
    /// Teleports at once (the transform is set now; the physics world sees it at the next sync).
    void SetPosition(const Vector3& p);
    void SetRotation(const Quaternion& r);
    /// Kinematic move applied at the next physics step, before it looks for contacts. The last
    /// call before the step wins; ignored while the body is not enrolled.
    void MovePosition(const Vector3& p);
    void MoveRotation(const Quaternion& r);

    bool registered() const { return bodyIndex >= 0; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    PhysicsWorld* physicsWorld = nullptr;
    int32_t bodyIndex = -1;
    int32_t firstProxy = -1;   // head of the list of this body's collider proxies
    int32_t dynamicIndex = -1; // index among the integrated bodies
    bool kinematic = false;
    bool moveQueued = false;
    bool hasTargetPosition = false;
    bool hasTargetRotation = false;
    Vector3 targetPosition;
    Quaternion targetRotation;
};

} // namespace vx
