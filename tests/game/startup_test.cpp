// The game scene's wake-up, roster and start-up sequence, and the boot scene.
#include "game_scene_fixture.h"

#include "game/core/game_events_zarnik.h"
#include "game/core/game_manager_vexlo.h"
#include "game/core/game_state_manager_zarnik.h"
#include "game/core/scene_manager_events_zarnik.h"
#include "game/core/tags_vexlo.h"
#include "game/snake/snake_head_module.h"

#include "engine/physics/physics.h"
#include "engine/ui/joystick.h"
#include "engine/ui/ui_factory.h"

#include <algorithm>
#include <string>
#include <vector>

namespace vexlo::testing {
namespace {

using vx::Vector3;

TEST_F(GameScene, DefaultSceneWakesWithFullRosterAndStartsPlayAtOnce)
{
    // Load wakes the scene without stepping it, so the checks up to the first Step see the state
    // between waking and starting. The roster is the player plus 19 computer snakes, which still
    // carry their numbered names.
    Load(GameSceneValues{});
    // Woken, not yet started: the roster is complete, the player first, nothing moves yet.
    ASSERT_NE(ManagersRefs::instance, nullptr);
    ASSERT_EQ(refs().snakesList.size(), 20u);
    EXPECT_EQ(refs().localPlayer, refs().snakesList[0]);
    EXPECT_EQ(refs().snakesList[1]->ioPlayerData->playerName, "AI Snake 01");
    EXPECT_EQ(refs().snakesList[19]->ioPlayerData->playerName, "AI Snake 19");
    EXPECT_NE(refs().mainCamera, nullptr);
    EXPECT_NE(refs().joystickCanvas, nullptr);
    EXPECT_FALSE(log.ContainsError("Couldn't find joystick canvas"));
    EXPECT_TRUE(refs().snakesList[0]->snakeModule->bodyParts.empty()) << "heads are created at Start";
    EXPECT_FALSE(refs().snakesList[0]->snakeController->enabled());

    Step();
    EXPECT_EQ(GameStateManagerZarnik::instance->gameState, GameStateEnumZarnik::playing);
    EXPECT_EQ(vx::Time::targetFrameRate(), 60);
    EXPECT_TRUE(vx::Physics::autoSyncTransforms());
    for (SnakeRefsCore* snake : refs().snakesList) {
        EXPECT_TRUE(snake->snakeController->enabled());
        // Body sizes can be checked only after the step: the lists were empty before it, and now
        // hold one head and six parts.
        EXPECT_EQ(snake->snakeModule->bodyParts.size(), 7u) << "head plus beginSize";
        EXPECT_EQ(snake->snakeHeadModule->snakeRefsCore, snake);
    }

    // Everyone moves; the computer snakes stay in the arena (the player, without input, heads
    // straight on).
    // (The scoreboard re-ranks the roster in place, so the snakes are kept in a copy.)
    const std::vector<SnakeRefsCore*> snakes = refs().snakesList;
    std::vector<Vector3> before;
    // Start positions are stored in the order of the copied list, so index i means the same snake
    // in both vectors after the 20 seconds.
    for (SnakeRefsCore* snake : snakes) before.push_back(snake->snakeModule->GetHead()->position());
    StepSeconds(20);
    for (size_t i = 0; i < before.size(); ++i) {
        const Vector3 head = snakes[i]->snakeModule->GetHead()->position();
        EXPECT_GT(Vector3::Distance(head, before[i]), 1.0f) << i;
        if (!snakes[i]->IsLocalPlayer()) {
            // The distance is measured flat from the world origin by dropping the height. The
            // local player is exempt because nothing steers it back.
            EXPECT_LT(Vector3(head.x, 0, head.z).magnitude(), 60.0f) << i;
        }
    }
    EXPECT_EQ(log.Count(vx::LogLevel::Error), 0);
}

TEST_F(GameScene, StartUpRunsAfterEverySnakeHasItsBodyAndName)
{
    // The automatic start raises StartGamePlay from the start-up sequence; by then every snake
    // must have built its head and body and a computer snake its name.
    Load(GameSceneValues{});
    size_t withBodies = 0, named = 0, raised = 0;
    // The listener must be added after Load, which creates the scene, and before Step, during
    // which the event is raised. It takes its counts at the moment of the event, so a body or name
    // that is finished later in the same step does not count.
    GameEventsZarnik::StartGamePlay.Add([&] {
        ++raised;
        for (SnakeRefsCore* snake : refs().snakesList) {
            withBodies += snake->snakeModule->bodyParts.size() == 7;
            // rfind with position 0 tests only the beginning of the string and returns 0 when the
            // name starts with "AI Snake". A computer snake therefore counts as named once its
            // numbered name has been replaced; the local player always counts.
            named += snake->IsLocalPlayer() || snake->ioPlayerData->playerName.rfind("AI Snake", 0) != 0;
        }
    });
    Step();
    // Exactly one raise is needed for the totals below to mean anything, since a second one would
    // add every snake again and give 40 for a roster of 20.
    EXPECT_EQ(raised, 1u);
    EXPECT_EQ(withBodies, refs().snakesList.size());
    EXPECT_EQ(named, refs().snakesList.size());
}

TEST_F(GameScene, WithoutAutomaticStartPlayWaitsForTheStartAction)
{
    LoadWaiting(2);
    StepSeconds(1);
    EXPECT_EQ(GameStateManagerZarnik::instance->gameState, GameStateEnumZarnik::waitingForFirstInput);
    const Vector3 start = playerHead().position();
    StepSeconds(1);
    // The position must match exactly, not nearly: while the game waits, a full second of steps
    // may not move the head at all.
    EXPECT_EQ(playerHead().position(), start);
    EXPECT_FALSE(player().snakeController->enabled());

    // The state is checked straight after this call without a step, so the change to playing has
    // to be made synchronously. Movement is then given one second to show.
    refs().gameManagerVexlo->LaunchStartGamePlay();
    EXPECT_EQ(GameStateManagerZarnik::instance->gameState, GameStateEnumZarnik::playing);
    StepSeconds(1);
    EXPECT_GT(Vector3::Distance(playerHead().position(), start), 5.0f);
}

// A hand-built scene for the registry's rules: `players` lists the snakes by type; "none"
// makes an object tagged "Player" without a SnakeRefsCore.
class Roster : public GameScene {
protected:
    // Builds a new runtime with one scene, loads it and steps it once, so that both waking and
    // starting have run on return. The automatic start is turned off, which keeps the game waiting
    // for its first input.
    void Build(const std::vector<std::string>& players, bool withJoystick)
    {
        runtime = std::make_unique<vx::Runtime>();
        runtime->scenes().Register("Roster", [=](vx::Runtime& rt) {
            vx::World& w = rt.world();
            for (size_t i = 0; i < players.size(); ++i) {
                vx::GameObject& root = w.CreateObject("P" + std::to_string(i));
                root.SetTag(TagsVexlo::Player);
                // The object keeps its tag and its number but gets no component. Later names are
                // therefore not shifted: {"local", "none", "ai"} yields the roster P0, P2.
                if (players[i] == "none") continue;
                root.AddComponent<SnakeRefsCore>().playerType =
                    players[i] == "local" ? PlayerType::LocalPlayer : PlayerType::AI;
            }
            vx::GameObject& m = w.CreateObject("Managers");
            m.SetTag(TagsVexlo::ManagersRefs);
            auto& refs = m.AddComponent<ManagersRefs>();
            auto& manager = m.AddComponent<GameManagerVexlo>();
            manager.managersRefs = &refs;
            manager.testAutoStartGame = false;
            m.AddComponent<GameStateManagerZarnik>();
            // Without the flag neither the canvas nor the joystick exists, and refs.joystick is
            // left unassigned.
            if (withJoystick) {
                vx::GameObject& canvas = vx::UI::CreateCanvas(w, "Canvas");
                refs.joystick = &vx::Joystick::Create(canvas.transform(), vx::JoystickType::Floating);
            }
        });
        runtime->scenes().LoadSceneNow(0);
        Step();
    }
    std::vector<std::string> Names()
    {
        std::vector<std::string> out;
        for (SnakeRefsCore* s : refs().snakesList) out.push_back(s->name());
        return out;
    }
};

TEST_F(Roster, BuildsFromPlayerTagsInCreationOrder)
{
    struct Case {
        std::vector<std::string> players;
        std::vector<std::string> roster;
        const char* localPlayer; // null: none
    } cases[] = {
        {{}, {}, nullptr},
        {{"ai", "local", "ai"}, {"P0", "P1", "P2"}, "P1"},
        {{"ai", "ai"}, {"P0", "P1"}, nullptr},
        {{"local", "ai", "local"}, {"P0", "P1", "P2"}, "P2"}, // the last one woken wins
        {{"local", "none", "ai"}, {"P0", "P2"}, "P0"},
    };
    for (const Case& c : cases) {
        // The log is shared by the cases, so errors from an earlier one must go before this case's
        // message is looked for.
        log.Clear();
        Build(c.players, true);
        EXPECT_EQ(Names(), c.roster);
        if (c.localPlayer)
            EXPECT_EQ(refs().localPlayer ? refs().localPlayer->name() : "", c.localPlayer);
        else
            EXPECT_EQ(refs().localPlayer, nullptr);
        const bool headless = std::find(c.players.begin(), c.players.end(), "none") != c.players.end();
        // Checked in both directions: the message must appear when a tagged object lacks its
        // component and must be absent otherwise.
        EXPECT_EQ(log.ContainsError("Player has no snake refs core, will continue in for loop"), headless);
        EXPECT_EQ(GameStateManagerZarnik::instance->gameState, GameStateEnumZarnik::waitingForFirstInput);
        // Build assigns a new runtime over the old one, and the new one is constructed before the
        // old is destroyed. Releasing it here keeps two runtimes from existing at once and lets
        // the static state be cleared between them.
        runtime.reset();
        ResetStaticGameState();
    }
}

TEST_F(Roster, MissingJoystickCanvasIsLoggedAndWakeGoesOn)
{
    Build({"local"}, false);
    EXPECT_TRUE(log.ContainsError("Couldn't find joystick canvas"));
    EXPECT_EQ(refs().joystickCanvas, nullptr);
    // The snake is still in the roster, so the missing canvas did not cut the wake-up short.
    EXPECT_EQ(refs().snakesList.size(), 1u);
}

TEST_F(GameScene, BootSceneLoadsTheGameSceneAndSetsTheFrameRate)
{
    vx::Input::Reset();
    runtime = std::make_unique<vx::Runtime>();
    std::string error;
    ASSERT_TRUE(RegisterScenes(runtime->scenes(), error)) << error;
    int willLoad = 0;
    // The listener is in place before the first load, so the count covers both the direct load of
    // the boot scene and the change to the game scene. A total of one means that only one of them
    // raises the event.
    SceneManagerEventsZarnik::WillLoadScene.Add([&] { ++willLoad; });
    runtime->scenes().LoadSceneNow(0);
    EXPECT_EQ(runtime->scenes().GetActiveScene().name, "Boot");
    // A single step has to carry the boot scene all the way to the game scene at build index 1,
    // with its managers and the full roster awake.
    Step();
    EXPECT_EQ(willLoad, 1);
    EXPECT_EQ(vx::Time::targetFrameRate(), 60);
    EXPECT_EQ(runtime->scenes().GetActiveScene().buildIndex, 1);
    ASSERT_NE(ManagersRefs::instance, nullptr);
    EXPECT_EQ(refs().snakesList.size(), 20u);
}

} // namespace
} // namespace vexlo::testing
