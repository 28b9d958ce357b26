/*
 * Keeps a body's kinematic flag, pose and queued moves in step with the physics world it is
 * enrolled in. A null physicsWorld means not enrolled: moves are then dropped, while poses still
 * go straight to the transform.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"
#include "engine/scene/runtime.h"

namespace vx {

Rigidbody::~Rigidbody()
{
    // Only the runtime's teardown frees an enrolled body (a destroy disables it first).
    if (physicsWorld) physicsWorld->RemoveBody(*this, true);
}

void Rigidbody::SetIsKinematic(bool value)
{
    if (kinematic == value) return;
    // Stored before the world is told, so the new value is already in place during
    // KinematicChanged.
    kinematic = value;
    if (physicsWorld) physicsWorld->KinematicChanged(*this);
}

Vector3 Rigidbody::position() const
{
    return transform().position();
}
Quaternion Rigidbody::rotation() const
{
    return transform().rotation();
}
void Rigidbody::SetPosition(const Vector3& p)
{
    transform().SetPosition(p);
}
void Rigidbody::SetRotation(const Quaternion& r)
{
    transform().SetRotation(r);
}

void Rigidbody::MovePosition(const Vector3& p)
{
    if (!physicsWorld) return;
    targetPosition = p;
    // Position and rotation have separate flags, so queuing one leaves the other's target
    // unmarked.
    hasTargetPosition = true;
    physicsWorld->QueueMove(*this);
}

void Rigidbody::MoveRotation(const Quaternion& r)
{
    if (!physicsWorld) return;
    targetRotation = r;
    hasTargetRotation = true;
    physicsWorld->QueueMove(*this);
}

void Rigidbody::OnEnable()
{
    // A repeated enable must not enrol the body twice.
    if (physicsWorld) return;
    Runtime::Current().System<PhysicsWorld>().AddBody(*this);
}

void Rigidbody::OnDisable()
{
    if (physicsWorld) physicsWorld->RemoveBody(*this, false);
}

} // namespace vx
