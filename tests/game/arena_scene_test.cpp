// The arena in the real game scene: the scene builder adds the orb spawner, the arena modules
// and the name list, so the quota fills, every computer snake has a brain and a name of its
// own, and a minute of play grows, kills and respawns snakes.

#include "tests/game/arena_fixture.h"

#include "game/ai/simple_state_machine_zarnik.h"
#include "game/presentation/camera_follow_zarnik.h"

#include <algorithm>
#include <set>

namespace vexlo::test {
namespace {

TEST(ArenaSceneTest, TheGameSceneRunsTheArena)
{
    PlayingGameScene scene(5);
    std::string error;
    ASSERT_TRUE(scene.Load(error)) << error;
    vx::Runtime& runtime = scene.runtime;
    ManagersRefs* refs = ManagersRefs::instance;
    ASSERT_NE(refs, nullptr);
    ASSERT_NE(EnergySpawnManager::instance, nullptr);
    ASSERT_GT(refs->snakesList.size(), 1u);

    // The spawner adds one orb a frame up to the quota while snakes eat some: whichever
    // orbs this seed's snakes reach, the count fills to the quota, never passes it, and
    // comes back to it after each bite.
    const EnergySpawnManager& spawner = *EnergySpawnManager::instance;
    const int quota = spawner.minimumEnergyCount;
    int filledAt = -1;
    int framesShort = 0;
    for (int frame = 0; frame < 600; ++frame) {
        runtime.RunFrames(1);
        ASSERT_LE(spawner.EnergyCount(), quota) << "frame " << frame;
        if (spawner.EnergyCount() == quota) {
            if (filledAt < 0) filledAt = frame;
            framesShort = 0;
        } else if (filledAt >= 0) {
            ASSERT_LT(++framesShort, 30) << "the quota was not restored by frame " << frame;
        }
    }
    EXPECT_GE(filledAt, 0) << "the quota was never reached";
    EXPECT_LE(filledAt, quota + 30);
    std::set<std::string> names;
    int computers = 0;
    for (SnakeRefsCore* snake : refs->snakesList) {
        ASSERT_NE(snake->SnakeDestroyerModule, nullptr);
        ASSERT_NE(snake->snakeSizeModule, nullptr);
        ASSERT_NE(snake->snakeKillModule, nullptr);
        if (!snake->IsAI()) continue;
        ASSERT_NE(snake->snakeAIModule, nullptr);
        ++computers;
        names.insert(snake->ioPlayerData->playerName);
        EXPECT_NE(snake->snakeAIModule->simpleStateMachineZarnik->currentState, nullptr);
    }
    EXPECT_EQ(int(names.size()), computers);

    runtime.RunFrames(60 * 60);
    int kills = 0;
    int longest = 0;
    for (SnakeRefsCore* snake : refs->snakesList) {
        kills += snake->ioPlayerData->KillCount();
        longest = std::max(longest, int(snake->snakeModule->bodyParts.size()));
    }
    EXPECT_GT(kills, 0);
    EXPECT_GT(longest, 7);
}

} // namespace
} // namespace vexlo::test
