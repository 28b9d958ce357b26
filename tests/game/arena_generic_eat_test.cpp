// The generic eat-by-size rules of the eater toolkit: orbs by required level, smaller heads
// eaten whole, bodies bitten off at the touched part.

#include "tests/game/arena_fixture.h"

#include "game/pickups/io_eatable_player.h"
#include "game/pickups/io_eater.h"

namespace vexlo::test {
namespace {

class ArenaGenericEatTest : public ArenaFixture
{
protected:
    IOEater& Eater(size_t i) { return *Snake(i).ioEater; }
};

TEST_F(ArenaGenericEatTest, OrbsNeedTheirSizeLevel)
{
    Build({{true, {0, 0, 0}}});
    Snake(0).ioPlayerData->SetSizeLevel(2);
    EnergyModule& reachable = SpawnOrb({20, 0, 20}, 2);
    reachable.iOEatableObject->requiredSizeLevel = 2;
    EnergyModule& tooBig = SpawnOrb({-20, 0, 20}, 3);
    tooBig.iOEatableObject->requiredSizeLevel = 3;
    Eater(0).FakeOnTriggerEnter(*tooBig.iOEatableObject->colliderMine);
    EXPECT_FALSE(tooBig.iOEatableObject->isEaten);
    Eater(0).FakeOnTriggerEnter(*reachable.iOEatableObject->colliderMine);
    EXPECT_TRUE(reachable.iOEatableObject->isEaten);
    EXPECT_EQ(Snake(0).ioPlayerData->GetPoints(), 10);
    Seconds(0.6f);
    EXPECT_FALSE(reachable.gameObject().activeSelf());
}

TEST_F(ArenaGenericEatTest, BiggerBitesSmallerBodiesAndSmallerIsEatenByBiggerBodies)
{
    Build({{false, {0, 0, 0}, 0, 9}, {false, {30, 0, 0}, 0, 9}});
    Snake(0).ioPlayerData->SetSizeLevel(2);
    Snake(1).ioPlayerData->SetSizeLevel(1);
    Snake(1).iOEatablePlayer->points = 70;

    // Bigger eater touching part 4 of the smaller body: cut from 4 into small orbs, +4 points.
    vx::Collider& part4 = *Snake(1).snakeModule->snakeBodyParts[4]->colliderMine;
    Eater(0).FakeOnTriggerEnter(part4);
    EXPECT_EQ(Length(1), 4);
    EXPECT_EQ(ActiveOrbs(), 6);
    EXPECT_EQ(Snake(0).ioPlayerData->GetPoints(), int64_t(1.75f * 4));

    // The smaller one touching the bigger body is eaten: its whole body turns into orbs (AI) and
    // its object is deactivated; the body's owner gains its points.
    vx::Collider& bigPart = *Snake(0).snakeModule->snakeBodyParts[3]->colliderMine;
    const int64_t before = Snake(0).ioPlayerData->GetPoints();
    Eater(1).FakeOnTriggerEnter(bigPart);
    EXPECT_TRUE(Snake(1).iOEatablePlayer->isEaten);
    EXPECT_FALSE(Snake(1).gameObject().activeSelf());
    EXPECT_EQ(Snake(0).ioPlayerData->GetPoints(), before + int64_t(1.75f * 70));

    // Same size levels: bodies do nothing.
    Snake(1).ioPlayerData->SetSizeLevel(2);
    const int length = Length(0);
    Eater(1).FakeOnTriggerEnter(bigPart);
    EXPECT_EQ(Length(0), length);
}

} // namespace
} // namespace vexlo::test
