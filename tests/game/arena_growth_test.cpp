// Growth: length, speed and thickness from points, the caps, cutting, dropping and the reset.

#include "tests/game/arena_fixture.h"

#include "game/snake/snake_kill_module.h"

namespace vexlo::test {
namespace {

// Checks how points turn into a longer, faster and thicker snake, and how that growth is undone.
// Tests mostly call the size module directly with chosen point amounts, while one lets orbs be
// eaten so the whole path from bite to growth runs. Length, speed and scale each gather points on
// their own until a step is passed, so a test can push one without the others. Results are read
// back from the player data, the snake module and the part pool, which must agree with each other.
class ArenaGrowthTest : public ArenaFixture
{
protected:
    SnakeSizeModule& Size(size_t i) { return *Snake(i).snakeSizeModule; }
};

TEST_F(ArenaGrowthTest, LengthGrowsOnePartPerHundredPointsCountingTheFraction)
{
    // The last number is the count of parts behind the head, so 0 leaves the head alone and Length
    // is 1.
    Build({{false, {0, 0, 0}, 0, 0}});
    ASSERT_EQ(Length(0), 1);
    Size(0).IncreaseLengthUsingPoints(95);
    EXPECT_EQ(Length(0), 1);
    EXPECT_NEAR(Snake(0).ioPlayerData->LengthFake(), 0.95f, 1e-6f);
    // 0.95 + 0.10 = 1.05 crosses the whole number 1, which adds one part; the 0.05 stays in the
    // counter.
    Size(0).IncreaseLengthUsingPoints(10);
    EXPECT_EQ(Length(0), 2);
    EXPECT_NEAR(Snake(0).ioPlayerData->LengthFake(), 1.05f, 1e-6f);

    // A big gain adds every part it crosses in one call; each new part names its index and owner.
    Size(0).IncreaseLengthUsingPoints(300);
    // 1.05 + 3 = 4.05 crosses 2, 3 and 4, so three parts join the two already there.
    ASSERT_EQ(Length(0), 5);
    const auto& parts = Snake(0).snakeModule->snakeBodyParts;
    for (int i = 1; i < 5; ++i) {
        EXPECT_EQ(parts[size_t(i)]->indexInArray, i);
        EXPECT_EQ(parts[size_t(i)]->snakeRefsCore, &Snake(0));
    }
}

TEST_F(ArenaGrowthTest, EatingGrowsTheSnakeByTheScaledPoints)
{
    Build({{false, {0, 0, 0}}});
    for (float x : {-0.8f, 0.0f, 0.8f}) SpawnOrb({x, 0, 1.2f}, 5);
    Frame(3);
    ASSERT_EQ(Snake(0).ioPlayerData->GetPoints(), 3 * 43);
    // The three orbs give 129 points. The counter goes from 0 to 1.29 and crosses one whole
    // number, so the default body of 7 entries becomes 8. Scale gains a thousandth per point,
    // hence 1.129.
    EXPECT_NEAR(Snake(0).ioPlayerData->LengthFake(), 1.29f, 1e-5f);
    EXPECT_EQ(Length(0), 8);
    EXPECT_NEAR(Size(0).GetSnakeScale(), 1.129f, 1e-5f);
}

TEST_F(ArenaGrowthTest, LengthStopsAtFiveHundredEntriesAndCountsOnInstead)
{
    Build({{false, {0, 0, 0}, 0, 498}});
    ASSERT_EQ(Length(0), 499);
    SnakeSizeModule& size = Size(0);
    // Aligns the fractional counter with the real length, so that the next whole number crossed is
    // 500.
    Snake(0).ioPlayerData->SetLengthFake(499);
    size.IncreaseLengthUsingPoints(25);
    EXPECT_EQ(Length(0), 499);
    EXPECT_NEAR(Snake(0).ioPlayerData->LengthFake(), 499.25f, 1e-3f);
    // 499.25 + 1 = 500.25 crosses 500 and adds the last part allowed.
    size.IncreaseLengthUsingPoints(100);
    ASSERT_EQ(Length(0), 500);

    // From here the fake length must freeze, and five gains of 0.25 go to the separate counter
    // instead.
    const float lengthAtCap = Snake(0).ioPlayerData->LengthFake();
    for (int i = 0; i < 5; ++i)
        size.IncreaseLengthUsingPoints(25);
    EXPECT_EQ(Length(0), 500);
    EXPECT_EQ(Snake(0).ioPlayerData->LengthFake(), lengthAtCap);
    EXPECT_NEAR(size.maxLength_lengthCounter, 0.25f, 1e-5f); // 1.25 passed a whole part: 0.25 kept
}

TEST_F(ArenaGrowthTest, SpeedStepsUntilTheCapAndMayEndAboveIt)
{
    Build({{true, {0, 0, 0}}, {false, {30, 0, 0}}});
    SnakeModule& player = *Snake(0).snakeModule;
    player.SetSpeed(16.9f);
    Size(0).speedPointsCounter = 301;
    // Adding 0 points is enough, because the counter already stands above the step of 300. The
    // whole counter is spent: 301 / 300 is added to the speed, giving about 17.9, and nothing is
    // carried over.
    Size(0).IncreaseSpeedUsingPoints(0);
    EXPECT_NEAR(player.Speed(), 16.9f + 301.0f / 300.0f, 1e-4f);
    EXPECT_NEAR(player.doubleSpeedValue, 1.7f * player.Speed(), 1e-4f);
    EXPECT_FLOAT_EQ(Size(0).speedPointsCounter, 0);
    const float above = player.Speed();
    Size(0).IncreaseSpeedUsingPoints(10000);
    EXPECT_EQ(player.Speed(), above);
    EXPECT_FLOAT_EQ(Size(0).speedPointsCounter, 10000); // the counter keeps counting

    // An AI snake stops at 16, the player at 17.
    SnakeModule& ai = *Snake(1).snakeModule;
    // Each call passes the step and adds about 1.003. The cap is tested before a step, not applied
    // to its result, so the final speed can exceed 16 by at most one step, which is why the upper
    // bound is 17.1.
    for (int i = 0; i < 100; ++i)
        Size(1).IncreaseSpeedUsingPoints(301);
    EXPECT_GE(ai.Speed(), 16.0f);
    EXPECT_LT(ai.Speed(), 17.1f);
    player.SetSpeed(10);
    // The counter still holds the 10000 points from above. Left in place, the first call would add
    // 10301 / 300, about 34, and break the upper bound.
    Size(0).speedPointsCounter = 0;
    for (int i = 0; i < 100; ++i)
        Size(0).IncreaseSpeedUsingPoints(301);
    EXPECT_GE(player.Speed(), 17.0f);
    EXPECT_LT(player.Speed(), 18.1f);
}

TEST_F(ArenaGrowthTest, ThicknessScalesTheWholeSnakeAndItsSpacing)
{
    Build({{false, {0, 0, 0}}});
    const float spacing = Snake(0).snakeModule->minDistanceToHead;
    Size(0).IncreaseScaleUsingPoints(100); // not above the step: nothing yet
    EXPECT_FLOAT_EQ(Size(0).GetSnakeScale(), 1);
    // The 100 points held back still count: 150 in total give 0.15 of scale.
    Size(0).IncreaseScaleUsingPoints(50);
    EXPECT_NEAR(Size(0).GetSnakeScale(), 1.15f, 1e-5f);
    EXPECT_NEAR(Snake(0).ioPlayerData->ScaleFake(), 1.15f, 1e-5f);
    // Spacing grows by the same amount as the scale, not in proportion to it.
    EXPECT_NEAR(Snake(0).snakeModule->minDistanceToHead, spacing + 0.15f, 1e-5f);
    for (vx::Transform* part : Snake(0).snakeModule->bodyParts)
        EXPECT_NEAR(part->localScale().z, 1.15f, 1e-5f);

    // At 2.95 one more step of 1.05 carries it past 3, then it stops.
    Size(0).SetSnakeScale_NEVER_CALL_EXTERNALLY(2.95f);
    // 105 is just above the step of 100 and adds 0.105. Scale is below 3 beforehand, so the full
    // step is taken.
    Size(0).IncreaseScaleUsingPoints(105);
    EXPECT_NEAR(Size(0).GetSnakeScale(), 3.055f, 1e-4f);
    Size(0).IncreaseScaleUsingPoints(1000);
    EXPECT_NEAR(Size(0).GetSnakeScale(), 3.055f, 1e-4f);
}

TEST_F(ArenaGrowthTest, ResetKeepsTheSizeLevelAndReturnsToTheWakeSpeed)
{
    values.minDistanceToHead = 1.2f;
    Build({{false, {0, 0, 0}}});
    SnakeRefsCore& snake = Snake(0);
    // The speed recorded at wake, not the default 10.
    Size(0).speedAwake = 12;
    snake.ioPlayerData->SetSizeLevel(3);
    snake.ioPlayerData->SetPoints(900);
    snake.ioPlayerData->SetKillCount(4);
    snake.snakeModule->SetSpeed(15);
    Size(0).speedPointsCounter = 250;
    // Moves both scale and spacing by 0.3, so the reset has something to undo in each.
    Size(0).IncreaseScaleUsingPoints(300);
    Size(0).IncreaseLengthUsingPoints(500);
    snake.SnakeDestroyerModule->MakeInvinsibleFor(10);
    snake.snakeAIModule->rotatedLeftCount = 12;
    snake.snakeAIModule->randomCastOrderEnabled_Local = true;
    snake.snakeModule->snakeBodyParts.back()->colliderMine->SetEnabled(false);

    Size(0).ResetSnakeSizeAndAllParamsAndPoints();
    // The size level is the one value set above that has to survive the reset.
    EXPECT_EQ(snake.ioPlayerData->SizeLevel(), 3);
    EXPECT_EQ(snake.ioPlayerData->GetPoints(), 0);
    EXPECT_EQ(snake.ioPlayerData->KillCount(), 0);
    EXPECT_EQ(snake.snakeModule->Speed(), 12);
    EXPECT_EQ(Size(0).speedPointsCounter, 0);
    EXPECT_FLOAT_EQ(Size(0).GetSnakeScale(), 1);
    EXPECT_FLOAT_EQ(snake.snakeModule->minDistanceToHead, snake.snakeModule->minDistanceToHeadAwake);
    // The fake length must match the real part count again; otherwise later gains would cross
    // whole numbers out of step with the body.
    EXPECT_FLOAT_EQ(snake.ioPlayerData->LengthFake(), float(Length(0)));
    EXPECT_FALSE(snake.SnakeDestroyerModule->isInvincible);
    EXPECT_EQ(snake.snakeAIModule->rotatedLeftCount, 0);
    EXPECT_FALSE(snake.snakeAIModule->randomCastOrderEnabled_Local);
    EXPECT_TRUE(snake.snakeModule->snakeBodyParts.back()->colliderMine->enabled());
}

TEST_F(ArenaGrowthTest, CutReturnsPartsToThePoolAndDeathKeepsSeven)
{
    Build({{false, {0, 0, 0}, 0, 19}});
    ASSERT_EQ(Length(0), 20);
    Size(0).CutAllPartsFrom(25); // beyond the end: nothing
    EXPECT_EQ(Length(0), 20);
    // Death trims the 20 entries to 7, so 13 parts go back to the pool. Both part lists have to
    // shrink together.
    Size(0).DestroyPlayerAndCreateEnergy(false, false);
    EXPECT_EQ(Length(0), 7);
    EXPECT_EQ(Snake(0).snakeModule->snakeBodyParts.size(), 7u);
    EXPECT_EQ(vx::Pool::CountIdle(computerBody), 13);
    // Growing again reuses the pooled parts.
    Size(0).IncreaseLengthUsingPoints(500);
    EXPECT_EQ(vx::Pool::CountIdle(computerBody), 8);
}

TEST_F(ArenaGrowthTest, CreateEnergyDropsTwoOrbsPerPartFromIndexTwo)
{
    Build({{false, {0, 0, 0}, 0, 1}, {false, {20, 0, 0}, 0, 4}});
    // Dead snakes drop their bodies, and a dead head eats nothing.
    Snake(0).SnakeDestroyerModule->isDestroyed = true;
    Snake(1).SnakeDestroyerModule->isDestroyed = true;
    ASSERT_EQ(Length(0), 2);
    // With two entries, the indices are 0 and 1. Drops start at index 2, so no orb appears.
    Size(0).CreateEnergy();
    Frame(3);
    EXPECT_EQ(ActiveOrbs(), 0);
    EXPECT_EQ(Length(0), 2); // the parts stay

    ASSERT_EQ(Length(1), 5);
    // Five entries leave indices 2, 3 and 4 to drop, two orbs each, which makes 6. The drop itself
    // removes no parts; that is left to the cutting code.
    Size(1).CreateEnergy();
    Frame(5);
    EXPECT_EQ(ActiveOrbs(), 6);
    EXPECT_EQ(Length(1), 5);
}

} // namespace
} // namespace vexlo::test
