// The snake probes answered from one grid query give exactly the engine's capsule check, for
// random crowds of every shape and for the layouts at the edge of a hit: touching, one step of
// float either side of it, end caps, triggers, masked layers, the prober's own body, colliders
// moved since the last step, crowds larger than the buffer and manual transform sync.

#include "game/ai/capsule_probes.h"

#include "engine/physics/physics.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace vexlo::test {
namespace {

using vx::Quaternion;
using vx::Vector3;

constexpr int LayerA = 8, LayerB = 9, LayerC = 10;

class CapsuleProbesTest : public testing::Test
{
protected:
    CapsuleProbesTest() { vx::Physics::SetAutoSyncTransforms(true); }

    vx::GameObject& Sphere(const Vector3& at, float radius, int layer = LayerA, bool trigger = true)
    {
        vx::GameObject& o = runtime.world().CreateObject("sphere");
        o.SetLayer(layer);
        o.transform().SetPosition(at);
        auto& c = o.AddComponent<vx::SphereCollider>();
        c.SetRadius(radius);
        c.SetIsTrigger(trigger);
        return o;
    }

    /// Asks both probes of a set in the given order and checks each against the engine's own
    /// capsule check; returns the answers as two bits (first probe 1, second 2).
    int Compare(const Vector3& a0, const Vector3& a1, const Vector3& b0, const Vector3& b1, float radius,
                int mask, bool secondFirst = false)
    {
        probes.Begin(radius, mask);
        const int first = probes.Add(a0, a1), second = probes.Add(b0, b1);
        const bool askedB = secondFirst ? probes.Blocked(second) : false;
        const bool gotA = probes.Blocked(first);
        const bool gotB = secondFirst ? askedB : probes.Blocked(second);
        const bool wantA = vx::Physics::CheckCapsule(a0, a1, radius, mask);
        const bool wantB = vx::Physics::CheckCapsule(b0, b1, radius, mask);
        EXPECT_EQ(gotA, wantA);
        EXPECT_EQ(gotB, wantB);
        return (gotA ? 1 : 0) | (gotB ? 2 : 0);
    }

    vx::Runtime runtime;
    CapsuleProbes probes;
};

// Random crowds of spheres, capsules and boxes (rotated, scaled, some under a scaled parent,
// some triggers, three layers) against random probe pairs, masks and trigger settings.
TEST_F(CapsuleProbesTest, RandomCrowdsGiveTheCapsuleChecksAnswers)
{
    std::mt19937 rng(11);
    const auto unit = [&] { return float(rng() >> 8) * (1.0f / 16777216.0f); };
    const auto range = [&](float lo, float hi) { return lo + (hi - lo) * unit(); };
    vx::GameObject& parent = runtime.world().CreateObject("parent");
    parent.transform().SetPositionAndRotation({3, 0, -2}, Quaternion::Euler(0, 35, 10));
    parent.transform().SetLocalScale({1.5f, 0.7f, 1.2f});
    const int layers[3] = {LayerA, LayerB, LayerC};
    std::vector<vx::Transform*> all;
    for (int i = 0; i < 400; ++i) {
        vx::GameObject& o = runtime.world().CreateObject("c", i % 5 == 0 ? &parent.transform() : nullptr);
        o.SetLayer(layers[i % 3]);
        o.transform().SetPositionAndRotation({range(-40, 40), range(-2, 2), range(-40, 40)},
                                             Quaternion::Euler(range(0, 360), range(0, 360), range(0, 360)));
        if (i % 7 == 0) o.transform().SetLocalScale({range(0.5f, 2), range(0.5f, 2), -range(0.5f, 2)});
        vx::Collider* c = nullptr;
        switch (i % 3) {
        case 0:
            c = &o.AddComponent<vx::SphereCollider>();
            static_cast<vx::SphereCollider*>(c)->SetRadius(range(0.2f, 2));
            break;
        case 1: {
            auto& cap = o.AddComponent<vx::CapsuleCollider>();
            cap.SetRadius(range(0.2f, 1));
            cap.SetHeight(range(0.5f, 5));
            cap.SetDirection(int(rng() % 3));
            c = &cap;
            break;
        }
        default:
            c = &o.AddComponent<vx::BoxCollider>();
            static_cast<vx::BoxCollider*>(c)->SetSize({range(0.3f, 4), range(0.3f, 4), range(0.3f, 4)});
        }
        c->SetIsTrigger(i % 2 == 0);
        all.push_back(&o.transform());
    }
    vx::Physics::Simulate(0.02f);
    int blocked = 0, clear = 0;
    for (int round = 0; round < 600; ++round) {
        // Move a few colliders so that queries must see poses newer than the last step.
        for (int k = 0; k < 3; ++k) {
            all[rng() % all.size()]->SetPosition({range(-40, 40), 0, range(-40, 40)});
        }
        vx::Physics::SetQueriesHitTriggers(round % 4 != 3);
        const Vector3 head(range(-35, 35), range(-1, 1), range(-35, 35));
        const Vector3 fwd = Quaternion::Euler(0, range(0, 360), 0) * Vector3::forward();
        const Vector3 side = Quaternion::Euler(0, range(10, 80), 0) * fwd;
        const float length = range(0, 15), radius = range(0.1f, 2.5f);
        const int mask = round % 5 == 0 ? vx::Physics::AllLayers : int(rng() % 8) << LayerA;
        SCOPED_TRACE(round);
        const int answer = Compare(head + fwd * 2, head + fwd * (2 + length), head + side * 2,
                                   head + side * (2 + length), radius, mask, round % 2 == 1);
        blocked += answer != 0;
        clear += answer != 3;
    }
    vx::Physics::SetQueriesHitTriggers(true);
    // Both outcomes are well represented, so the comparison means something.
    EXPECT_GT(blocked, 100);
    EXPECT_GT(clear, 100);
}

TEST_F(CapsuleProbesTest, EdgeLayoutsGiveTheCapsuleChecksAnswers)
{
    // Probe along +z from the origin, 15 long, radius 2; a sphere of radius 0.5 beside it at x.
    const float touching = 2.5f;
    struct Case
    {
        const char* name;
        Vector3 at;
        int layer;
        bool trigger, hitTriggers, expected;
    };
    const Case cases[] = {
        {"touching the side", {touching, 0, 7}, LayerA, true, true, false},
        {"a float step inside", {std::nextafter(touching, 0.0f), 0, 7}, LayerA, true, true, true},
        {"a float step outside", {std::nextafter(touching, 9.0f), 0, 7}, LayerA, true, true, false},
        {"touching the far cap", {0, 0, 15 + touching}, LayerA, true, true, false},
        {"just inside the far cap", {0, 0, 15 + touching - 1e-4f}, LayerA, true, true, true},
        {"behind the start cap", {0, 0, -touching + 1e-4f}, LayerA, true, true, true},
        {"diagonal past the cap", {1.8f, 0, 15 + 1.8f}, LayerA, true, true, false},
        {"a trigger, queries skip triggers", {0, 0, 7}, LayerA, true, false, false},
        {"solid, queries skip triggers", {0, 0, 7}, LayerA, false, false, true},
        {"a layer outside the mask", {0, 0, 7}, LayerB, true, true, false},
        {"above the probe", {0, 2.4f, 7}, LayerA, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vx::GameObject& o = Sphere(c.at, 0.5f, c.layer, c.trigger);
        vx::Physics::SetQueriesHitTriggers(c.hitTriggers);
        const int answer = Compare({0, 0, 0}, {0, 0, 15}, {0, 0, 0}, {0, 0, 15}, 2.0f, 1 << LayerA);
        EXPECT_EQ(answer, c.expected ? 3 : 0);
        EXPECT_TRUE(probes.gathered());
        o.SetActive(false);
    }
    vx::Physics::SetQueriesHitTriggers(true);
}

// The prober's own body counts, as in the capsule check: a snake curled across its probe sees
// itself. A part moved there since the last step is seen at once.
TEST_F(CapsuleProbesTest, OwnBodyAndPartsMovedSinceTheStepAreSeen)
{
    std::vector<vx::Transform*> body;
    for (int k = 0; k < 20; ++k)
        body.push_back(&Sphere({0, 0, -1.0f * float(k)}, 0.5f).transform());
    vx::Physics::Simulate(0.02f);
    EXPECT_EQ(Compare({0, 0, 3}, {0, 0, 18}, {2, 0, 3}, {9, 0, 14}, 2.0f, 1 << LayerA), 0);
    // Curl the tail round in front of the head, without a step.
    for (int k = 10; k < 20; ++k)
        body[size_t(k)]->SetPosition({-6.0f + 1.5f * float(k - 10), 0, 10});
    EXPECT_EQ(Compare({0, 0, 3}, {0, 0, 18}, {2, 0, 3}, {9, 0, 14}, 2.0f, 1 << LayerA), 3);
}

TEST_F(CapsuleProbesTest, CrowdsBeyondTheBufferAndManualSyncFallBackToTheCapsuleCheck)
{
    CapsuleProbes small(4);
    for (int k = 0; k < 12; ++k)
        Sphere({0.5f * float(k % 3), 0, 2.0f * float(k)}, 0.4f);
    vx::Physics::Simulate(0.02f);
    small.Begin(1.0f, 1 << LayerA);
    const int front = small.Add({0, 0, 0}, {0, 0, 30});
    const int aside = small.Add({20, 0, 0}, {20, 0, 30});
    EXPECT_TRUE(small.Blocked(front));
    EXPECT_FALSE(small.Blocked(aside));
    EXPECT_FALSE(small.gathered()) << "twelve candidates do not fit in four";

    // Manual sync: the world still holds the pose of the last sync, and so do the answers.
    vx::Physics::SetAutoSyncTransforms(false);
    vx::GameObject& mover = Sphere({20, 0, 10}, 0.5f);
    vx::Physics::SyncTransforms();
    mover.transform().SetPosition({40, 0, 10});
    EXPECT_EQ(Compare({0, 0, 0}, {0, 0, 30}, {20, 0, 0}, {20, 0, 30}, 1.0f, 1 << LayerA), 3);
    EXPECT_FALSE(probes.gathered());
    vx::Physics::SyncTransforms();
    EXPECT_EQ(Compare({0, 0, 0}, {0, 0, 30}, {20, 0, 0}, {20, 0, 30}, 1.0f, 1 << LayerA), 1);
}

TEST_F(CapsuleProbesTest, MissingAndExtraProbesAreNeverBlocked)
{
    Sphere({0, 0, 5}, 1.0f);
    probes.Begin(2.0f, 1 << LayerA);
    EXPECT_FALSE(probes.Blocked(0)) << "nothing added";
    EXPECT_FALSE(probes.Blocked(-1)) << "a missing origin";
    const int a = probes.Add({0, 0, 0}, {0, 0, 10});
    EXPECT_EQ(probes.Add({1, 0, 0}, {1, 0, 10}), 1);
    EXPECT_EQ(probes.Add({2, 0, 0}, {2, 0, 10}), -1) << "the set is full";
    EXPECT_TRUE(probes.Blocked(a));
    EXPECT_FALSE(probes.Blocked(2));
}

} // namespace
} // namespace vexlo::test
