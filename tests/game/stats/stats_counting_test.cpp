// The stats counted from real play in the game scene: two games, one ended by a crash into a
// computer snake's body and one left from the pause screen, then a crash into a head.
#include "tests/game/hud_fixture.h"

#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/storage/save_game.h"
#include "engine/storage/storage.h"
#include "engine/time/time.h"
#include "game/gui/second_chance_manager.h"
#include "game/pickups/io_eatable_object.h"
#include "game/skins/snake_skin_module.h"
#include "game/skins/snake_skin_so.h"
#include "game/snake/snake_destroyer_module.h"
#include "game/snake/snake_head_colliders.h"
#include "game/snake/snake_head_collision.h"
#include "game/snake/snake_head_module.h"
#include "game/snake/snake_size_module.h"
#include "game/stats/player_stats_store.h"


namespace vexlo::testing {
namespace {

// HudScene: the game scene on a save folder of its own.
class StatsCountingTest : public HudScene
{
protected:
    SnakeRefsCore& Computer()
    {
        for (SnakeRefsCore* s : refs().snakesList)
            if (s && !s->IsLocalPlayer()) return *s;
        return player();
    }
    SnakeHeadCollision& PlayerHead()
    {
        SnakeHeadCollision* head = player().snakeHeadModule->snakeHeadCollision;
        EXPECT_NE(head, nullptr);
        return *head;
    }
    /// The player's head meets `other` as a physics contact would deliver it.
    void PlayerTouches(vx::Collider& other) { PlayerHead().HandleContact(PlayerHead().headFrontCollider, other); }
    /// Eats `count` of the orbs lying in the arena through the head's contact rules.
    void EatOrbs(int count)
    {
        std::vector<IOEatableObject*> orbs;
        runtime->world().FindObjectsOfType(orbs);
        int eaten = 0;
        for (IOEatableObject* orb : orbs) {
            vx::Collider* c = orb->colliderMine;
            if (!c || !orb->gameObject().activeInHierarchy() || eaten == count) continue;
            PlayerTouches(*c);
            ++eaten;
        }
        ASSERT_EQ(eaten, count);
    }
    void NoSecondChance() { refs().secondChanceManager->secondChanceUsedThisRun = true; }
};

TEST_F(StatsCountingTest, ASeededSessionIsCountedFieldByField)
{
    LoadWaiting(1);
    ASSERT_EQ(PlayerStatsStore::State(), StatsRecordState::Fresh);

    // Game 1: three orbs, a kill, then a crash into the computer snake's body.
    PressPlay();
    player().snakeController->PauseSnake(); // only the contacts below touch anything
    const double start1 = vx::Time::State().time;
    Step(30); // the arena's orbs come out
    const int64_t orbsBefore = PlayerStatsStore::Current().orbsEaten;
    EatOrbs(3);
    EXPECT_EQ(PlayerStatsStore::Current().orbsEaten - orbsBefore, 3);
    Computer().SnakeDestroyerModule->DestroySnakeAndRespawnPlayerActions(true, &player());
    StepSeconds(3); // the computer snake comes back
    ASSERT_FALSE(Computer().SnakeDestroyerModule->isDestroyed);
    const int64_t score = player().ioPlayerData->GetPoints();
    const int64_t length = player().snakeSizeModule->GetSnakeLength();
    const std::string skin = player().snakeSkinModule->selectedSkin->skinID;
    NoSecondChance();
    vx::Transform* part = Computer().snakeModule->bodyParts[4];
    PlayerTouches(*part->gameObject().GetComponent<vx::Collider>());
    ASSERT_TRUE(player().SnakeDestroyerModule->isDestroyed);
    const double game1 = vx::Time::State().time - start1;

    // Game 2: left from the pause screen after a second.
    PressPlay();
    player().snakeController->PauseSnake();
    const double start2 = vx::Time::State().time;
    StepSeconds(1);
    player().SnakeDestroyerModule->LeaveGameForMainMenu();
    const double game2 = vx::Time::State().time - start2;

    const PlayerStats& s = PlayerStatsStore::Current();
    struct Field
    {
        const char* name;
        int64_t actual, expected;
    };
    const Field fields[] = {
        {"gamesPlayed", s.gamesPlayed, 2},
        {"totalKills", s.totalKills, 1},
        {"bestKills", s.bestKills, 1},
        {"bestScore", s.bestScore, score},
        {"bestLength", s.bestLength, length},
        {"deaths.snakeBody", s.Deaths(DeathCause::SnakeBody), 1},
        {"deaths.snakeHead", s.Deaths(DeathCause::SnakeHead), 0},
        {"deaths.leftGame", s.Deaths(DeathCause::LeftGame), 1},
    };
    for (const Field& f : fields) EXPECT_EQ(f.actual, f.expected) << f.name;
    EXPECT_GE(s.orbsEaten, 3); // and any the paused head lay under as they came out
    EXPECT_NEAR(s.secondsPlayed, game1 + game2, 1e-6);
    EXPECT_GE(game1, 3.0);
    EXPECT_EQ(s.FavouriteSkin(), skin);
    ASSERT_EQ(s.skins.size(), 1u);
    EXPECT_EQ(s.skins[0].games, 2);

    // The death's save moment wrote them: a restart reads the same stats back.
    const PlayerStats counted = s;
    ASSERT_TRUE(vx::SaveGame::Flush());
    runtime.reset();
    ResetStaticGameState();
    vx::Storage::Reset();
    LoadWaiting(1);
    EXPECT_EQ(PlayerStatsStore::State(), StatsRecordState::Loaded);
    EXPECT_EQ(PlayerStatsStore::Current(), counted);
}

TEST_F(StatsCountingTest, ACrashIntoAComputerSnakesHeadIsCountedAsSuch)
{
    LoadWaiting(1);
    PressPlay();
    player().snakeController->PauseSnake();
    Step(30); // the computer snake comes out
    NoSecondChance();
    ASSERT_NE(&Computer(), &player());
    vx::Transform* head = Computer().snakeModule->GetHead();
    ASSERT_NE(head, nullptr);
    auto* back = head->gameObject().GetComponentInChildren<SnakeHeadBackCollider>(true);
    ASSERT_NE(back, nullptr);
    vx::Collider* collider = back->GetComponent<vx::Collider>();
    ASSERT_NE(collider, nullptr);
    PlayerTouches(*collider);
    ASSERT_TRUE(player().SnakeDestroyerModule->isDestroyed);
    const PlayerStats& s = PlayerStatsStore::Current();
    EXPECT_EQ(s.Deaths(DeathCause::SnakeHead), 1);
    EXPECT_EQ(s.Deaths(DeathCause::SnakeBody), 0);
    EXPECT_EQ(s.bestKills, 0);
    EXPECT_EQ(s.gamesPlayed, 1);
}

} // namespace
} // namespace vexlo::testing
