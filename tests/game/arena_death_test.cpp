// Death and respawn: AI snakes killed by the player or by other AI snakes, the player's death,
// the play press and the respawn search.

#include "tests/game/arena_fixture.h"

#include "game/core/game_events_zarnik.h"

namespace vexlo::test {
namespace {

class ArenaDeathTest : public ArenaFixture
{
};

TEST_F(ArenaDeathTest, AIKilledByThePlayerWaitsThenRespawnsWithSevenEntries)
{
    Build({{true, {0, 0, 0}}, {false, {30, 0, 0}, 0, 19}});
    Snake(1).snakeController->UnPauseSnake();
    Snake(1).ioPlayerData->SetPoints(500);
    const vx::Vector3 deathPlace = Head(1).position();
    Destroyer(1).DestroySnakeAndRespawnPlayerActions(true, &Snake(0));

    EXPECT_TRUE(Destroyer(1).isDestroyed);
    EXPECT_EQ(Snake(0).ioPlayerData->KillCount(), 1);
    EXPECT_EQ(Snake(1).ioPlayerData->GetPoints(), 0);
    EXPECT_FALSE(Snake(1).snakeController->enabled());
    // The body stays in place while it turns into orbs: two per part from index 2.
    Seconds(2.4f);
    EXPECT_TRUE(Destroyer(1).isDestroyed);
    EXPECT_EQ(Length(1), 20);
    EXPECT_EQ(Head(1).position(), deathPlace);
    EXPECT_EQ(ActiveOrbs(), 36);

    Seconds(0.2f);
    EXPECT_FALSE(Destroyer(1).isDestroyed);
    EXPECT_EQ(Length(1), 7);
    EXPECT_TRUE(Snake(1).snakeController->enabled());
    EXPECT_NE(Head(1).position(), deathPlace);
}

TEST_F(ArenaDeathTest, ADeadComputerSnakeStaysPausedThroughStartGamePlayUntilItsRespawn)
{
    Build({{true, {0, 0, 0}}, {false, {30, 0, 0}}, {false, {-30, 0, 0}}});
    Destroyer(1).DestroySnakeAndRespawnPlayerActions(true, &Snake(0)); // waits 2.5 s to respawn
    const vx::Vector3 deathPlace = Head(1).position();
    GameEventsZarnik::LaunchStartGamePlay();
    EXPECT_TRUE(Snake(2).snakeController->enabled());
    EXPECT_FALSE(Snake(1).snakeController->enabled()) << "a corpse does not drive";
    Seconds(1);
    EXPECT_EQ(Head(1).position(), deathPlace);
    Seconds(1.6f);
    EXPECT_FALSE(Destroyer(1).isDestroyed);
    EXPECT_TRUE(Snake(1).snakeController->enabled());
}

TEST_F(ArenaDeathTest, AIKilledByAnotherAIRespawnsAtOnce)
{
    Build({{false, {0, 0, 0}, 0, 19}, {false, {30, 0, 0}}});
    const vx::Vector3 deathPlace = Head(0).position();
    Destroyer(0).DestroySnakeAndRespawnPlayerActions(true, &Snake(1));
    EXPECT_FALSE(Destroyer(0).isDestroyed);
    EXPECT_EQ(Length(0), 7);
    EXPECT_NE(Head(0).position(), deathPlace);
    EXPECT_EQ(Snake(1).ioPlayerData->KillCount(), 1);
    Frame(30);
    EXPECT_EQ(ActiveOrbs(), 36); // the drop still runs from where the body lay
}

TEST_F(ArenaDeathTest, ADeadSnakeCannotDieAgainBeforeItRespawns)
{
    Build({{true, {0, 0, 0}}, {false, {30, 0, 0}}, {false, {-30, 0, 0}}});
    Destroyer(1).DestroySnakeAndRespawnPlayerActions(true, &Snake(0));
    Destroyer(1).DestroySnakeAndRespawnPlayerActions(true, &Snake(2));
    Destroyer(1).DestroySnakeAndRespawnPlayerActions(true, &Snake(0));
    EXPECT_EQ(Snake(0).ioPlayerData->KillCount(), 1);
    EXPECT_EQ(Snake(2).ioPlayerData->KillCount(), 0);
    Frame(20);
    EXPECT_EQ(ActiveOrbs(), 10); // one drop: 5 parts from index 2, two orbs each
}

TEST_F(ArenaDeathTest, PlayerDeathParksAndPausesTheSnakeAndKeepsSevenEntries)
{
    Build({{true, {0, 0, 0}, 0, 19}, {false, {30, 0, 0}}});
    Snake(0).ioPlayerData->SetPoints(1234);
    Snake(0).ioPlayerData->SetKillCount(3);
    Snake(0).snakeController->UnPauseSnake();
    vx::LogCapture log;
    Destroyer(0).DestroySnakeAndRespawnPlayerActions(true, &Snake(1));
    EXPECT_TRUE(Destroyer(0).isDestroyed);
    EXPECT_EQ(Destroyer(0).beforeDestroyedPoints, 1234);
    EXPECT_EQ(Destroyer(0).beforeDestroyedKillCount, 3);
    // Parked far outside the arena (the head keeps its height; the body stacks on the point).
    EXPECT_EQ(Head(0).position(), vx::Vector3(10000, 0, 10000));
    EXPECT_EQ(Snake(0).snakeModule->bodyParts.back()->position(), SnakeDestroyerModule::kParkedPosition);
    EXPECT_FALSE(Snake(0).snakeController->enabled());
    EXPECT_EQ(Length(0), 7);
    EXPECT_TRUE(log.Contains("no second chance is available"));
    // The loss reset ran: points, kills and scale are back at their start.
    EXPECT_EQ(Snake(0).ioPlayerData->GetPoints(), 0);
    EXPECT_EQ(Snake(0).ioPlayerData->KillCount(), 0);
    // It stays dead until the next play press.
    Seconds(5);
    EXPECT_TRUE(Destroyer(0).isDestroyed);
}

TEST_F(ArenaDeathTest, FirstPlayPressLeavesThePlayerWhereItStandsLaterOnesMoveIt)
{
    Build({{true, {3, 0, 4}}});
    Destroyer(0).LocalPlayerPlayButtonActions();
    EXPECT_TRUE(SnakeDestroyerModule::playButtonWasPressed);
    EXPECT_EQ(Head(0).position(), vx::Vector3(3, 0, 4));
    EXPECT_FALSE(Snake(0).snakeController->enabled()); // StartGamePlay unpauses it

    Destroyer(0).DestroySnakeAndRespawnPlayerActions(true, nullptr);
    ASSERT_EQ(Head(0).position(), vx::Vector3(10000, 0, 10000));
    Destroyer(0).LocalPlayerPlayButtonActions();
    EXPECT_FALSE(Destroyer(0).isDestroyed);
    EXPECT_TRUE(Snake(0).snakeController->enabled());
    EXPECT_LE(Head(0).position().magnitude(), 60.0f);
}

TEST_F(ArenaDeathTest, LossScreenForAnAISnakeIsAnErrorButStillRuns)
{
    Build({{false, {0, 0, 0}}});
    Snake(0).ioPlayerData->SetPoints(40);
    vx::LogCapture log;
    Destroyer(0).LostGUIAndActions("x0", 0, "", "", 0, "");
    EXPECT_TRUE(log.ContainsError("This SHOULD ONLY BE CALLED FROM LOCAL PLAYER !!!"));
    EXPECT_EQ(Snake(0).ioPlayerData->GetPoints(), 0);
}

TEST_F(ArenaDeathTest, RespawnSearchAvoidsSnakesForThePlayer)
{
    Build({{true, {0, 0, 0}}});
    Destroyer(0).colliders.assign(4, nullptr);
    // A crowd everywhere but one corner: the player's spot is clear of it.
    for (float x = -60; x <= 60; x += 6)
        for (float z = -60; z <= 60; z += 6)
            if (x < 30 || z < 30) Obstacle({x, 0, z}, 1);
    Frame();
    for (int i = 0; i < 20; ++i) {
        const vx::Vector3 p = Destroyer(0).GetSafeRespawnPosition(5000);
        EXPECT_TRUE(p.x > 30 - 8 && p.z > 30 - 8) << p.x << ", " << p.z;
    }
}

TEST_F(ArenaDeathTest, AResultBufferOfLengthZeroAcceptsTheFirstPoint)
{
    Build({{true, {0, 0, 0}}, {false, {30, 0, 0}}});
    Destroyer(1).colliders.clear();
    for (float x = -60; x <= 60; x += 4)
        for (float z = -60; z <= 60; z += 4)
            Obstacle({x, 0, z}, 1.5f);
    Frame();
    const vx::RandomGenerator::State before = vx::Random::GetState();
    const vx::Vector3 first = spawner->GetRandomPosition();
    vx::Random::SetState(before);
    EXPECT_EQ(Destroyer(1).GetSafeRespawnPosition(100), first);
    // With room in the buffer the same point is rejected and another one drawn.
    Destroyer(0).colliders.assign(4, nullptr);
    vx::Random::SetState(before);
    EXPECT_NE(Destroyer(0).GetSafeRespawnPosition(100), first);
}

TEST_F(ArenaDeathTest, RespawnPointsStayInsideThePlayfieldBounds)
{
    // Orbs lie out to the wall ring and heads stop a margin inside it: no respawn point, taken
    // or given up on, may be beyond the bounds.
    Build({{true, {0, 0, 0}}, {false, {30, 0, 0}}});
    Destroyer(1).colliders.assign(4, nullptr);
    Frame();
    for (int i = 0; i < 2000; ++i) {
        const vx::Vector3 p = Destroyer(1).GetSafeRespawnPosition(1 + i % 3);
        ASSERT_TRUE(bounds->Contains(p)) << p.x << ", " << p.z;
    }
}

} // namespace
} // namespace vexlo::test
