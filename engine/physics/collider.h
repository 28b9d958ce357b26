#pragma once
// Colliders: the sphere, capsule and box shapes an object has in the physics world. A collider
// joins the world of the current runtime when it is enabled (its object active) and leaves it
// when disabled, deactivated or destroyed. Its world shape follows its transform: position,
// rotation and lossy scale (see each shape for how the scale applies).

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics/shape.h"
#include "engine/scene/component.h"

#include <cstdint>

namespace vx {

class PhysicsWorld;
class Rigidbody;

/// A world-space axis-aligned box.
struct Bounds
{
    Vector3 min;
    Vector3 max;
    Vector3 center() const { return (min + max) * 0.5f; }
    Vector3 extents() const { return (max - min) * 0.5f; }
    Vector3 size() const { return max - min; }
};

/// Base of every shape. The layer is the object's layer, read at the time of each test, so
/// GameObject::SetLayer needs no further call.
class Collider : public Behaviour
{
public:
    ~Collider() override;

    bool isTrigger() const { return trigger; }
    /// A trigger reports OnTrigger* and never OnCollision*.
    void SetIsTrigger(bool value);
    int layer() const;

    /// The enabled Rigidbody on this object or the nearest ancestor that has one; null for a
    /// static collider. Resolved when the collider or a rigid body above it is enabled.
    Rigidbody* attachedRigidbody() const;

    /// World bounds as of the last sync (computed from the transform now when not enrolled).
    Bounds bounds() const;
    /// The world shape from the transform's current pose.
    WorldShape worldShape() const;
    virtual ShapeKind shapeKind() const = 0;

    /// True while the collider is enrolled in a physics world (enabled and active).
    bool registered() const { return proxy >= 0; }

    void OnEnable() final;
    void OnDisable() final;

    /// Applies a world pose and lossy scale to the local shape.
    virtual void BuildShape(const Vector3& position, const Quaternion& rotation, const Vector3& scale,
                            WorldShape& out) const = 0;

protected:
    /// Setters call this so the world sees a new size or centre at once.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    PhysicsWorld* physicsWorld = nullptr;
    int32_t proxy = -1;
    bool trigger = false;
};

/// A sphere: centre in local space, radius times the largest absolute lossy scale component.
class SphereCollider final : public Collider
{
public:
    const Vector3& center() const { return localCenter; }
    float radius() const { return localRadius; }
    void SetCenter(const Vector3& c);
    /// A negative radius is a programmer error: asserted and ignored.
    void SetRadius(float r);
    ShapeKind shapeKind() const override { return ShapeKind::Sphere; }
    void BuildShape(const Vector3& position, const Quaternion& rotation, const Vector3& scale,
                    WorldShape& out) const override;

private:
    Vector3 localCenter;
    float localRadius = 0.5f;
};

/// A capsule along local axis `direction` (0 = x, 1 = y, 2 = z): `height` is the full length
/// including both caps. The radius scales by the larger absolute scale of the two other axes,
/// the height by the absolute scale of its own; a height below twice the radius is a sphere.
class CapsuleCollider final : public Collider
{
public:
    const Vector3& center() const { return localCenter; }
    float radius() const { return localRadius; }
    float height() const { return localHeight; }
    int direction() const { return axis; }
    void SetCenter(const Vector3& c);
    void SetRadius(float r);
    void SetHeight(float h);
    /// Only 0, 1 or 2; anything else is asserted and ignored.
    void SetDirection(int d);
    ShapeKind shapeKind() const override { return ShapeKind::Capsule; }
    void BuildShape(const Vector3& position, const Quaternion& rotation, const Vector3& scale,
                    WorldShape& out) const override;

private:
    Vector3 localCenter;
    float localRadius = 0.5f;
    float localHeight = 2.0f;
    int axis = 1;
};

/// A box: centre and size in local space, each side scaled by its axis' absolute scale, then
/// turned with the transform.
class BoxCollider final : public Collider
{
public:
    const Vector3& center() const { return localCenter; }
    const Vector3& size() const { return localSize; }
    void SetCenter(const Vector3& c);
    /// Negative sides are a programmer error: asserted and ignored.
    void SetSize(const Vector3& s);
    ShapeKind shapeKind() const override { return ShapeKind::Box; }
    void BuildShape(const Vector3& position, const Quaternion& rotation, const Vector3& scale,
                    WorldShape& out) const override;

private:
    Vector3 localCenter;
    Vector3 localSize{1, 1, 1};
};

} // namespace vx
