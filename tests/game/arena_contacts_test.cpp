// Head contacts: who dies, who is credited, and what a contact never does.

#include "tests/game/arena_fixture.h"

#include "game/snake/snake_head_collision.h"

namespace vexlo::test {
namespace {

class ArenaContactsTest : public ArenaFixture
{
protected:
    bool Dead(size_t i) { return Snake(i).SnakeDestroyerModule->isDestroyed; }
    int Kills(size_t i) { return Snake(i).ioPlayerData->KillCount(); }
};

TEST_F(ArenaContactsTest, HeadIntoAnotherBodyKillsTheRunnerAndCreditsTheBodysOwner)
{
    Build({{false, {0, 0, 0}}, {false, {0, 0, 30}, 90}});
    Place(1, {-6, 0, 10}, 90);
    Straighten(1);
    Place(0, {-8, 0, 10}, 0); // head on snake 1's body, away from its head
    Frame(3);
    EXPECT_EQ(Length(0), 7); // AI killed by AI: cut, reset and moved at once
    EXPECT_FALSE(Dead(0));
    EXPECT_GT((Head(0).position() - vx::Vector3(-8, 0, 10)).magnitude(), 1.0f);
    EXPECT_FALSE(Dead(1));
    EXPECT_EQ(Kills(1), 1);
    EXPECT_EQ(Kills(0), 0);
}

TEST_F(ArenaContactsTest, OwnBodyNeverKills)
{
    Build({{false, {0, 0, 0}}});
    // The starting body is stacked on the head: every part touches it.
    Frame(10);
    EXPECT_FALSE(Dead(0));
    EXPECT_EQ(Length(0), 7);
    EXPECT_EQ(Kills(0), 0);
}

TEST_F(ArenaContactsTest, TwoHeadsNeverBothDieAndTheSurvivorGetsTheKill)
{
    Build({{true, {0, 0, 0}}, {false, {30, 0, 0}}});
    Straighten(0);
    Place(1, {0, 0, 0.5f}, 180); // head to head
    Straighten(1);
    Frame(3);
    const bool playerDied = Dead(0);
    const bool aiDied = Snake(1).snakeController && !Snake(1).snakeController->enabled() && Dead(1);
    EXPECT_NE(playerDied, aiDied);
    EXPECT_EQ(Kills(0) + Kills(1), 1);
    EXPECT_EQ(playerDied ? Kills(1) : Kills(0), 1);
}

// The rammer's front sphere touches the rammed head's front, centre and back spheres at once;
// only the rammer's own front made the contact. Contacts are delivered in enrolment order, so
// the rammer is built first in one case and last in the other.
class SideRamTest : public ArenaContactsTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(SideRamTest, AHeadRammingTheSideOfAnotherHeadKillsTheRammerAndCreditsTheRammed)
{
    const bool rammerFirst = GetParam();
    Build({{false, {30, 0, 0}}, {false, {-30, 0, 0}}});
    const size_t rammer = rammerFirst ? 0 : 1, rammed = rammerFirst ? 1 : 0;
    Place(rammed, {0, 0, 20}, 90);
    Straighten(rammed);
    Place(rammer, {0, 0, 10}, 0);
    Straighten(rammer);
    Frame();
    Place(rammer, {0, 0, 19.1f}, 0); // its front sphere reaches the rammed head's side
    Straighten(rammer);
    Frame(2);
    EXPECT_EQ(Kills(rammed), 1);
    EXPECT_EQ(Kills(rammer), 0);
    // Killed by a computer snake: cut, reset and moved away at once.
    EXPECT_EQ(Length(rammer), 7);
    EXPECT_GT((Head(rammer).position() - vx::Vector3(0, 0, 19.1f)).magnitude(), 1.0f);
    EXPECT_LT((Head(rammed).position() - vx::Vector3(0, 0, 20)).magnitude(), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(BothEnrolmentOrders, SideRamTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "RammerFirst" : "RammerLast";
                         });

TEST_F(ArenaContactsTest, TwoAIHeadsNeverBothDieThoughTheLoserRespawnsAtOnce)
{
    // The loser is placed again within the same contact delivery; the other head's contact of
    // that step is stale and must neither kill the winner nor count twice.
    Build({{false, {0, 0, 0}}, {false, {30, 0, 0}}});
    Straighten(0);
    Place(1, {0, 0, 0.5f}, 180);
    Straighten(1);
    Frame(3);
    EXPECT_EQ(Kills(0) + Kills(1), 1);
    EXPECT_FALSE(Dead(0));
    EXPECT_FALSE(Dead(1));
    const size_t loser = Kills(0) == 1 ? 1 : 0;
    EXPECT_GT(Head(loser).position().magnitude(), 2.0f);
    EXPECT_LT(Head(1 - loser).position().magnitude(), 1.0f);
}

TEST_F(ArenaContactsTest, BodyOfASnakeThatDiedThisStepDoesNotKill)
{
    // In one step snake 0's head runs into snake 2's body while snake 1's head touches snake
    // 0's body. Snake 0's contact comes first (its colliders enrolled first): it dies, and is
    // moved away at once; the queued contact with its body is stale and must not kill snake 1.
    Build({{false, {0, 0, 0}}, {false, {30, 0, 0}}, {false, {0, 0, 30}}});
    Place(2, {-6, 0, 10}, 90);
    Straighten(2);
    Place(0, {-8, 0, 10}, 0);
    Straighten(0);
    Place(1, {-8.5f, 0, 7.6f}, 90);
    Straighten(1);
    Frame(3);
    EXPECT_EQ(Kills(2), 1);
    EXPECT_GT((Head(0).position() - vx::Vector3(-8, 0, 10)).magnitude(), 1.0f); // respawned
    EXPECT_EQ(Kills(0), 0);
    EXPECT_FALSE(Dead(1));
    EXPECT_LT((Head(1).position() - vx::Vector3(-8.5f, 0, 7.6f)).magnitude(), 1.0f);
}

TEST_F(ArenaContactsTest, DeadHeadIgnoresEverything)
{
    Build({{false, {0, 0, 0}}, {false, {30, 0, 0}}});
    Place(1, {0, 0, 20}, 90);
    Straighten(1);
    Snake(0).SnakeDestroyerModule->isDestroyed = true;
    Place(0, {-4, 0, 20}, 0);
    SpawnOrb({-4, 0, 21}, 3);
    Frame(3);
    EXPECT_EQ(Kills(1), 0);
    EXPECT_EQ(Snake(0).ioPlayerData->GetPoints(), 0);
}

TEST_F(ArenaContactsTest, InvincibleHeadSurvivesAndCreditsNoKill)
{
    Build({{true, {0, 0, 0}}, {false, {30, 0, 0}}});
    Place(1, {0, 0, 20}, 90);
    Straighten(1);
    Snake(0).SnakeDestroyerModule->MakeInvinsibleFor(1);
    Place(0, {-4, 0, 20}, 0);
    Frame(3);
    EXPECT_FALSE(Dead(0));
    EXPECT_EQ(Kills(1), 0);

    // The shield ends after its time in game time; the next contact is fatal.
    Seconds(1.1f);
    EXPECT_FALSE(Snake(0).SnakeDestroyerModule->isInvincible);
    Place(0, {-5, 0, 17}, 0);
    Frame(2);
    Place(0, {-5, 0, 20}, 0);
    Frame(3);
    EXPECT_TRUE(Dead(0));
    EXPECT_EQ(Kills(1), 1);
}

TEST_F(ArenaContactsTest, LosingDisabledIsLoggedAndTheSnakeLivesOn)
{
    Build({{false, {0, 0, 0}}, {false, {30, 0, 0}}});
    vx::LogCapture log;
    Snake(0).SnakeDestroyerModule->losingEnabled = false;
    Snake(0).SnakeDestroyerModule->DestroySnakeAndRespawnPlayerActions(true, &Snake(1));
    EXPECT_TRUE(log.Contains("LOSING IS DISABLED, WONT LOSE"));
    EXPECT_FALSE(Dead(0));
    EXPECT_EQ(Kills(1), 0);
}

TEST_F(ArenaContactsTest, TwoOrbsInOneStepAreBothEaten)
{
    Build({{false, {0, 0, 0}}});
    SpawnOrb({0.5f, 0, 1}, 1);
    SpawnOrb({-0.5f, 0, 1}, 2);
    Frame(3);
    EXPECT_EQ(Snake(0).ioPlayerData->GetPoints(), 8 + 17);
}

} // namespace
} // namespace vexlo::test
