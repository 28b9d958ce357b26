/*
 * Forwards each static physics call to the world of the current runtime, which holds the settings,
 * layer matrix and colliders; nothing is kept here. Overlap and check calls first turn their
 * arguments into a sphere or capsule shape, while the ray calls pass origin and direction straight
 * on. Layer names go to LayerMask instead of the world.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"

#include <utility>

namespace vx {

// --- static entry points -----------------------------------------------------------------------

PhysicsWorld& Physics::world()
{
    // Looked up afresh on each call, so the calls below follow a change of current runtime; do not
    // hold the reference beyond that runtime's life.
    return Runtime::Current().System<PhysicsWorld>();
}

bool Physics::autoSyncTransforms()
{
    return world().autoSyncTransforms;
}
void Physics::SetAutoSyncTransforms(bool value)
{
    world().autoSyncTransforms = value;
}
bool Physics::queriesHitTriggers()
{
    return world().queriesHitTriggers;
}
void Physics::SetQueriesHitTriggers(bool value)
{
    world().queriesHitTriggers = value;
}
Vector3 Physics::gravity()
{
    return world().gravity;
}
void Physics::SetGravity(const Vector3& g)
{
    // Read when a step integrates velocities: with g.y = -10 and a step of 0.02, a dynamic body
    // using gravity gains -0.2 in y.
    world().gravity = g;
}
void Physics::SyncTransforms()
{
    // Does not apply moves queued on bodies; those wait for the next step.
    world().SyncTransforms();
}
void Physics::Simulate(float deltaTime)
{
    // Contact callbacks run before this returns, and calling it from one of them trips an assert.
    world().Simulate(deltaTime);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore)
{
    // Consulted while a step searches for pairs, so a change made between steps counts from the
    // next one.
    world().layerMatrix.Ignore(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2)
{
    return world().layerMatrix.Ignores(layer1, layer2);
}

void Physics::SetLayerName(int layer, std::string name)
{
    LayerMask::SetLayerName(layer, std::move(name));
}

int Physics::OverlapSphereNonAlloc(const Vector3& center, float radius, Collider** results, int capacity,
                                   int layerMask, QueryTriggerInteraction qti)
{
    return world().Overlap(WorldShape::Sphere(center, radius), layerMask, qti, results, capacity);
}

int Physics::OverlapCapsuleNonAlloc(const Vector3& point0, const Vector3& point1, float radius,
                                    Collider** results, int capacity, int layerMask,
                                    QueryTriggerInteraction qti)
{
    return world().Overlap(WorldShape::Capsule(point0, point1, radius), layerMask, qti, results, capacity);
}

bool Physics::CheckSphere(const Vector3& center, float radius, int layerMask, QueryTriggerInteraction qti)
{
    return world().Check(WorldShape::Sphere(center, radius), layerMask, qti);
}

bool Physics::CheckCapsule(const Vector3& point0, const Vector3& point1, float radius, int layerMask,
                           QueryTriggerInteraction qti)
{
    return world().Check(WorldShape::Capsule(point0, point1, radius), layerMask, qti);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction qti)
{
    return world().RaycastClosest(origin, direction, maxDistance, layerMask, qti, hit);
}

// An int given third becomes the distance, not the mask: 1 << 8 there means a range of 256.
bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction qti)
{
    RaycastHit hit;
    return world().RaycastClosest(origin, direction, maxDistance, layerMask, qti, hit);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction qti)
{
    return world().RaycastClosest(ray.origin, ray.direction, maxDistance, layerMask, qti, hit);
}

int Physics::RaycastNonAlloc(const Vector3& origin, const Vector3& direction, RaycastHit* results,
                             int capacity, float maxDistance, int layerMask, QueryTriggerInteraction qti)
{
    // Both capacity and layerMask are ints, so swapping them would still compile.
    return world().RaycastAll(origin, direction, maxDistance, layerMask, qti, results, capacity);
}

} // namespace vx
