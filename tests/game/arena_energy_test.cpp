// Energy orbs: the quota, worths by level, body drops and the random arena point.

#include "tests/game/arena_fixture.h"

namespace vexlo::test {
namespace {

class ArenaEnergyTest : public ArenaFixture
{
};

TEST_F(ArenaEnergyTest, QuotaAddsOneOrbPerFrameUpToTheMinimum)
{
    Build({}, 100);
    Frame(120);
    EXPECT_EQ(spawner->EnergyCount(), 100);
    EXPECT_EQ(ActiveOrbs(), 100);

    // 99 free orbs: exactly one spawns in the next frame.
    vx::Pool::Recycle(ActiveOrbModules().front()->gameObject());
    EXPECT_EQ(spawner->EnergyCount(), 99);
    Frame();
    EXPECT_EQ(spawner->EnergyCount(), 100);
    EXPECT_EQ(ActiveOrbs(), 100);

    // 100: none.
    Frame();
    EXPECT_EQ(ActiveOrbs(), 100);
}

TEST_F(ArenaEnergyTest, LevelSetsScaleTemplateAndPoints)
{
    Build({});
    struct Case
    {
        int level;
        float scale;
        int64_t points;
        const vx::Prefab* expectedTemplate;
    };
    const Case cases[] = {
        {1, 1.2f, 5, instantiation->snakeEnergyTemplate},
        {2, 1.4f, 10, instantiation->snakeEnergyTemplateMedium},
        {3, 1.6f, 15, instantiation->snakeEnergyTemplateMedium},
        {4, 1.8f, 20, instantiation->snakeEnergyTemplateLarge},
        {5, 2.0f, 25, instantiation->snakeEnergyTemplateLarge},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(spawner->TemplateForLevel(c.level), c.expectedTemplate) << c.level;
        EnergyModule& orb = SpawnOrb({0, 0, 0}, c.level);
        EXPECT_NEAR(orb.transform().localScale().x, c.scale, 1e-5f) << c.level;
        EXPECT_EQ(orb.iOEatableObject->points, c.points) << c.level;
    }
    // Levels above the maximum are clamped to it.
    EnergyModule& orb = SpawnOrb({0, 0, 0}, 5);
    orb.SetEnergyLevel(9);
    EXPECT_EQ(orb.energyLevel, 5);
    EXPECT_EQ(orb.iOEatableObject->points, 25);
}

TEST_F(ArenaEnergyTest, LevelFiveOrbIsWorth25ToThePlayerAnd43ToAnAISnake)
{
    Build({{true, {0, 0, 0}}, {false, {30, 0, 0}}});
    SpawnOrb(Head(0).position() + vx::Vector3(0, 0, 1), 5);
    SpawnOrb(Head(1).position() + vx::Vector3(0, 0, 1), 5);
    Frame(3);
    EXPECT_EQ(Snake(0).ioPlayerData->GetPoints(), 25);
    EXPECT_EQ(Snake(1).ioPlayerData->GetPoints(), 43);
}

TEST_F(ArenaEnergyTest, EatenOrbFliesIntoTheHeadAndReturnsToThePool)
{
    Build({{false, {0, 0, 0}}});
    EnergyModule& orb = SpawnOrb(Head(0).position() + vx::Vector3(0, 0, 1.5f), 1);
    IOEatableObject& eatable = *orb.iOEatableObject;
    Frame(3);
    ASSERT_TRUE(eatable.isEaten);
    EXPECT_FALSE(eatable.colliderMine->enabled());
    Seconds(0.2f);
    EXPECT_FALSE(orb.gameObject().activeSelf());
    EXPECT_EQ(Snake(0).ioPlayerData->GetPoints(), 8); // level 1 to an AI snake: 5 x 1.75

    // Its next life starts fresh: not eaten, collider on, art back in place and size.
    EnergyModule& again = SpawnOrb({20, 0, 20}, 1);
    ASSERT_EQ(&again, &orb);
    EXPECT_FALSE(eatable.isEaten);
    EXPECT_TRUE(eatable.colliderMine->enabled());
    EXPECT_EQ(eatable.artTransform->localPosition(), vx::Vector3::zero());
    EXPECT_EQ(eatable.artTransform->localScale(), eatable.artTransformLocalScalAwake);
}

TEST_F(ArenaEnergyTest, OrbReusedMidFlightKeepsItsNewLife)
{
    // Pooled while still flying into a head, then spawned again: the old flight must neither
    // move its art nor send the new orb back to the pool when it would have ended.
    Build({{false, {0, 0, 0}}});
    EnergyModule& orb = SpawnOrb(Head(0).position() + vx::Vector3(0, 0, 1.5f), 1);
    IOEatableObject& eatable = *orb.iOEatableObject;
    Frame(3);
    ASSERT_TRUE(eatable.IsAnimating());
    vx::Pool::Recycle(orb.gameObject());
    EnergyModule& again = SpawnOrb({20, 0, 20}, 1);
    ASSERT_EQ(&again, &orb);
    EXPECT_FALSE(eatable.IsAnimating());
    Seconds(0.3f);
    EXPECT_TRUE(orb.gameObject().activeSelf());
    EXPECT_EQ(eatable.artTransform->localPosition(), vx::Vector3::zero());
    EXPECT_EQ(eatable.artTransform->localScale(), eatable.artTransformLocalScalAwake);
}

TEST_F(ArenaEnergyTest, DroppedOrbsNeverCount)
{
    Build({{false, {0, 0, 0}}});
    for (float x : {-40.0f, -30.0f, -20.0f})
        SpawnOrb({x, 0, -40}, 1, true);
    ASSERT_EQ(spawner->EnergyCount(), 3);
    const std::vector<vx::Vector3> body{{5, 0, 5}, {6, 0, 5}, {7, 0, 5}};
    spawner->SpawnEnergyRandomizePosition(true, body);
    Frame(5);
    EXPECT_EQ(ActiveOrbs(), 9);
    EXPECT_EQ(spawner->EnergyCount(), 3);

    // Eating dropped orbs, through to their return to the pool, leaves the count alone.
    Place(0, {6, 0, 4}, 0);
    Frame(3);
    EXPECT_GT(Snake(0).ioPlayerData->GetPoints(), 0);
    Seconds(0.2f);
    EXPECT_LT(ActiveOrbs(), 9);
    EXPECT_EQ(spawner->EnergyCount(), 3);
}

TEST_F(ArenaEnergyTest, TenBodyPointsWithDoubleEnergyGiveTwentyOrbsOverTenFrames)
{
    Build({});
    std::vector<vx::Vector3> body;
    for (int i = 0; i < 10; ++i)
        body.push_back({float(i) * 2, 0, 0});
    spawner->SpawnEnergyRandomizePosition(true, body);
    body.clear(); // the drop keeps its own copy

    // The first point's pair appears at once, then one point per frame at 60 frames a second.
    EXPECT_EQ(ActiveOrbs(), 2);
    for (int frame = 1; frame < 10; ++frame) {
        Frame();
        EXPECT_EQ(ActiveOrbs(), 2 + 2 * frame) << frame;
    }
    Frame(3);
    EXPECT_EQ(ActiveOrbs(), 20);
    EXPECT_EQ(spawner->PendingDropPoints(), 0);

    // Every orb lies within 1.5 toward +x and +z of its point; the last pair bursts 4 times.
    int quadrupled = 0;
    for (EnergyModule* orb : ActiveOrbModules()) {
        const vx::Vector3 p = orb->transform().position();
        const float ix = std::floor(p.x / 2) * 2;
        EXPECT_GE(p.x - ix, 0.0f);
        EXPECT_LE(p.x - ix, 1.5f);
        EXPECT_GE(p.z, 0.0f);
        EXPECT_LE(p.z, 1.5f);
        if (orb->iOEatableObject->collectionParticlesEmittionCount == 40) {
            ++quadrupled;
            EXPECT_GE(p.x, 18.0f);
        } else {
            EXPECT_EQ(orb->iOEatableObject->collectionParticlesEmittionCount, 10);
        }
    }
    EXPECT_EQ(quadrupled, 2);
}

TEST_F(ArenaEnergyTest, ReusedOrbForgetsTheLastOfADropBurst)
{
    Build({});
    spawner->SpawnEnergyRandomizePosition(false, {{0, 0, 0}});
    std::vector<EnergyModule*> orbs = ActiveOrbModules();
    ASSERT_EQ(orbs.size(), 1u);
    ASSERT_EQ(orbs[0]->iOEatableObject->collectionParticlesEmittionCount, 40);
    const vx::Prefab* level = spawner->TemplateForLevel(orbs[0]->energyLevel);
    vx::Pool::Recycle(orbs[0]->gameObject());
    EnergyModule& again = SpawnOrb({3, 0, 3}, orbs[0]->energyLevel);
    ASSERT_EQ(spawner->TemplateForLevel(again.energyLevel), level);
    EXPECT_EQ(&again, orbs[0]);
    EXPECT_EQ(again.iOEatableObject->collectionParticlesEmittionCount, 10);
}

TEST_F(ArenaEnergyTest, RandomPointsLieInTheDiscSetByTheXExtent)
{
    // A taller-than-wide playfield: only the x extent (40) sets the radius (20).
    values.playfieldBottomLeft = {-10, 0, -50};
    values.playfieldTopRight = {30, 0, 90};
    Build({});
    const vx::Vector3 centre{10, 0, 20};
    float farthest = 0;
    for (int i = 0; i < 2000; ++i) {
        const vx::Vector3 p = spawner->GetRandomPosition();
        EXPECT_EQ(p.y, 0.0f);
        farthest = std::max(farthest, (p - centre).magnitude());
    }
    EXPECT_LE(farthest, 20.0f + 1e-4f);
    EXPECT_GT(farthest, 19.0f);
}

} // namespace
} // namespace vexlo::test
