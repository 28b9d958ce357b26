// A respawned snake survives its first frames: the respawn search keeps clear of every other
// snake's colliders, so no snake dies again right after it is placed.

#include "tests/game/arena_fixture.h"

#include "game/presentation/camera_follow_zarnik.h"

namespace vexlo::test {
namespace {

TEST(RespawnClearance, NoSnakeOfASeededFourMinuteGameDiesWithinFiveFramesOfItsRespawn)
{
    PlayingGameScene scene(3);
    std::string error;
    ASSERT_TRUE(scene.Load(error)) << error;
    vx::Runtime& runtime = scene.runtime;
    // A copy: the scoreboard re-ranks the roster itself once a second.
    const std::vector<SnakeRefsCore*> snakes = ManagersRefs::instance->snakesList;

    constexpr int kFrames = 240 * 60;
    constexpr int kWindow = 5;
    std::vector<int> deaths(snakes.size()), placedAt(snakes.size(), -1000);
    std::vector<bool> wasDead(snakes.size());
    int respawns = 0, diedOnArrival = 0;
    for (int frame = 1; frame <= kFrames; ++frame) {
        runtime.RunFrames(1, 1.0 / 60.0);
        for (size_t i = 0; i < snakes.size(); ++i) {
            const SnakeDestroyerModule& d = *snakes[i]->SnakeDestroyerModule;
            const int newDeaths = d.deathCount - deaths[i];
            deaths[i] = d.deathCount;
            // A second death in one frame is a death on arrival (the first respawned at once).
            const int sinceRespawn = frame - placedAt[i];
            const int early = (newDeaths > 0 && sinceRespawn <= kWindow ? 1 : 0) + (newDeaths > 1 ? newDeaths - 1 : 0);
            if (early > 0) {
                diedOnArrival += early;
                ADD_FAILURE() << snakes[i]->ioPlayerData->playerName << " died again " << sinceRespawn
                              << " frames after its respawn, at frame " << frame;
            }
            // Placed again this frame: at once (killed by a computer snake) or after its wait.
            if (!d.isDestroyed && (newDeaths > 0 || wasDead[i])) {
                placedAt[i] = frame;
                ++respawns;
            }
            wasDead[i] = d.isDestroyed;
        }
    }
    RecordProperty("respawns", respawns);
    EXPECT_GT(respawns, 100) << "the run must respawn snakes to say anything";
    EXPECT_EQ(diedOnArrival, 0) << "of " << respawns << " respawns";
}

} // namespace
} // namespace vexlo::test
