#pragma once
// Physics: what the rest of the code includes. Sphere, capsule and box colliders (triggers or
// solid), rigid bodies (kinematic moves, velocity), layers and the layer collision matrix,
// contact callbacks delivered after each physics step (contacts.h has the delivery table), and
// the static entry points below, acting on the current runtime's physics world: settings, the
// layer matrix, manual sync, and the overlap and ray queries. The world itself
// (physics_world.h) stays behind this header; only engine code and tests reach into it.
//
// Queries write into caller-provided buffers and do not allocate in steady play. When
// autoSyncTransforms is on, every query first syncs what moved since the last sync (one pass,
// so many queries in a frame cost one sync); otherwise it sees poses as of the last step or
// SyncTransforms(). Result order is fixed:
// overlaps by collider instance id; ray hits by distance, then instance id. When there are
// more results than room, the first ones in that order are kept. A ray that starts inside a
// shape does not hit that shape. Colliders merely touching (distance exactly 0) do not count.

#include "engine/physics/collider.h"
#include "engine/physics/contacts.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody.h"
#include "engine/math/mathf.h"
#include "engine/math/ray.h"
#include "engine/math/vector3.h"

#include <string>

namespace vx {

class Collider;
class Rigidbody;
class Transform;
class PhysicsWorld;

/// Whether a query reports triggers: as Physics::queriesHitTriggers says, never, or always.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

/// One ray hit. `collider` is null for "no hit".
struct RaycastHit
{
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Collider* collider = nullptr;
    Rigidbody* rigidbody() const;
    /// The body's transform when the collider has a body, else the collider's.
    Transform* transform() const;
};

class Physics
{
public:
    static constexpr int AllLayers = -1;
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    /// Every layer except "Ignore Raycast": the default mask of every query.
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;

    /// The current runtime's physics world (created on first use).
    static PhysicsWorld& world();

    /// Off at first; the game's start-up switches it on.
    static bool autoSyncTransforms();
    static void SetAutoSyncTransforms(bool value);
    /// Whether UseGlobal queries report triggers; true at first.
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);
    static Vector3 gravity();
    static void SetGravity(const Vector3& g);

    /// Brings the physics world up to date with every transform moved since the last sync.
    static void SyncTransforms();
    /// Runs one physics step now (the runtime runs one per fixed step on its own).
    static void Simulate(float deltaTime);

    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    static void SetLayerName(int layer, std::string name);

    /// Colliders overlapping the sphere, up to `capacity` of them; returns how many were written.
    static int OverlapSphereNonAlloc(const Vector3& center, float radius, Collider** results, int capacity,
                                     int layerMask = DefaultRaycastLayers,
                                     QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    /// Colliders overlapping the capsule whose cap centres are point0 and point1.
    static int OverlapCapsuleNonAlloc(const Vector3& point0, const Vector3& point1, float radius,
                                      Collider** results, int capacity, int layerMask = DefaultRaycastLayers,
                                      QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    static bool CheckSphere(const Vector3& center, float radius, int layerMask = DefaultRaycastLayers,
                            QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    static bool CheckCapsule(const Vector3& point0, const Vector3& point1, float radius,
                             int layerMask = DefaultRaycastLayers,
                             QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);

    /// The closest hit within maxDistance; a zero direction hits nothing.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    /// Every hit (one per collider) within maxDistance, nearest first, up to `capacity`.
    static int RaycastNonAlloc(const Vector3& origin, const Vector3& direction, RaycastHit* results,
                               int capacity, float maxDistance = Mathf::Infinity,
                               int layerMask = DefaultRaycastLayers,
                               QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
};

} // namespace vx
