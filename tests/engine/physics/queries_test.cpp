// Overlap and ray queries: masks, trigger options, buffer limits, result order, hit normals,
// and when moved transforms become visible to them.
#include "physics_fixture.h"
#include "engine/physics/physics_world.h" // the world's statistics and contact lists

#include <cmath>
#include <string>

namespace {

using namespace physics_test;
using vx::Physics;
using vx::QueryTriggerInteraction;
using vx::Vector3;

class Queries : public PhysicsTest
{
protected:
    vx::BoxCollider& Box(vx::GameObject& g, Vector3 size)
    {
        auto& b = g.AddComponent<vx::BoxCollider>();
        b.SetSize(size);
        return b;
    }
    std::vector<vx::Collider*> OverlapSphere(Vector3 c, float r, int capacity = 16,
                                             int mask = Physics::AllLayers,
                                             QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal)
    {
        std::vector<vx::Collider*> out(size_t(capacity), nullptr);
        const int n = Physics::OverlapSphereNonAlloc(c, r, out.data(), capacity, mask, qti);
        out.resize(size_t(n));
        return out;
    }
};

TEST_F(Queries, OverlapSphereFiltersByMaskAndTriggersAndSortsById)
{
    vx::GameObject& b = Object("b", {1, 0, 0});
    auto& bSphere = Sphere(b, 0.5f);
    vx::GameObject& a = Object("a", {-1, 0, 0});
    auto& aSphere = Sphere(a, 0.5f, true);
    vx::GameObject& wall = Object("wall", {0, 0, 1.2f});
    auto& wallBox = Box(wall, {4, 1, 1});
    wall.SetLayer(11);
    Object("far", {5, 0, 0}).AddComponent<vx::SphereCollider>();
    vx::GameObject& hidden = Object("hidden", {0, 0, 0});
    Sphere(hidden, 0.5f);
    hidden.SetLayer(2); // "Ignore Raycast": out of the default mask

    // Instance ids follow creation: b, a, wall (hidden only for AllLayers).
    EXPECT_EQ(OverlapSphere({0, 0, 0}, 1.0f, 16, Physics::DefaultRaycastLayers),
              (std::vector<vx::Collider*>{&bSphere, &aSphere, &wallBox}));
    EXPECT_EQ(OverlapSphere({0, 0, 0}, 1.0f).size(), 4u);
    EXPECT_EQ(OverlapSphere({0, 0, 0}, 1.0f, 16, 1 << 11), (std::vector<vx::Collider*>{&wallBox}));
    EXPECT_EQ(OverlapSphere({0, 0, 0}, 1.0f, 16, vx::LayerMask::GetMask("Default"),
                            QueryTriggerInteraction::Ignore),
              (std::vector<vx::Collider*>{&bSphere}));
    Physics::SetQueriesHitTriggers(false);
    EXPECT_EQ(OverlapSphere({0, 0, 0}, 1.0f, 16, 1).size(), 1u);
    EXPECT_EQ(OverlapSphere({0, 0, 0}, 1.0f, 16, 1, QueryTriggerInteraction::Collide).size(), 2u);
    EXPECT_TRUE(Physics::CheckSphere({0, 0, 0}, 1.0f, 1 << 11));
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 0}, 1.0f, 1 << 12));
}

TEST_F(Queries, ALayerChangedAfterEnrolmentIsSeenAtOnce)
{
    // Physics keeps each collider's layer itself; SetLayer must reach it, for queries, rays
    // and pairs alike.
    vx::GameObject& g = Object("g", {0, 0, 0});
    auto& sphere = Sphere(g, 0.5f);
    const int mask = 1 << 9;
    EXPECT_TRUE(OverlapSphere({0, 0, 0}, 1.0f, 16, mask).empty());
    g.SetLayer(9);
    EXPECT_EQ(OverlapSphere({0, 0, 0}, 1.0f, 16, mask), (std::vector<vx::Collider*>{&sphere}));
    vx::RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast({-3, 0, 0}, {1, 0, 0}, hit, 10.0f, mask));
    g.SetLayer(0);
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 0}, 1.0f, mask));
}

TEST_F(Queries, BuffersBoundTheResultsAndKeepTheFirstInOrder)
{
    std::vector<vx::Collider*> made;
    for (int i = 0; i < 5; ++i)
        made.push_back(&Sphere(Object("s", {float(i) * 0.1f, 0, 0}), 0.5f));
    EXPECT_EQ(OverlapSphere({0, 0, 0}, 1.0f, 2), (std::vector<vx::Collider*>{made[0], made[1]}));
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 1.0f, nullptr, 0), 0);
    vx::Collider* one[1] = {nullptr};
    EXPECT_EQ(Physics::OverlapCapsuleNonAlloc({-3, 0, 0}, {3, 0, 0}, 0.2f, one, 0), 0);
    EXPECT_EQ(one[0], nullptr);

    vx::RaycastHit hits[3];
    EXPECT_EQ(Physics::RaycastNonAlloc({0, 0, -5}, {0, 0, 1}, hits, 0), 0);
    EXPECT_EQ(hits[0].collider, nullptr);
}

TEST_F(Queries, CapsuleQueriesMeetRotatedBoxesAndCapsules)
{
    // A box turned 45 degrees about y: its corner reaches x = sqrt(2) along the x axis.
    vx::GameObject& box = Object("box", {0, 0, 0});
    box.transform().SetRotation(vx::Quaternion::Euler(0, 45, 0));
    auto& boxCollider = Box(box, {2, 2, 2});
    EXPECT_TRUE(Physics::CheckCapsule({1.35f, 0, -3}, {1.35f, 0, 3}, 0.1f));
    EXPECT_FALSE(Physics::CheckCapsule({1.55f, 0, -3}, {1.55f, 0, 3}, 0.1f));

    // A capsule lying along x (direction 0), 6 long with radius 0.5, turned to lie along z.
    vx::GameObject& cap = Object("cap", {10, 0, 0});
    cap.transform().SetRotation(vx::Quaternion::Euler(0, 90, 0));
    auto& capsule = cap.AddComponent<vx::CapsuleCollider>();
    capsule.SetDirection(0);
    capsule.SetHeight(6);
    EXPECT_TRUE(Physics::CheckCapsule({8, 0, 2.9f}, {12, 0, 2.9f}, 0.1f));
    EXPECT_FALSE(Physics::CheckCapsule({8, 0, 3.2f}, {12, 0, 3.2f}, 0.1f));
    vx::Collider* out[4];
    ASSERT_EQ(Physics::OverlapCapsuleNonAlloc({0, 0, 0}, {10, 0, 0}, 0.1f, out, 4), 2);
    EXPECT_EQ(out[0], &boxCollider);
    EXPECT_EQ(out[1], &capsule);
}

TEST_F(Queries, RayHitsReportDistanceAndTheSurfaceNormal)
{
    struct Case
    {
        Vector3 origin, direction;
        Vector3 normal;
        float distance;
    };
    // A unit box at the origin turned 90 degrees about y (which must not matter for faces),
    // and a sphere of radius 1 at (10, 0, 0).
    vx::GameObject& box = Object("box", {0, 0, 0});
    box.transform().SetRotation(vx::Quaternion::Euler(0, 90, 0));
    Box(box, {2, 2, 2});
    Sphere(Object("ball", {10, 0, 0}), 1.0f);
    const float s = std::sqrt(0.5f);
    const Case cases[] = {
        {{-5, 0, 0}, {1, 0, 0}, {-1, 0, 0}, 4},
        {{0, 0, 5}, {0, 0, -1}, {0, 0, 1}, 4},
        {{0, 7, 0}, {0, -1, 0}, {0, 1, 0}, 6},
        {{0.5f, 0, -3}, {0, 0, 1}, {0, 0, -1}, 2},
        {{10, 0, 5}, {0, 0, -1}, {0, 0, 1}, 4},
        {{15, 0, 0}, {-1, 0, 0}, {1, 0, 0}, 4},
        {{10 - 5 * s, 5 * s, 0}, {s, -s, 0}, {-s, s, 0}, 4},
    };
    for (const Case& c : cases) {
        vx::RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(c.origin, c.direction * 3.0f, hit)) << c.origin.x << "," << c.origin.z;
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        EXPECT_EQ(hit.normal, c.normal) << hit.normal.x << " " << hit.normal.y << " " << hit.normal.z;
        EXPECT_EQ(hit.point, c.origin + c.direction * c.distance);
    }
    vx::RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}, hit, 3.9f)); // too short
    EXPECT_FALSE(Physics::Raycast({-5, 0, 0}, {0, 0, 0}, hit));       // no direction
    EXPECT_FALSE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}, hit, Physics::AllLayers & ~1));
}

TEST_F(Queries, RaysStartingInsideAShapeSkipItAndAllHitsComeNearestFirst)
{
    auto& inner = Sphere(Object("inner", {0, 0, 0}), 1.0f);
    auto& mid = Sphere(Object("mid", {0, 0, 5}), 1.0f);
    auto& mid2 = Sphere(Object("mid2", {0, 0, 5}), 1.0f); // same distance: ordered by id
    vx::GameObject& far = Object("far", {0, 0, 10});
    auto& farBox = far.AddComponent<vx::BoxCollider>();

    vx::RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, &mid);
    EXPECT_NEAR(hit.distance, 4.0f, 1e-5f);
    EXPECT_EQ(hit.transform(), &mid.transform());

    vx::RaycastHit hits[8];
    ASSERT_EQ(Physics::RaycastNonAlloc({0, 0, -3}, {0, 0, 1}, hits, 8), 4);
    EXPECT_EQ(hits[0].collider, &inner);
    EXPECT_EQ(hits[1].collider, &mid);
    EXPECT_EQ(hits[2].collider, &mid2);
    EXPECT_EQ(hits[3].collider, &farBox);
    EXPECT_NEAR(hits[3].distance, 12.5f, 1e-5f);
    ASSERT_EQ(Physics::RaycastNonAlloc({0, 0, -3}, {0, 0, 1}, hits, 2), 2);
    EXPECT_EQ(hits[1].collider, &mid);
    EXPECT_EQ(Physics::RaycastNonAlloc({0, 0, -3}, {0, 0, 1}, hits, 8, 7.0f), 3);
    // Starting inside the box, or on its corner, hits nothing.
    EXPECT_FALSE(Physics::Raycast({0, 0, 10}, {0, 0, 1}, hit));
    EXPECT_FALSE(Physics::Raycast({0.5f, 0.5f, 10.5f}, {-1, -1, -1}, hit, 0.5f));
}

TEST_F(Queries, LongRaysCrossEmptyCellsAndFindLargeColliders)
{
    vx::GameObject& ground = Object("ground", {0, -1, 0});
    auto& groundBox = ground.AddComponent<vx::BoxCollider>();
    groundBox.SetSize({2000, 2, 2000});
    auto& distant = Sphere(Object("distant", {900, 5, -700}), 1.0f);
    EXPECT_EQ(Physics::world().stats().largeProxies, 1u);

    vx::RaycastHit hit;
    const Vector3 dir = Vector3(900, 0, -700).normalized();
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, dir, hit));
    EXPECT_EQ(hit.collider, &distant);
    ASSERT_TRUE(Physics::Raycast({300, 50, 300}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, &groundBox);
    EXPECT_NEAR(hit.distance, 50.0f, 1e-4f);
    EXPECT_EQ(OverlapSphere({-500, 0, 500}, 0.5f), (std::vector<vx::Collider*>{&groundBox}));
}

TEST_F(Queries, MovedTransformsAreSeenAtOnceOnlyWithAutomaticSync)
{
    vx::GameObject& root = Object("root", {0, 0, 0});
    vx::GameObject& part = Object("part", {0, 0, 0}, &root.transform());
    auto& sphere = Sphere(part, 0.5f);
    EXPECT_FALSE(Physics::autoSyncTransforms());

    root.transform().SetPosition({20, 0, 0}); // the child's world pose moves with it
    EXPECT_TRUE(Physics::CheckSphere({0, 0, 0}, 0.1f));
    EXPECT_FALSE(Physics::CheckSphere({20, 0, 0}, 0.1f));
    Physics::SyncTransforms();
    EXPECT_TRUE(Physics::CheckSphere({20, 0, 0}, 0.1f));
    EXPECT_EQ(sphere.bounds().center(), Vector3(20, 0, 0));

    part.transform().SetLocalPosition({0, 0, 7});
    Step(); // the step always syncs first
    EXPECT_TRUE(Physics::CheckSphere({20, 0, 7}, 0.1f));

    Physics::SetAutoSyncTransforms(true);
    root.transform().SetPosition({-20, 0, 0});
    EXPECT_TRUE(Physics::CheckSphere({-20, 0, 7}, 0.1f));
    vx::RaycastHit hit;
    part.transform().SetLocalPosition({0, 0, 0});
    EXPECT_TRUE(Physics::Raycast({-20, 5, 0}, {0, -1, 0}, hit));
    EXPECT_TRUE(world.MovedTransforms().empty());
}

// A collider whose pose turns non-finite is set aside at the origin, where it must still meet
// nothing (neither a query nor a body there), and comes back once its pose is finite again.
TEST_F(Queries, ASphereWithANonFinitePoseMeetsNothingUntilItMovesBack)
{
    Physics::SetAutoSyncTransforms(true);
    vx::GameObject& part = Object("part", {0, 0, 0});
    Sphere(part, 0.5f);
    Ball("probe", {0, 0, 0}, 1.0f, true, Body::Kinematic);
    Step();
    EXPECT_EQ(Take(), (Log{"probe.TriggerEnter(part)"}));

    const float nan = std::nanf("");
    for (const Vector3 bad : {Vector3(nan, 0, 0), Vector3(0, nan, 0), Vector3(0, 0, INFINITY)}) {
        part.transform().SetPosition(bad);
        Step();
        EXPECT_EQ(Take(), (Log{"probe.TriggerExit(part)"}));
        EXPECT_EQ(OverlapSphere({0, 0, 0}, 2.0f, 16, Physics::AllLayers, QueryTriggerInteraction::Ignore).size(), 0u);
        vx::RaycastHit hit;
        EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit, 10.0f, Physics::AllLayers,
                                      QueryTriggerInteraction::Ignore));
        part.transform().SetPosition({0.2f, 0, 0});
        Step();
        EXPECT_EQ(Take(), (Log{"probe.TriggerEnter(part)"}));
        EXPECT_EQ(OverlapSphere({0, 0, 0}, 2.0f, 16, Physics::AllLayers, QueryTriggerInteraction::Ignore).size(), 1u);
    }
}

// Colliders on transforms bound to a pose buffer follow the buffer's arrays: what its owner
// writes there is what queries see, at once with automatic sync and after a sync without, also
// across removals and reorders of elements and colliders enrolled while bound.
TEST_F(Queries, CollidersFollowThePoseBufferTheirTransformIsBoundTo)
{
    vx::GameObject& root = Object("root", {0, 0, 0});
    vx::PoseBuffer body;
    std::vector<vx::SphereCollider*> spheres;
    for (int i = 0; i < 4; ++i) {
        vx::GameObject& part = Object("part" + std::to_string(i), {float(i) * 10, 0, 0}, &root.transform());
        spheres.push_back(&Sphere(part, 0.5f));
        ASSERT_TRUE(body.Bind(part.transform()));
    }
    auto place = [&](size_t element, Vector3 at) {
        body.SetPose(element, at, vx::Quaternion::identity());
        body.Touched();
    };
    auto at = [&](Vector3 p) { return OverlapSphere(p, 0.1f); };
    using List = std::vector<vx::Collider*>;

    place(1, {0, 0, 50});
    EXPECT_EQ(at({0, 0, 50}), List{}) << "manual sync: not yet";
    Physics::SyncTransforms();
    EXPECT_EQ(at({0, 0, 50}), List{spheres[1]});
    EXPECT_EQ(at({10, 0, 0}), List{});

    Physics::SetAutoSyncTransforms(true);
    place(1, {0, 0, 60});
    EXPECT_EQ(at({0, 0, 60}), List{spheres[1]}) << "automatic sync: at once";
    place(3, {0, 0, 70});
    EXPECT_TRUE(Physics::CheckSphere({0, 0, 70}, 0.1f));

    // A middle element leaves; the others still drive their own colliders.
    body.Unbind(spheres[1]->transform());
    place(1, {5, 0, 80}); // now part2
    EXPECT_EQ(at({5, 0, 80}), List{spheres[2]});
    spheres[1]->transform().SetPosition({-30, 0, 0}); // an unbound transform, synced as before
    EXPECT_EQ(at({-30, 0, 0}), List{spheres[1]});
    body.Move(2, 0); // part3 to the front
    place(0, {7, 0, 90});
    EXPECT_EQ(at({7, 0, 90}), List{spheres[3]});

    // A collider enabled again while its transform is bound follows the buffer too.
    spheres[0]->SetEnabled(false);
    spheres[0]->SetEnabled(true);
    place(1, {9, 0, 95}); // part0
    EXPECT_EQ(at({9, 0, 95}), List{spheres[0]});

    // The buffer's owner goes away: the transforms keep their poses and their colliders.
    body.Clear();
    spheres[0]->transform().SetPosition({11, 0, 11});
    EXPECT_EQ(at({11, 0, 11}), List{spheres[0]});
}

// A bound small sphere that moves within its cell is updated from what the sync remembers of
// it; whatever changes the collider or its pose otherwise must make the next move take the
// full update. Each case changes the part, then moves it within its cell through the buffer.
TEST_F(Queries, BoundPartsChangedOutsideTheirBufferAreFollowedOnTheirNextMove)
{
    enum class Change { RadiusPastLooseLimit, CentreOffset, NonFinitePose };
    struct Case
    {
        const char* name;
        Change change;
        Vector3 probe; // where only the correctly updated part is
        Vector3 away;  // where a part updated as if nothing changed would be
    };
    const Case cases[] = {
        // Radius 3 from x = 3.9 reaches 6.8, a cell its first binning (from x = 0.1) did not cover.
        {"radius past the loose limit", Change::RadiusPastLooseLimit, {6.8f, 0, 2}, {3.9f, 0, 5.5f}},
        {"centre offset", Change::CentreOffset, {3.9f, 0, 3.5f}, {3.9f, 0, 2}},
        {"non-finite pose, then back", Change::NonFinitePose, {3.9f, 0, 2}, {0.1f, 0, 2}},
    };
    for (const Case& c : cases) {
        vx::Runtime fresh;
        Physics::SetAutoSyncTransforms(true);
        vx::GameObject& part = fresh.world().CreateObject("part");
        part.transform().SetPosition({0.1f, 0, 2});
        auto& sphere = part.AddComponent<vx::SphereCollider>();
        sphere.SetRadius(0.5f);
        vx::PoseBuffer poses;
        ASSERT_TRUE(poses.Bind(part.transform()));
        for (float x : {0.2f, 0.1f}) { // moves within the cell, as a body part's are
            poses.SetPose(0, {x, 0, 2}, vx::Quaternion::identity());
            poses.Touched();
            Physics::SyncTransforms();
        }
        switch (c.change) {
        case Change::RadiusPastLooseLimit:
            sphere.SetRadius(3.0f);
            break;
        case Change::CentreOffset:
            sphere.SetCenter({0, 0, 1.5f});
            break;
        case Change::NonFinitePose:
            poses.SetPose(0, {std::nanf(""), 0, 2}, vx::Quaternion::identity());
            poses.Touched();
            EXPECT_EQ(OverlapSphere({0.1f, 0, 2}, 1.0f).size(), 0u) << c.name;
            break;
        }
        poses.SetPose(0, {3.9f, 0, 2}, vx::Quaternion::identity());
        poses.Touched();
        EXPECT_EQ(OverlapSphere(c.probe, 0.05f), std::vector<vx::Collider*>{&sphere}) << c.name;
        EXPECT_EQ(OverlapSphere(c.away, 0.05f).size(), 0u) << c.name;
        vx::RaycastHit hit;
        EXPECT_TRUE(Physics::Raycast(c.probe + Vector3(0, 5, 0), {0, -1, 0}, hit, 10.0f)) << c.name;
    }
}

// A small sphere's binned cell is read from its centre: a part walked onto cell edges (exactly,
// on both sides of zero), across several cells in one move, out to the grid's clamp for far
// coordinates and back must be found where it is after every move, and no longer where it was
// (a cell judged wrongly shows once the part moves on to the far side of the cell it is really
// in). Walked through a pose buffer, as a body part is, and through its transform.
TEST_F(Queries, PartsWalkedOverCellEdgesAndTheClampAreFoundWhereTheyAre)
{
    Physics::SetAutoSyncTransforms(true);
    const Vector3 walk[] = {
        {3.999f, 0, 0.5f}, {4.0f, 0, 0.5f}, {7.99f, 0, 0.5f}, {8.0f, 0, 8.0f},   {11.9f, 0, 11.9f},
        {-0.0f, 0, 0},     {-4.0f, 0, -4.0f}, {-4.0001f, 0, -7.99f}, {-12.0f, 0, -3.0f}, {1e9f, 0, 1e9f},
        {2e9f, 0, 2e9f},   {3e9f, 0, -1e9f}, {1e37f, 0, 1e37f}, {-1e37f, 0, 5.0f},  {9.0f, 0, 9.0f},
        {21.5f, 0, 9.0f},  {-3.0f, 0, -3.0f}, {1.0f, 0, 1.0f},   {3.9f, 0, 3.9f},
    };
    for (const bool bound : {true, false}) {
        vx::Runtime fresh;
        Physics::SetAutoSyncTransforms(true);
        vx::GameObject& part = fresh.world().CreateObject("part");
        part.transform().SetPosition({0.5f, 0, 0.5f});
        auto& sphere = part.AddComponent<vx::SphereCollider>();
        sphere.SetRadius(0.5f);
        vx::PoseBuffer poses;
        if (bound) {
            ASSERT_TRUE(poses.Bind(part.transform()));
        }
        const auto place = [&](Vector3 at) {
            if (!bound) return part.transform().SetPosition(at);
            poses.SetPose(0, at, vx::Quaternion::identity());
            poses.Touched();
        };
        const char* how = bound ? "bound" : "transform";
        Vector3 was = part.transform().position();
        for (const Vector3& to : walk) {
            place(to);
            EXPECT_EQ(OverlapSphere(to, 0.05f), std::vector<vx::Collider*>{&sphere})
                << how << " " << to.x << ", " << to.z;
            if ((to - was).magnitude() > 2.0f) {
                EXPECT_EQ(OverlapSphere(was, 0.05f).size(), 0u) << how << " " << was.x << ", " << was.z;
            }
            // Moved again within the same cell (for a bound part, the sync's shortest path).
            const Vector3 near{to.x, 0.25f, to.z};
            place(near);
            EXPECT_TRUE(Physics::CheckSphere(near, 0.05f)) << how << " " << to.x << ", " << to.z;
            was = near;
        }
    }
}

// A box's candidate entry is a cube around its box, rounded outwards: far from the origin too,
// a query just inside any face meets it (a box test that rounded inwards would drop it).
TEST_F(Queries, BoxesFarFromTheOriginAreMetAtEveryFace)
{
    Physics::SetAutoSyncTransforms(true);
    const Vector3 size{8.0f, 0.25f, 0.5f};
    for (const Vector3 at : {Vector3(0.1f, 0.3f, 0.7f), Vector3(1e5f + 0.1f, -3.3f, 7e4f),
                             Vector3(-3e6f, 2e3f + 0.1f, 5e5f + 0.5f)}) {
        vx::GameObject& g = Object("box", at);
        vx::BoxCollider& box = Box(g, size);
        for (int axis = 0; axis < 3; ++axis)
            for (float side : {-1.0f, 1.0f}) {
                Vector3 face = at;
                face[axis] += side * size[axis] * 0.5f;
                // The last float inside the face.
                Vector3 inside = face;
                inside[axis] = std::nextafter(face[axis], at[axis]);
                EXPECT_EQ(OverlapSphere(inside, 0.0f), std::vector<vx::Collider*>{&box})
                    << at.x << " axis " << axis;
                vx::RaycastHit hit;
                Vector3 down = inside;
                down[(axis + 1) % 3] += 20.0f;
                Vector3 dir{};
                dir[(axis + 1) % 3] = -1.0f;
                EXPECT_TRUE(Physics::Raycast(down, dir, hit, 40.0f)) << at.x << " axis " << axis;
            }
        box.SetEnabled(false); // out of the next case's way
    }
}

// The world lists only transforms physics follows, each once, and forgets destroyed ones.
TEST_F(Queries, TheMovedListHoldsFollowedTransformsOnceAndForgetsDestroyedOnes)
{
    vx::GameObject& plain = Object("plain", {0, 0, 0});
    vx::GameObject& a = Object("a", {0, 0, 0});
    vx::GameObject& b = Object("b", {5, 0, 0});
    Sphere(a, 0.5f);
    Sphere(b, 0.5f);
    Sphere(b, 0.2f); // two followers of one transform
    Physics::SyncTransforms();
    plain.transform().SetPosition({1, 0, 0});
    a.transform().SetPosition({0, 0, 3});
    a.transform().Rotate({0, 10, 0});
    b.transform().SetPosition({5, 0, 3});
    EXPECT_EQ(world.MovedTransforms(), (std::vector<vx::Transform*>{&a.transform(), &b.transform()}));
    world.DestroyImmediate(b);
    EXPECT_EQ(world.MovedTransforms(), (std::vector<vx::Transform*>{&a.transform()}));
    Physics::SyncTransforms();
    EXPECT_TRUE(world.MovedTransforms().empty());
    EXPECT_TRUE(Physics::CheckSphere({0, 0, 3}, 0.1f));
    a.GetComponent<vx::SphereCollider>()->SetEnabled(false);
    a.transform().SetPosition({0, 0, 9});
    EXPECT_TRUE(world.MovedTransforms().empty()) << "no longer followed";
}

TEST_F(Queries, SettersMoveTheProxyAtOnce)
{
    vx::GameObject& g = Object("g", {0, 0, 0});
    auto& sphere = Sphere(g, 0.5f);
    EXPECT_FALSE(Physics::CheckSphere({3, 0, 0}, 0.1f));
    sphere.SetRadius(3.5f);
    EXPECT_TRUE(Physics::CheckSphere({3, 0, 0}, 0.1f));
    sphere.SetCenter({-10, 0, 0});
    EXPECT_TRUE(Physics::CheckSphere({-13, 0, 0}, 0.1f));
    EXPECT_FALSE(Physics::CheckSphere({3, 0, 0}, 0.1f));
}

TEST_F(Queries, ShapesFollowTheLossyScaleLikeA3DEngine)
{
    struct Case
    {
        const char* name;
        Vector3 scale;
        Vector3 expectedExtents;
    };
    vx::GameObject& parent = Object("parent", {0, 0, 0});
    vx::GameObject& g = Object("g", {0, 0, 0}, &parent.transform());
    auto& sphere = Sphere(g, 0.5f);
    auto& capsule = g.AddComponent<vx::CapsuleCollider>(); // r 0.5, height 2, along y
    auto& box = g.AddComponent<vx::BoxCollider>();
    box.SetSize({1, 2, 3});
    g.transform().SetLocalScale({1, 2, -1});
    parent.transform().SetLocalScale({3, 1, 1}); // lossy scale (3, 2, -1)
    Physics::SyncTransforms();
    const Case cases[] = {
        {"sphere: radius by the largest |scale|", {}, {1.5f, 1.5f, 1.5f}},
        {"capsule: radius by max(|sx|, |sz|), height by |sy|", {}, {1.5f, 2.0f, 1.5f}},
        {"box: each side by its axis", {}, {1.5f, 2.0f, 1.5f}},
    };
    const vx::Collider* colliders[] = {&sphere, &capsule, &box};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(colliders[i]->bounds().extents(), cases[i].expectedExtents) << cases[i].name;

    // A capsule shorter than its width is a sphere; a turned box turns its bounds.
    capsule.SetHeight(0.5f);
    EXPECT_EQ(capsule.bounds().extents(), Vector3(1.5f, 1.5f, 1.5f));
    g.transform().SetLocalScale({1, 1, 1});
    parent.transform().SetLocalScale({1, 1, 1});
    g.transform().SetRotation(vx::Quaternion::Euler(0, 90, 0));
    Physics::SyncTransforms();
    EXPECT_EQ(box.bounds().extents(), Vector3(1.5f, 1.0f, 0.5f));
}

TEST_F(Queries, ARingOfWallsAndMovingPartsStayCheapInTheGrid)
{
    // 64 wall boxes on a rim of radius 150, each about 15 long: a few cells each.
    for (int i = 0; i < 64; ++i) {
        const float angle = float(i) * 360.0f / 64.0f;
        vx::GameObject& wall = Object("wall", vx::Quaternion::Euler(0, angle, 0) * Vector3(0, 0, 150));
        wall.transform().SetRotation(vx::Quaternion::Euler(0, angle, 0));
        wall.AddComponent<vx::BoxCollider>().SetSize({15, 4, 2});
    }
    const auto walls = Physics::world().stats();
    EXPECT_EQ(walls.largeProxies, 0u);
    EXPECT_LE(walls.gridEntries, 64u * 16u);

    // A part is binned by its centre: its box poking over a cell edge does not re-bin it, its
    // centre crossing one does; either way it takes one entry.
    vx::GameObject& part = Object("part", {1, 0, 1});
    Sphere(part, 0.5f);
    EXPECT_EQ(Physics::world().stats().gridEntries, walls.gridEntries + 1);
    part.transform().SetPosition({3.9f, 0, 1.5f});
    Step();
    EXPECT_EQ(Physics::world().stats().rebinned, 0u);
    part.transform().SetPosition({4.1f, 0, 1.5f});
    Step();
    EXPECT_EQ(Physics::world().stats().rebinned, 1u);
    EXPECT_EQ(Physics::world().stats().gridEntries, walls.gridEntries + 1);
    vx::RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 200.0f));
    EXPECT_NEAR(hit.distance, 149.0f, 1e-3f);
}

} // namespace

// Loose proxies sit in the cell of their centre only, so every reader must look into the
// neighbouring cells: a sphere as wide as a loose proxy may be, centred just inside a cell (on
// either side of the origin), is met by queries, rays and triggers that touch only its rim in
// the next cell.
TEST_F(Queries, ReadersMeetLooseCollidersFromTheNextCell)
{
    const float r = 1.85f; // just under the loose limit for a cell of 4
    for (float side : {1.0f, -1.0f}) {
        vx::GameObject& part = Object("part", {side * 3.9f, 0, 2});
        Sphere(part, r);
        const float rim = side * (3.9f + r - 0.05f); // inside the sphere, in the next cell
        vx::Collider* found[4];
        EXPECT_EQ(Physics::OverlapSphereNonAlloc({rim, 0, 2}, 0.01f, found, 4), 1) << side;
        EXPECT_TRUE(Physics::CheckCapsule({rim, 0, 2}, {rim, 0, 9}, 0.01f)) << side;
        vx::RaycastHit hit;
        // Along z, in the next column of cells only, from far away and from near by.
        EXPECT_TRUE(Physics::Raycast({rim, 0, -60}, {0, 0, 1}, hit, 100.0f)) << side;
        EXPECT_TRUE(Physics::Raycast({rim, 0, 60}, {0, 0, -1}, hit, 100.0f)) << side;
        EXPECT_TRUE(Physics::Raycast({rim + side * 20.0f, 0, 2}, {-side, 0, 0}, hit, 100.0f)) << side;
        EXPECT_NEAR(hit.distance, 20.0f - 0.05f, 1e-3f) << side;

        vx::GameObject& head = Ball("head", {rim + side * 0.2f, 0, 2}, 0.3f, true, Body::Kinematic);
        Step();
        EXPECT_EQ(Take(), Log{"head.TriggerEnter(part)"}) << side;
        world.DestroyImmediate(head);
        world.DestroyImmediate(part);
    }
}

// Readers widen their searches only as far as the largest loose collider reaches: one that grows
// (its radius, its scale, a pose buffer's scale, a box's size) must still be met from the next
// cell, by queries and by a trigger, while only small colliders were there before.
TEST_F(Queries, ReadersMeetLooseCollidersThatGrewFromTheNextCell)
{
    enum class Growth { Radius, Scale, PoseBufferScale, BoxSize };
    struct Case
    {
        const char* name;
        Growth growth;
    };
    const Case cases[] = {{"radius", Growth::Radius},
                          {"transform scale", Growth::Scale},
                          {"pose buffer scale", Growth::PoseBufferScale},
                          {"box size", Growth::BoxSize}};
    for (const Case& c : cases) {
        vx::Runtime fresh; // a grid that has held only small colliders
        vx::World& w = fresh.world();
        Physics::SetAutoSyncTransforms(true);
        vx::GameObject& tiny = w.CreateObject("tiny");
        tiny.transform().SetPosition({-40, 0, 0});
        tiny.AddComponent<vx::SphereCollider>().SetRadius(0.1f);
        vx::GameObject& part = w.CreateObject("part");
        part.transform().SetPosition({3.9f, 0, 2});
        vx::PoseBuffer poses;
        vx::SphereCollider* sphere = nullptr;
        vx::BoxCollider* box = nullptr;
        if (c.growth == Growth::BoxSize) {
            box = &part.AddComponent<vx::BoxCollider>();
            box->SetSize({0.2f, 0.2f, 0.2f});
        } else {
            sphere = &part.AddComponent<vx::SphereCollider>();
            sphere->SetRadius(0.1f);
        }
        if (c.growth == Growth::PoseBufferScale) poses.Bind(part.transform());
        Physics::Simulate(0.02f);

        const float reach = 1.8f; // just under the loose limit for a cell of 4
        switch (c.growth) {
        case Growth::Radius:
            sphere->SetRadius(reach);
            break;
        case Growth::Scale:
        case Growth::PoseBufferScale:
            part.transform().SetLocalScale(Vector3(18, 18, 18));
            break;
        case Growth::BoxSize:
            box->SetSize(Vector3(2, 2, 2) * reach);
            break;
        }
        const float rim = 3.9f + reach - 0.05f; // inside the grown collider, in the next cell
        vx::Collider* found[4];
        EXPECT_EQ(Physics::OverlapSphereNonAlloc({rim, 0, 2}, 0.01f, found, 4), 1) << c.name;
        EXPECT_TRUE(Physics::CheckCapsule({rim, 0, 2}, {rim, 0, 9}, 0.01f)) << c.name;

        std::vector<std::string> log;
        vx::GameObject& head = w.CreateObject("head");
        head.transform().SetPosition({rim + 0.2f, 0, 2});
        auto& eat = head.AddComponent<vx::SphereCollider>();
        eat.SetRadius(0.3f);
        eat.SetIsTrigger(true);
        head.AddComponent<vx::Rigidbody>().SetIsKinematic(true);
        head.AddComponent<ContactLog>(log, "head");
        Physics::Simulate(0.02f);
        EXPECT_EQ(log, std::vector<std::string>{"head.TriggerEnter(part)"}) << c.name;
    }
}

// A cell crowded past one bucket block, emptied out of order, and colliders sharing a transform
// leaving in turn: the grid and the transform-to-proxy links must lose exactly what left.
TEST_F(Queries, CrowdedCellsAndSharedTransformsLoseExactlyWhatLeft)
{
    std::vector<vx::SphereCollider*> crowd;
    for (int i = 0; i < 40; ++i)
        crowd.push_back(&Sphere(Object("c" + std::to_string(i), {1.0f + 0.02f * float(i), 0, 1}), 0.1f));
    vx::Collider* found[64];
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({1.4f, 0, 1}, 1.0f, found, 64), 40);
    for (int i = 0; i < 40; i += 3)
        crowd[size_t(i)]->transform().SetPosition({30, 0, 30}); // out of the cell, in another
    for (int i = 1; i < 40; i += 5)
        crowd[size_t(i)]->SetEnabled(false);
    Physics::SyncTransforms();
    const int n = Physics::OverlapSphereNonAlloc({1.4f, 0, 1}, 1.0f, found, 64);
    EXPECT_EQ(n, 40 - 14 - 5); // moved, and disabled among the rest
    for (int k = 0; k < n; ++k) {
        const int i = std::stoi(found[k]->name().substr(1));
        EXPECT_TRUE(i % 3 != 0 && i % 5 != 1) << i;
    }
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({30, 0, 30}, 0.5f, found, 64), 14 - 3);

    vx::GameObject& shared = Object("shared", {-10, 0, 0});
    auto& first = Sphere(shared, 0.5f);
    auto& second = Sphere(shared, 0.5f);
    auto& third = Sphere(shared, 0.5f);
    second.SetEnabled(false); // the middle of the transform's list
    shared.transform().SetPosition({-20, 0, 0});
    Physics::SyncTransforms();
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({-20, 0, 0}, 0.1f, found, 64), 2);
    third.SetEnabled(false); // the head of the list
    shared.transform().SetPosition({-30, 0, 0});
    Physics::SyncTransforms();
    ASSERT_EQ(Physics::OverlapSphereNonAlloc({-30, 0, 0}, 0.1f, found, 64), 1);
    EXPECT_EQ(found[0], &first);
    second.SetEnabled(true);
    shared.transform().SetPosition({-40, 0, 0});
    Physics::SyncTransforms();
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({-40, 0, 0}, 0.1f, found, 64), 2);
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({-30, 0, 0}, 2.0f, found, 64), 0);
}
