// The object pool: reuse, activation order on spawn, listing copies, recycling edge cases.
#include "engine/log/log.h"
#include "engine/pool/pool.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using vx::Vector3;

// Records what it sees when it wakes and is enabled.
class Probe : public vx::Behaviour
{
public:
    void Awake() override { ++awakes; }
    // The pose and parent are copied during the call itself, so a test can tell whether Spawn
    // placed the object before or after enabling it.
    void OnEnable() override
    {
        ++enables;
        enabledAt = transform().position();
        parentAtEnable = transform().parent();
    }
    void OnDisable() override { ++disables; }
    int awakes = 0, enables = 0, disables = 0;
    Vector3 enabledAt;
    vx::Transform* parentAtEnable = nullptr;
};

// Each test gets a fresh runtime and two templates that build alike, so a difference between their
// pools can only come from the template passed in.
class PoolTest : public testing::Test
{
protected:
    PoolTest()
    {
        orb.name = "Orb";
        orb.build = [](vx::World& w) -> vx::GameObject& {
            auto& g = w.CreateObject("Orb");
            g.AddComponent<Probe>();
            w.CreateObject("Art", &g.transform());
            return g;
        };
        // The copy keeps orb's build function, so a spawned item is also an object called "Orb"
        // with a Probe and an "Art" child.
        item = orb;
        item.name = "Item";
    }
    // Dereferences the lookup unchecked, so pass only objects that one of the two templates built.
    static Probe& ProbeOf(vx::GameObject& g) { return *g.GetComponent<Probe>(); }

    vx::Runtime runtime;
    vx::Prefab orb, item;
};

TEST_F(PoolTest, RecycledCopyIsReusedAndWakesOnlyOnce)
{
    vx::GameObject& a = vx::Pool::Spawn(orb, Vector3(1, 0, 0), vx::Quaternion::identity());
    EXPECT_EQ(vx::Pool::CountSpawned(orb), 1);
    vx::Pool::Recycle(a);
    EXPECT_FALSE(a.activeSelf());
    EXPECT_EQ(vx::Pool::CountIdle(orb), 1);
    EXPECT_EQ(ProbeOf(a).disables, 1);

    vx::GameObject& b = vx::Pool::Spawn(orb, Vector3(2, 0, 0), vx::Quaternion::identity());
    // The address proves the reuse: Recycle deactivates the object without destroying it, so the
    // reference a is still valid here.
    EXPECT_EQ(&b, &a);
    EXPECT_TRUE(b.activeSelf());
    EXPECT_EQ(ProbeOf(b).awakes, 1);
    // One enable for each of the two spawns, against a single Awake from the first.
    EXPECT_EQ(ProbeOf(b).enables, 2);
    EXPECT_EQ(vx::Pool::CountIdle(orb), 0);

    vx::GameObject& c = vx::Pool::Spawn(orb, Vector3(3, 0, 0), vx::Quaternion::identity());
    EXPECT_NE(&c, &a) << "no idle copy: a new one";
    EXPECT_EQ(vx::Pool::CountSpawned(orb), 2);
}

TEST_F(PoolTest, OnEnableDuringSpawnSeesTheNewPoseAndParent)
{
    auto& parent = runtime.world().CreateObject("Parent").transform();
    parent.SetPosition(Vector3(10, 0, 0));
    const vx::Quaternion turned = vx::Quaternion::Euler(0, 90, 0);

    vx::GameObject& fresh = vx::Pool::Spawn(orb, Vector3(1, 2, 3), turned, &parent);
    // The parent stands at x = 10, yet the probe reads (1, 2, 3) and not (11, 2, 3): Spawn takes a
    // world position that parenting must not shift.
    EXPECT_EQ(ProbeOf(fresh).enabledAt, Vector3(1, 2, 3)) << "new copy";
    EXPECT_EQ(ProbeOf(fresh).parentAtEnable, &parent);

    vx::Pool::Recycle(fresh);
    EXPECT_EQ(fresh.transform().parent(), nullptr) << "recycling detaches";
    vx::GameObject& reused = vx::Pool::Spawn(orb, Vector3(-4, 0, 5), vx::Quaternion::identity(), &parent);
    ASSERT_EQ(&reused, &fresh);
    EXPECT_EQ(ProbeOf(reused).enabledAt, Vector3(-4, 0, 5)) << "reused copy";
    EXPECT_EQ(ProbeOf(reused).parentAtEnable, &parent);
    // The first spawn was turned by 90 degrees, so this fails if the old rotation survives
    // recycling.
    EXPECT_TRUE(vx::Quaternion::SameRotation(reused.transform().rotation(), vx::Quaternion::identity()));
}

TEST_F(PoolTest, GetPooledListsSpawnedAndIdleCopiesOfThatTemplateOnly)
{
    vx::GameObject& a = vx::Pool::Spawn(orb, Vector3(), vx::Quaternion::identity());
    vx::GameObject& b = vx::Pool::Spawn(orb, Vector3(), vx::Quaternion::identity());
    // A copy of the other template, spawned so that a listing which mixed templates would show a
    // third entry.
    vx::Pool::Spawn(item, Vector3(), vx::Quaternion::identity());
    vx::Pool::Recycle(a);
    std::vector<vx::GameObject*> copies;
    vx::Pool::GetPooled(orb, copies);
    EXPECT_EQ(copies, (std::vector<vx::GameObject*>{&a, &b}));
    EXPECT_EQ(vx::Pool::CountSpawned(item), 1);

    vx::Destroy(b);
    // The frame lets the destruction complete before the pool is listed again.
    runtime.Frame(0.02);
    copies.clear();
    vx::Pool::GetPooled(orb, copies);
    EXPECT_EQ(copies, (std::vector<vx::GameObject*>{&a})) << "a destroyed copy leaves its pool";
}

TEST_F(PoolTest, RecyclingTwiceIsHarmless)
{
    vx::GameObject& a = vx::Pool::Spawn(orb, Vector3(), vx::Quaternion::identity());
    vx::Pool::Recycle(a);
    vx::Pool::Recycle(a);
    EXPECT_EQ(vx::Pool::CountIdle(orb), 1);
    EXPECT_EQ(ProbeOf(a).disables, 1);
    // Two spawns follow because a copy listed twice would be handed to two owners at once.
    vx::GameObject& b = vx::Pool::Spawn(orb, Vector3(), vx::Quaternion::identity());
    vx::GameObject& c = vx::Pool::Spawn(orb, Vector3(), vx::Quaternion::identity());
    EXPECT_NE(&b, &c) << "the copy was listed once";
}

TEST_F(PoolTest, RecyclingAnObjectNoPoolMadeWarnsAndDeactivatesIt)
{
    // The capture has to exist before Recycle runs, or the warning would not be counted.
    vx::LogCapture capture;
    auto& loose = runtime.world().CreateObject("Loose");
    vx::Pool::Recycle(loose);
    EXPECT_FALSE(loose.activeSelf());
    EXPECT_EQ(capture.Count(vx::LogLevel::Warning), 1);
    EXPECT_FALSE(vx::Pool::IsPooled(loose));
}

TEST_F(PoolTest, PrewarmedCopiesWakeOnlyWhenFirstSpawned)
{
    vx::Pool::Prewarm(orb, 3);
    EXPECT_EQ(vx::Pool::CountIdle(orb), 3);
    std::vector<vx::GameObject*> copies;
    vx::Pool::GetPooled(orb, copies);
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_EQ(ProbeOf(*copies[0]).awakes, 0);
    vx::GameObject& g = vx::Pool::Spawn(orb, Vector3(0, 5, 0), vx::Quaternion::identity());
    EXPECT_EQ(ProbeOf(g).awakes, 1);
    EXPECT_EQ(ProbeOf(g).enabledAt, Vector3(0, 5, 0));
    // The spawn left two idle copies, so asking for three adds one; adding three more would give
    // five.
    vx::Pool::Prewarm(orb, 3);
    EXPECT_EQ(vx::Pool::CountIdle(orb), 3) << "prewarm tops the idle list up";
}

} // namespace
