// Game-flow events, the game state, pausing snakes, and the scene loader.
#include "game_scene_fixture.h"

#include "game/core/game_events_zarnik.h"
#include "game/core/game_state_manager_zarnik.h"
#include "game/core/scene_manager_events_zarnik.h"
#include "game/core/scene_manager_zarnik.h"

#include <string>
#include <vector>

namespace vexlo::testing {
namespace {

using vx::Vector3;

// Launches the static game-flow events and checks who reacts: the state manager changes its state,
// and the snakes stop or resume. The second half loads scenes by index, by name, with a delay and
// through a component, using bare scenes that only record their names. Events act at once, so
// state is checked right after a launch, while scene loads need frames to run before their result
// shows.
TEST_F(GameScene, GameStateFollowsFlowEventsWhileEnabled)
{
    LoadWaiting();
    Step();
    GameStateManagerZarnik& state = *GameStateManagerZarnik::instance;
    GameEventsZarnik::LaunchStartGamePlay();
    EXPECT_EQ(state.gameState, GameStateEnumZarnik::playing);
    GameEventsZarnik::LaunchFreezeGame();
    GameEventsZarnik::LaunchUnfreezeGame();
    EXPECT_EQ(state.gameState, GameStateEnumZarnik::playing) << "freeze is not followed";
    GameEventsZarnik::TestLaunchLostGame();
    EXPECT_EQ(state.gameState, GameStateEnumZarnik::lost);
    GameEventsZarnik::LaunchResetLevelState();
    EXPECT_EQ(state.gameState, GameStateEnumZarnik::waitingForFirstInput);

    // A disabled manager must ignore events, so the start launched next leaves the state where the
    // reset put it.
    state.SetEnabled(false);
    GameEventsZarnik::LaunchStartGamePlay();
    EXPECT_EQ(state.gameState, GameStateEnumZarnik::waitingForFirstInput);
}

TEST_F(GameScene, LostGamePausesEverySnakeAndStartGamePlayUnpausesIt)
{
    LoadWaiting(1);
    Step();
    GameEventsZarnik::LaunchStartGamePlay();
    StepSeconds(0.5);
    GameEventsZarnik::LaunchLostGame(3);
    // Pausing here switches off the controller and leaves the object itself active, unlike the
    // Timeline case below.
    for (SnakeRefsCore* s : refs().snakesList) EXPECT_FALSE(s->snakeController->enabled());
    const Vector3 parked = playerHead().position();
    StepSeconds(1);
    EXPECT_EQ(playerHead().position(), parked);

    // A pause that deactivated the root (Timeline snakes) is undone by the next start.
    // The first computer snake (the scoreboard ranks the roster, so not by its index).
    SnakeRefsCore* firstAI = nullptr;
    for (SnakeRefsCore* s : refs().snakesList)
        if (!firstAI && s->IsAI()) firstAI = s;
    ASSERT_NE(firstAI, nullptr);
    SnakeController& ai = *firstAI->snakeController;
    // The movement type picks the way of pausing: Timeline deactivates the whole root object. It
    // is set back to AI before the start event, so resuming has to reactivate the root whatever
    // the type says by then.
    ai.movementType = MovementTypeEnum::Timeline;
    ai.PauseSnake();
    EXPECT_FALSE(ai.gameObject().activeSelf());
    ai.movementType = MovementTypeEnum::AI;

    GameEventsZarnik::LaunchStartGamePlay();
    EXPECT_TRUE(ai.gameObject().activeSelf());
    for (SnakeRefsCore* s : refs().snakesList) EXPECT_TRUE(s->snakeController->enabled());
    StepSeconds(0.5);
    EXPECT_GT(Vector3::Distance(playerHead().position(), parked), 3.0f);
}

// Three bare scenes that record which of them was built.
class SceneLoading : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"A", "B", "C"})
            runtime.scenes().Register(name, [this, name](vx::Runtime&) { built.push_back(name); });
        // Building scene A here would count as a result, so the record is cleared afterwards. The
        // announcement handler is added last, which keeps its count at zero when a test begins.
        runtime.scenes().LoadSceneNow(0);
        built.clear();
        SceneManagerEventsZarnik::WillLoadScene.Add([this] { ++willLoad; }, this);
    }
    // The event is static but its handler captures this fixture, so it must not stay registered
    // once the test is over.
    void TearDown() override { ResetStaticGameState(); }
    vx::Runtime runtime;
    std::vector<std::string> built;
    int willLoad = 0;
};

TEST_F(SceneLoading, SecondDelayedLoadReplacesTheFirstAndRunsInRealTime)
{
    vx::Time::SetTimeScale(0); // game time stands still; the delay counts real time
    SceneManagerZarnik::LoadScene(1, 0.5f);
    runtime.RunFrames(10);
    SceneManagerZarnik::LoadScene(2, 0.5f);
    // At 60 frames a second, the delay is 30 frames. The first request would fire at frame 30 and
    // the second at frame 40; this stops at frame 35, so an empty record already shows that the
    // first one is gone.
    runtime.RunFrames(25);
    EXPECT_TRUE(built.empty()) << "0.42 s after the second request";
    runtime.RunFrames(10);
    EXPECT_EQ(built, std::vector<std::string>{"C"});
    runtime.RunFrames(60);
    EXPECT_EQ(built, std::vector<std::string>{"C"}) << "the first request was cancelled";
    EXPECT_EQ(willLoad, 0) << "delayed loads do not announce themselves";
}

TEST_F(SceneLoading, ImmediateLoadsAnnounceAndLoaderComponentFiresOnce)
{
    SceneManagerZarnik::LoadScene(std::string("B"));
    runtime.RunFrames(1);
    EXPECT_EQ(built, std::vector<std::string>{"B"});
    EXPECT_EQ(willLoad, 1);
    // Scenes are numbered in the order of registration, so the one after B is C. This is the
    // second announcement.
    SceneManagerZarnik::LoadNextIndex();
    runtime.RunFrames(1);
    EXPECT_EQ(built.back(), "C");

    auto& loader = runtime.world().CreateObject("Loader").AddComponent<SceneManagerZarnik>();
    // The loader has to outlive the scene it replaces, because its enabled flag is read after the
    // load.
    vx::DontDestroyOnLoad(loader.gameObject());
    loader.loadNextSceneName = "A";
    loader.loadNextOnUpdate = true;
    built.clear();
    // Five frames give the update several chances to load again. One entry for A shows that the
    // loader switched itself off after the first.
    runtime.RunFrames(5);
    EXPECT_EQ(built, std::vector<std::string>{"A"});
    EXPECT_FALSE(loader.enabled());
    // B, C and the loader's own load of A each announced themselves once.
    EXPECT_EQ(willLoad, 3);
}

} // namespace
} // namespace vexlo::testing
