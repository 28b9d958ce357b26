// Our colliders, pairs, sphere overlaps and ray hits against Bullet's collision world on seeded
// random scenes of spheres, capsules and boxes at random poses. Cases within a small tolerance
// of touching are skipped: there the two engines may rightly disagree.
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h" // the world's statistics and contact lists
#include "engine/scene/scene.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace {

using vx::Vector3;

// Clear moves both surfaces by this much, so a pair is left out when its gap or penetration is
// under about twice the value. Two spheres of radius 1 with centres 2.0015 apart overlap when
// grown (2.002) but not when shrunk (1.998), so they are skipped.
constexpr float Tolerance = 1e-3f;

// Takes the shape by value, so the caller's copy keeps its size. A negative amount shrinks; the
// scene's smallest radius and box half extent are 0.2, so shrinking by the tolerance cannot turn a
// size negative.
vx::WorldShape Grown(vx::WorldShape s, float by)
{
    if (s.kind == vx::ShapeKind::Box) {
        s.halfExtents += Vector3(by, by, by);
    } else {
        s.radius += by;
    }
    return s;
}

// Overlap that does not change when both shapes grow or shrink by the tolerance.
bool Clear(const vx::WorldShape& a, const vx::WorldShape& b)
{
    return vx::ShapesOverlap(Grown(a, Tolerance), Grown(b, Tolerance)) ==
           vx::ShapesOverlap(Grown(a, -Tolerance), Grown(b, -Tolerance));
}

btVector3 Bt(Vector3 v)
{
    return {v.x, v.y, v.z};
}

// Builds the same seeded objects twice, once as engine components and once as Bullet collision
// objects, sharing one index per object. That index is the position in the three vectors and also
// Bullet's user index, which lets a test compare results from both engines as plain integers.
class Scene
{
public:
    /// boxMargin: Bullet rounds box edges by its margin; 0 gives exact boxes for contacts,
    /// while its ray cast needs the default margin to see boxes at all.
    explicit Scene(unsigned seed, float boxMargin = 0.0f)
        : rng(seed), dispatcher(&config), bullet(&dispatcher, &broadphase, &config)
    {
        std::uniform_real_distribution<float> pos(-10.0f, 10.0f), height(-3.0f, 3.0f), unit(0.0f, 1.0f);
        for (int i = 0; i < 60; ++i) {
            vx::GameObject& g = runtime.world().CreateObject("o" + std::to_string(i));
            const Vector3 p{pos(rng), height(rng), pos(rng)};
            const vx::Quaternion q = vx::Quaternion::Euler(unit(rng) * 360, unit(rng) * 360, unit(rng) * 360);
            g.transform().SetPositionAndRotation(p, q);
            // Every object a kinematic trigger body, so every overlapping pair reports.
            auto& rb = g.AddComponent<vx::Rigidbody>();
            rb.SetIsKinematic(true);
            std::unique_ptr<btCollisionShape> shape;
            vx::Collider* collider = nullptr;
            // The kind follows from the index, giving 20 of each: 0 is a sphere, 1 a capsule, 2 a
            // box. The failure messages print index % 3 and rely on this mapping.
            switch (i % 3) {
            case 0: {
                const float r = 0.3f + unit(rng) * 1.2f;
                auto& s = g.AddComponent<vx::SphereCollider>();
                s.SetRadius(r);
                collider = &s;
                shape = std::make_unique<btSphereShape>(r);
                break;
            }
            case 1: {
                const float r = 0.2f + unit(rng) * 0.8f, between = 0.5f + unit(rng) * 2.5f;
                auto& c = g.AddComponent<vx::CapsuleCollider>();
                c.SetRadius(r);
                // Our height spans the whole capsule including both caps, while Bullet's is only
                // the distance between the cap centres. With r = 0.5 and between = 1 we set 2 and
                // Bullet gets 1 for the same capsule.
                c.SetHeight(between + 2 * r);
                collider = &c;
                shape = std::make_unique<btCapsuleShape>(r, between);
                break;
            }
            default: {
                const Vector3 size{0.4f + unit(rng) * 2.6f, 0.4f + unit(rng) * 2.6f, 0.4f + unit(rng) * 2.6f};
                auto& b = g.AddComponent<vx::BoxCollider>();
                b.SetSize(size);
                collider = &b;
                // Bullet's box takes half extents and our collider takes full edge lengths, hence
                // the half.
                shape = std::make_unique<btBoxShape>(Bt(size * 0.5f));
                shape->setMargin(boxMargin);
                break;
            }
            }
            collider->SetIsTrigger(true);
            auto object = std::make_unique<btCollisionObject>();
            // Bullet keeps raw pointers to the shape and the object, so both must outlive their
            // use in the world. Moving the unique_ptrs into the vectors below leaves the
            // pointed-to addresses unchanged.
            object->setCollisionShape(shape.get());
            object->setWorldTransform(btTransform(btQuaternion(q.x, q.y, q.z, q.w), Bt(p)));
            object->setUserIndex(i);
            bullet.addCollisionObject(object.get());
            colliders.push_back(collider);
            shapes.push_back(std::move(shape));
            objects.push_back(std::move(object));
        }
    }
    ~Scene()
    {
        // The members are destroyed in reverse order, so the objects would be gone before the
        // Bullet world, whose own destructor still visits whatever is registered in it. Removing
        // them here leaves it nothing to visit.
        for (auto& o : objects)
            bullet.removeCollisionObject(o.get());
    }

    // Linear search by address. A collider that is not in the scene gives the vector's size, 60,
    // which is one past the last valid index.
    int IndexOf(const vx::Collider* c) const
    {
        return int(std::find(colliders.begin(), colliders.end(), c) - colliders.begin());
    }
    vx::WorldShape ShapeOf(int i) const { return colliders[size_t(i)]->worldShape(); }

    // The tests go on drawing their queries from this generator after the constructor has used it,
    // so a query depends on the seed and on all draws before it.
    std::mt19937 rng;
    vx::Runtime runtime;
    // Declaration order matters from here to the world: the dispatcher is built from the config,
    // and the world from the dispatcher, broadphase and config, so each must be declared before
    // what uses it.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btCollisionWorld bullet;
    std::vector<vx::Collider*> colliders;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
};

using PairSet = std::set<std::pair<int, int>>;

TEST(PhysicsPeer, OverlappingPairsMatchBullet)
{
    int compared = 0;
    for (unsigned seed = 1; seed <= 25; ++seed) {
        Scene scene(seed);
        // The contact list is read after this step. The bodies are kinematic, so gravity and
        // contacts do not move them and the poses given to Bullet at construction still hold.
        vx::Physics::Simulate(0.02f);
        PairSet ours, theirs;
        for (const vx::TouchingPair& p : vx::Physics::world().contacts().Touching()) {
            const int a = scene.IndexOf(vx::Physics::world().ColliderOf(p.a));
            const int b = scene.IndexOf(vx::Physics::world().ColliderOf(p.b));
            // Smaller index first, so a pair reported as (7, 3) is stored as (3, 7) and matches
            // the a < b order of the comparison loop.
            ours.insert({std::min(a, b), std::max(a, b)});
        }
        scene.bullet.performDiscreteCollisionDetection();
        btDispatcher& d = *scene.bullet.getDispatcher();
        for (int m = 0; m < d.getNumManifolds(); ++m) {
            const btPersistentManifold& manifold = *d.getManifoldByIndexInternal(m);
            // Bullet can keep a manifold for a pair that is merely close, with no points or with
            // points at a positive distance. Only a negative distance is penetration.
            bool touching = false;
            for (int k = 0; k < manifold.getNumContacts(); ++k)
                touching = touching || manifold.getContactPoint(k).getDistance() < 0;
            if (!touching) continue;
            const int a = manifold.getBody0()->getUserIndex(), b = manifold.getBody1()->getUserIndex();
            theirs.insert({std::min(a, b), std::max(a, b)});
        }
        for (int a = 0; a < 60; ++a)
            for (int b = a + 1; b < 60; ++b) {
                if (!Clear(scene.ShapeOf(a), scene.ShapeOf(b))) continue;
                ++compared;
                EXPECT_EQ(ours.count({a, b}), theirs.count({a, b}))
                    << "seed " << seed << " pair " << a << "-" << b << " kinds " << a % 3 << "," << b % 3;
            }
        // Two empty sets would agree on every pair, so each scene must produce some overlap.
        EXPECT_FALSE(ours.empty()) << "seed " << seed;
    }
    // Each scene has 60 * 59 / 2 = 1770 pairs, so on average fewer than 70 per scene may be
    // skipped as too close to call.
    EXPECT_GT(compared, 25 * 1700);
}

struct BulletContacts : btCollisionWorld::ContactResultCallback
{
    std::set<int> hit;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override
    {
        if (cp.getDistance() < 0)
            hit.insert(
                std::max(a->getCollisionObject()->getUserIndex(), b->getCollisionObject()->getUserIndex()));
        return 0;
    }
};

TEST(PhysicsPeer, SphereOverlapQueriesMatchBullet)
{
    int compared = 0;
    for (unsigned seed = 100; seed < 110; ++seed) {
        Scene scene(seed);
        std::uniform_real_distribution<float> pos(-10.0f, 10.0f), radius(0.2f, 4.0f);
        for (int q = 0; q < 40; ++q) {
            const Vector3 c{pos(scene.rng), pos(scene.rng) * 0.3f, pos(scene.rng)};
            const float r = radius(scene.rng);
            // Larger than the 60 colliders in the scene, so the buffer cannot cut the result
            // short.
            vx::Collider* results[64];
            // The scene's colliders are all triggers, so the query has to ask for triggers
            // explicitly.
            const int n = vx::Physics::OverlapSphereNonAlloc(c, r, results, 64, vx::Physics::AllLayers,
                                                             vx::QueryTriggerInteraction::Collide);
            std::set<int> ours;
            for (int k = 0; k < n; ++k)
                ours.insert(scene.IndexOf(results[k]));

            btSphereShape probeShape(r);
            btCollisionObject probe;
            probe.setCollisionShape(&probeShape);
            probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), Bt(c)));
            probe.setUserIndex(-1);
            BulletContacts theirs;
            scene.bullet.contactTest(&probe, theirs);

            const vx::WorldShape query = vx::WorldShape::Sphere(c, r);
            for (int i = 0; i < 60; ++i) {
                if (!Clear(query, scene.ShapeOf(i))) continue;
                ++compared;
                EXPECT_EQ(ours.count(i), theirs.hit.count(i))
                    << "seed " << seed << " query " << q << " object " << i;
            }
        }
    }
    // Of 10 * 40 * 60 = 24000 possible comparisons more than 22000 must remain, so fewer than 5
    // objects per query may be skipped on average.
    EXPECT_GT(compared, 10 * 40 * 55);
}

constexpr float BoxRayMargin = 0.04f;

// True when a hit on a box lands where Bullet's margin rounds its edges.
bool NearBoxEdge(const vx::WorldShape& s, Vector3 point)
{
    if (s.kind != vx::ShapeKind::Box) return false;
    int near = 0;
    // A hit on a face is already at the limit along one axis, so a second axis near its limit
    // means an edge or corner. With half extents (1, 0.5, 0.5) the limits are 0.92, 0.42, 0.42,
    // and a hit at local (1, 0.45, 0.1) counts two.
    for (int i = 0; i < 3; ++i) {
        const float local = std::abs(Vector3::Dot(point - s.center, s.axes[i]));
        if (local > s.halfExtents[i] - 2 * BoxRayMargin) ++near;
    }
    return near >= 2;
}

TEST(PhysicsPeer, RayHitsMatchBullet)
{
    int hits = 0, compared = 0;
    for (unsigned seed = 200; seed < 215; ++seed) {
        Scene scene(seed, BoxRayMargin);
        std::uniform_real_distribution<float> pos(-14.0f, 14.0f), dir(-1.0f, 1.0f);
        for (int q = 0; q < 60; ++q) {
            const Vector3 origin{pos(scene.rng), pos(scene.rng) * 0.3f, pos(scene.rng)};
            const Vector3 direction =
                Vector3(dir(scene.rng), dir(scene.rng) * 0.3f, dir(scene.rng)).normalized();
            const float length = 30.0f;
            // Skip rays starting in (or near) a shape and rays that graze one.
            bool clear = true;
            // A sphere of radius zero stands for the ray's origin, so the ordinary overlap test
            // can tell whether it lies within 0.01 of a shape.
            const vx::WorldShape point = vx::WorldShape::Sphere(origin, 0.0f);
            for (int i = 0; i < 60 && clear; ++i) {
                const vx::WorldShape s = scene.ShapeOf(i);
                if (vx::ShapesOverlap(point, Grown(s, 0.01f))) clear = false;
                float t;
                Vector3 n;
                // Only the hit-or-miss results are compared; t and n are scratch output. A ray
                // that hits the grown shape but misses the shrunk one is grazing it.
                if (vx::RaycastShape(Grown(s, Tolerance), origin, direction, length, t, n) !=
                    vx::RaycastShape(Grown(s, -Tolerance), origin, direction, length, t, n))
                    clear = false;
            }
            if (!clear) continue;

            vx::RaycastHit ours;
            const bool weHit = vx::Physics::Raycast(origin, direction, ours, length, vx::Physics::AllLayers,
                                                    vx::QueryTriggerInteraction::Collide);
            if (weHit && NearBoxEdge(ours.collider->worldShape(), ours.point)) continue;
            ++compared;
            const btVector3 from = Bt(origin), to = Bt(origin + direction * length);
            btCollisionWorld::ClosestRayResultCallback theirs(from, to);
            theirs.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest; // the exact one
            scene.bullet.rayTest(from, to, theirs);
            EXPECT_EQ(weHit, theirs.hasHit())
                << "seed " << seed << " ray " << q << " kinds "
                << (weHit ? scene.IndexOf(ours.collider) % 3 : -1) << ","
                << (theirs.hasHit() ? theirs.m_collisionObject->getUserIndex() % 3 : -1) << " at "
                << ours.distance;
            // A hit on one side only has already failed the expectation above, and there is no
            // second distance or normal to compare.
            if (!weHit || !theirs.hasHit()) continue;
            ++hits;
            // Bullet reports a fraction of the segment from start to end, so 0.25 of a 30 unit ray
            // is 7.5.
            const float theirDistance = float(theirs.m_closestHitFraction) * length;
            // Bullet's cast stops within about 1e-3 of the surface along its normal, which is
            // 1e-3 / cos along the ray; ours lands on the surface.
            const float cosine = std::max(std::abs(Vector3::Dot(direction, ours.normal)), 0.05f);
            EXPECT_NEAR(ours.distance, theirDistance, 1e-3f / cosine)
                << "seed " << seed << " ray " << q << " kind " << scene.IndexOf(ours.collider) % 3;
            // Two shapes entered within the tolerance of each other may rightly swap.
            if (std::abs(ours.distance - theirDistance) < 1e-3f / cosine &&
                scene.IndexOf(ours.collider) != theirs.m_collisionObject->getUserIndex()) {
                // Finds the nearest entry among all shapes except the one we hit. It must lie
                // within the same allowance behind our hit; if no other shape is hit, the large
                // start value makes the check fail.
                float second = 1e9f;
                for (int i = 0; i < 60; ++i) {
                    float t;
                    Vector3 n;
                    if (i != scene.IndexOf(ours.collider) &&
                        vx::RaycastShape(scene.ShapeOf(i), origin, direction, length, t, n))
                        second = std::min(second, t);
                }
                EXPECT_LT(second - ours.distance, 1e-3f / cosine) << "seed " << seed << " ray " << q;
            }
            const btVector3& n = theirs.m_hitNormalWorld;
            // For unit normals a dot product of at least 0.99 allows about 8 degrees between them.
            EXPECT_NEAR(Vector3::Dot(ours.normal, Vector3(float(n.x()), float(n.y()), float(n.z()))), 1.0f,
                        1e-2f)
                << "seed " << seed << " ray " << q;
        }
    }
    // More than half of the 15 * 60 = 900 rays must survive the skips above.
    EXPECT_GT(compared, 15 * 30);
    EXPECT_GT(hits, 150); // enough rays reach a shape for the comparison to mean something
}

} // namespace
