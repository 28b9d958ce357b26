/*
 * Turns local sphere, capsule and box dimensions into world shapes and keeps the physics world up
 * to date with them. A non-null physicsWorld means the collider is enrolled: OnEnable asks to
 * join, OnDisable and the destructor leave, and changes in between go through RefreshCollider.
 * Queries for bounds and the attached body read the world's data while enrolled, and otherwise
 * work from the transform or hierarchy. Each shape supplies its own BuildShape, which worldShape
 * calls with the current pose.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "engine/scene/runtime.h"

#include <cassert>
#include <cmath>

namespace vx {
namespace {

float MaxAbs(float a, float b)
{
    a = std::fabs(a);
    b = std::fabs(b);
    return a > b ? a : b;
}

// Scales, then rotates, then translates. The scale keeps its sign here, so a mirrored object also
// mirrors its collider's offset. A zero offset needs no rotation.
Vector3 LocalToWorld(const Vector3& position, const Quaternion& rotation, const Vector3& scale,
                     const Vector3& local)
{
    if (local.x == 0.0f && local.y == 0.0f && local.z == 0.0f) return position;
    return position + rotation * Vector3::Scale(local, scale);
}

} // namespace

Collider::~Collider()
{
    // Only the runtime's teardown frees an enrolled collider (a destroy disables it first);
    // its transform may already be gone then.
    if (physicsWorld) physicsWorld->RemoveCollider(*this, true);
}

void Collider::SetIsTrigger(bool value)
{
    if (trigger == value) return;
    trigger = value;
    if (physicsWorld) physicsWorld->RefreshCollider(*this);
}

int Collider::layer() const
{
    return gameObject().layer();
}

Rigidbody* Collider::attachedRigidbody() const
{
    if (physicsWorld) return physicsWorld->BodyOf(uint32_t(proxy));
    // Starts at the collider's own object and climbs the parents, so the nearest body wins;
    // running out of parents gives null.
    for (const GameObject* g = &gameObject(); g;) {
        if (Rigidbody* rb = g->GetComponent<Rigidbody>()) return rb;
        const Transform* parent = g->transform().parent();
        g = parent ? &parent->gameObject() : nullptr;
    }
    return nullptr;
}

WorldShape Collider::worldShape() const
{
    WorldShape s;
    const Transform& t = transform();
    BuildShape(t.position(), t.rotation(), t.lossyScale(), s);
    return s;
}

Bounds Collider::bounds() const
{
    // While enrolled this is the stored box, so it can trail a transform that has just moved,
    // whereas worldShape reads the pose afresh.
    const Aabb box = physicsWorld ? physicsWorld->ProxyBounds(uint32_t(proxy)) : BoundsOf(worldShape());
    return {box.min, box.max};
}

void Collider::OnEnable()
{
    // Keeps a repeated enable from enrolling the collider twice.
    if (physicsWorld) return;
    Runtime::Current().System<PhysicsWorld>().AddCollider(*this);
}

void Collider::OnDisable()
{
    if (physicsWorld) physicsWorld->RemoveCollider(*this, false);
}

void Collider::ShapeChanged()
{
    if (physicsWorld) physicsWorld->RefreshCollider(*this);
}

// --- sphere ------------------------------------------------------------------------------------

void SphereCollider::SetCenter(const Vector3& c)
{
    localCenter = c;
    ShapeChanged();
}

void SphereCollider::SetRadius(float r)
{
    assert(r >= 0.0f && "negative sphere radius");
    // Still rejects the value when asserts are compiled out, and the negated test catches NaN as
    // well.
    if (!(r >= 0.0f)) return;
    localRadius = r;
    ShapeChanged();
}

void SphereCollider::BuildShape(const Vector3& position, const Quaternion& rotation, const Vector3& scale,
                                WorldShape& out) const
{
    out.kind = ShapeKind::Sphere;
    out.center = LocalToWorld(position, rotation, scale, localCenter);
    // A sphere cannot stretch, so the largest scale wins: radius 0.5 under scale (1, -3, 2)
    // becomes 1.5.
    out.radius = localRadius * MaxAbs(MaxAbs(scale.x, scale.y), scale.z);
}

// --- capsule -----------------------------------------------------------------------------------

void CapsuleCollider::SetCenter(const Vector3& c)
{
    localCenter = c;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float r)
{
    assert(r >= 0.0f && "negative capsule radius");
    if (!(r >= 0.0f)) return;
    localRadius = r;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float h)
{
    assert(h >= 0.0f && "negative capsule height");
    if (!(h >= 0.0f)) return;
    localHeight = h;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int d)
{
    assert(d >= 0 && d <= 2 && "capsule direction must be 0, 1 or 2");
    // BuildShape indexes vectors with axis, so it must stay within 0 to 2.
    if (d < 0 || d > 2) return;
    axis = d;
    ShapeChanged();
}

void CapsuleCollider::BuildShape(const Vector3& position, const Quaternion& rotation, const Vector3& scale,
                                 WorldShape& out) const
{
    const float along = std::fabs(scale[axis]);
    // The modulo picks the two other axes: for axis 1 they are 2 and 0.
    const float across = MaxAbs(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    out.kind = ShapeKind::Capsule;
    out.radius = localRadius * across;
    // Half the distance between the cap centres, so the radius comes off the half height. Radius
    // 0.5 and height 2 give 0.5 at unit scale; with scale (3, 1, 1) the radius grows to 1.5 and
    // the clamp leaves 0, a sphere.
    const float half = std::fmax(0.0f, localHeight * along * 0.5f - out.radius);
    Vector3 dir;
    dir[axis] = 1.0f;
    out.center = LocalToWorld(position, rotation, scale, localCenter);
    out.segment = rotation * dir * half;
}

// --- box ---------------------------------------------------------------------------------------

void BoxCollider::SetCenter(const Vector3& c)
{
    localCenter = c;
    ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& s)
{
    assert(s.x >= 0.0f && s.y >= 0.0f && s.z >= 0.0f && "negative box size");
    // One bad side rejects the whole size, leaving the old one in place.
    if (!(s.x >= 0.0f && s.y >= 0.0f && s.z >= 0.0f)) return;
    localSize = s;
    ShapeChanged();
}

void BoxCollider::BuildShape(const Vector3& position, const Quaternion& rotation, const Vector3& scale,
                             WorldShape& out) const
{
    out.kind = ShapeKind::Box;
    out.center = LocalToWorld(position, rotation, scale, localCenter);
    // The axes carry rotation only; scale goes into halfExtents. Size (1, 1, 1) under scale (-2,
    // 1, 4) gives (1, 0.5, 2), since mirroring does not change a box's extent.
    out.axes[0] = rotation * Vector3::right();
    out.axes[1] = rotation * Vector3::up();
    out.axes[2] = rotation * Vector3::forward();
    out.halfExtents = {std::fabs(localSize.x * scale.x) * 0.5f, std::fabs(localSize.y * scale.y) * 0.5f,
                       std::fabs(localSize.z * scale.z) * 0.5f};
}

} // namespace vx
