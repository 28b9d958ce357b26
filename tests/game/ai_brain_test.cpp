// The AI brain: snake and wall dodges, the turn rates, the states and their timers, and names.

#include "tests/game/arena_fixture.h"

#include "engine/physics/collider.h"
#include "engine/time/time.h"
#include "game/ai/collect_energy_state.h"
#include "game/ai/move_forward_state.h"
#include "game/ai/name_from_list_generator_zarnik.h"
#include "game/ai/simple_state_machine_zarnik.h"
#include "game/ai/simple_state_template.h"
#include "game/ai/wander_state.h"

#include <cstring>

namespace vexlo::test {
namespace {

class AIBrainTest : public ArenaFixture
{
protected:
    SnakeAIModule& AI(size_t i) { return *Snake(i).snakeAIModule; }
    ISimpleStateZarnik* State(size_t i) { return AI(i).simpleStateMachineZarnik->currentState; }
    /// The heading (unit, on the ground) the last movement step set the head turning toward.
    vx::Vector3 Aim(size_t i) { return Snake(i).snakeModule->pointToLookAtGradually->forward(); }
};

TEST_F(AIBrainTest, SnakeAheadMakesItTurnRightUnlessTheRightIsBlocked)
{
    Build({{false, {0, 0, 0}}});
    Straighten(0);
    vx::GameObject& ahead = Obstacle({0, 0, 10});
    EXPECT_TRUE(AI(0).RotateAwayFromOtherSnakes());
    EXPECT_GT(Aim(0).x, 0.5f); // toward head + forward + right
    EXPECT_EQ(AI(0).rotatedLeftCount, -1);

    // Right probe (45 degrees right) blocked too: left.
    Obstacle({8, 0, 8});
    EXPECT_TRUE(AI(0).RotateAwayFromOtherSnakes());
    EXPECT_LT(Aim(0).x, -0.5f);
    EXPECT_EQ(AI(0).rotatedLeftCount, 1); // -1 was set back to 0 first

    // Nothing ahead: no steering, the count goes down.
    ahead.SetActive(false);
    EXPECT_FALSE(AI(0).RotateAwayFromOtherSnakes());
    EXPECT_EQ(AI(0).rotatedLeftCount, 0);
    EXPECT_FALSE(AI(0).RotateAwayFromOtherSnakes());
    EXPECT_EQ(AI(0).rotatedLeftCount, -1); // rests at -1 until the next probe
}

TEST_F(AIBrainTest, NinetyLeftDodgesOnlyResetTheCountWithoutTheCohortSwitch)
{
    Build({{false, {0, 0, 0}}});
    Straighten(0);
    Obstacle({0, 0, 10});
    Obstacle({8, 0, 8});
    AI(0).rotatedLeftCount = 90;
    EXPECT_TRUE(AI(0).RotateAwayFromOtherSnakes());
    EXPECT_EQ(AI(0).rotatedLeftCount, 1); // reset to 0, then this left dodge
    EXPECT_TRUE(AI(0).randomCastOrderEnabled_Local);
    EXPECT_EQ(AI(0).framesInRandomCastOrder, 0);

    // With the cohort switch on, the side probe is read at random for 240 dodge updates.
    AI(0).randomCastOrderEnabled = true;
    int rights = 0;
    for (int i = 0; i < 240; ++i) {
        ASSERT_TRUE(AI(0).randomCastOrderEnabled_Local) << i;
        Place(0, {0, 0, 0}); // every dodge also advances the head
        Straighten(0);
        ASSERT_TRUE(AI(0).RotateAwayFromOtherSnakes()) << i;
        rights += Aim(0).x < -0.5f ? 1 : 0; // right preferred but blocked: left
    }
    EXPECT_FALSE(AI(0).randomCastOrderEnabled_Local);
    EXPECT_EQ(AI(0).framesInRandomCastOrder, 0);
    EXPECT_GT(rights, 20);
    EXPECT_LT(rights, 100);
}

TEST_F(AIBrainTest, TurnsAtTheEscapeRateWhenThePlayerIsNear)
{
    Build({{false, {0, 0, 0}}, {true, {0, 0, -40}}});
    Straighten(0);
    Obstacle({0, 0, 10});
    SnakeModule& movement = *Snake(0).snakeModule;
    ASSERT_TRUE(AI(0).RotateAwayFromOtherSnakes());
    EXPECT_EQ(movement.touchRotationSpeed, 400);

    // Within castDistance + 3 = 18 of the first wall-ray origin (probeOriginAhead ahead of the head).
    const auto probeWithPlayerAt = [&](float distance) {
        Place(0, {0, 0, 0});
        Straighten(0);
        Place(1, {0, 0, values.probeOriginAhead - distance}, 0);
        EXPECT_TRUE(AI(0).RotateAwayFromOtherSnakes());
        return movement.touchRotationSpeed;
    };
    EXPECT_EQ(probeWithPlayerAt(17.9f), 300);
    EXPECT_EQ(probeWithPlayerAt(18.1f), 400);

    // Near but nothing ahead: the normal rate.
    Place(1, {0, 0, -5}, 0);
    Snake(0).snakeModule->MoveSnakeToImmediate({20, 0, 40});
    EXPECT_FALSE(AI(0).RotateAwayFromOtherSnakes());
    EXPECT_EQ(movement.touchRotationSpeed, 400);
}

TEST_F(AIBrainTest, WallRaySteersTowardFiftyTimesTheNormalFromTheWorldOrigin)
{
    Build({{false, {0, 0, 0}}});
    Place(0, {20, 0, 30}, 0);
    // The walls are the edge of the playfield bounds: here one long capsule whose flat side
    // faces the head 5 ahead, turned 30 degrees, so its normal is (-sin 30, 0, -cos 30).
    const vx::Vector3 n{-0.5f, 0, -0.8660254f};
    const vx::Vector3 along{0.8660254f, 0, -0.5f};
    const vx::Vector3 edge{20, 0, 35};
    bounds->Clear();
    bounds->AddRegion(edge + n * 20 - along * 40, edge + n * 20 + along * 40, 20);
    ASSERT_TRUE(AI(0).RotateAwayFromWalls());

    const vx::Vector3 target{50 * n.x, 0, 50 * n.z};
    const vx::Vector3 expected = (target - vx::Vector3(20, 0, 30)).normalized();
    EXPECT_NEAR(Aim(0).x, expected.x, 1e-3f);
    EXPECT_NEAR(Aim(0).z, expected.z, 1e-3f);
    const vx::RaycastHit& hit = AI(0).wallRaycastHitsResults[0];
    EXPECT_NEAR(hit.normal.x, n.x, 1e-5f);
    EXPECT_NEAR(hit.normal.z, n.z, 1e-5f);
    EXPECT_EQ(hit.collider, nullptr);

    // Rays that see nothing, and an arena without bounds, have no walls.
    const int mask = AI(0).wallLayerMask;
    AI(0).wallLayerMask = 0;
    EXPECT_FALSE(AI(0).RotateAwayFromWalls());
    AI(0).wallLayerMask = mask;
    bounds->Clear();
    EXPECT_FALSE(AI(0).RotateAwayFromWalls());
}

// The real arena: the rays meet the rim of the bounds' disc (where the heads are held), not the
// wall ring drawn a margin outside it, and steer back in along the rim's normal.
TEST_F(AIBrainTest, WallRaysMeetTheRimWhereTheHeadsAreHeld)
{
    Build({{false, {0, 0, 0}}});
    const float rim = bounds->Regions().at(0).radius;
    const float ahead = values.probeOriginAhead;
    // Facing the rim straight on (+x), the front ray reaches 10 past its origin.
    const auto facingRimFrom = [&](float x) {
        Place(0, {x, 0, 0}, 90);
        Straighten(0);
        return AI(0).RotateAwayFromWalls();
    };
    EXPECT_FALSE(facingRimFrom(rim - ahead - 10.5f));
    EXPECT_TRUE(facingRimFrom(rim - ahead - 9.5f));
    const vx::RaycastHit& hit = AI(0).wallRaycastHitsResults[0];
    EXPECT_NEAR(hit.point.x, rim, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-5f);
    EXPECT_NEAR(Aim(0).x, -1, 1e-3f) << "toward 50 x (-1, 0, 0) from the world origin";
    // Held on the rim with its ray origins past it: they start in the wall and still steer.
    EXPECT_TRUE(facingRimFrom(rim));
    EXPECT_NEAR(hit.distance, 0, 1e-6f);
}

TEST_F(AIBrainTest, MissingHeadReportsFalseAndLogsForWalls)
{
    Build({{false, {0, 0, 0}}});
    SnakeHeadModule* head = Snake(0).snakeHeadModule;
    Snake(0).snakeHeadModule = nullptr;
    vx::LogCapture log;
    EXPECT_FALSE(AI(0).RotateAwayFromOtherSnakes());
    EXPECT_FALSE(AI(0).RotateAwayFromWalls());
    EXPECT_TRUE(log.ContainsError("no head, will return from return (AI)"));
    Snake(0).snakeHeadModule = head;
}

TEST_F(AIBrainTest, WithoutOrbsItWandersAndChecksAgainEverySecondOfRealTime)
{
    Build({{false, {0, 0, 0}}});
    EXPECT_EQ(State(0), AI(0).wanderState); // entered CollectEnergy at start, found nothing
    Seconds(0.9f);
    EXPECT_EQ(State(0), AI(0).wanderState);

    // An orb appears: the next real-time return finds it and stays collecting.
    EnergyModule& orb = SpawnOrb(Head(0).position() + vx::Vector3(5, 0, 0), 1);
    orb.iOEatableObject->colliderMine->SetEnabled(true);
    Seconds(0.2f);
    EXPECT_EQ(State(0), AI(0).collectEnergyState);
    EXPECT_EQ(AI(0).collectEnergyState->pointToLookAt, orb.transform().position());
}

TEST_F(AIBrainTest, WanderReturnRunsInRealTimeAndDecisionsInGameTime)
{
    Build({{false, {0, 0, 0}}});
    ASSERT_EQ(State(0), AI(0).wanderState);
    WanderState& wander = *AI(0).wanderState;
    vx::Time::SetTimeScale(0);
    const vx::Vector3 firstPoint = wander.pointToLookAt;
    // Stopped game time: no direction decisions, but the return still fires (and, with no orb,
    // re-enters Wander, which draws its point afresh from the head).
    int decisions = 0;
    vx::Vector3 last = firstPoint;
    for (int i = 0; i < 50; ++i) {
        Frame();
        if (wander.pointToLookAt != last) ++decisions;
        last = wander.pointToLookAt;
    }
    EXPECT_EQ(decisions, 0);
    EXPECT_FALSE(vx::Timer::IsDone(wander.collectEnergyTimer));
    Frame(20);
    EXPECT_EQ(State(0), AI(0).wanderState);
    EXPECT_LT(vx::Timer::GetTimeElapsed(wander.collectEnergyTimer), 0.5f); // a fresh return timer
    EXPECT_FLOAT_EQ(vx::Timer::GetTimeElapsed(wander.timer), 0);           // decisions still wait
    vx::Time::SetTimeScale(1);
}

TEST_F(AIBrainTest, CollectEnergyRetargetsOnlyAfterArrival)
{
    Build({{false, {0, 0, 0}}});
    Snake(0).SnakeDestroyerModule->isDestroyed = true; // its head eats nothing here
    EnergyModule& first = SpawnOrb(Head(0).position() + vx::Vector3(0, 0, 4), 1);
    CollectEnergyState& collect = *AI(0).collectEnergyState;
    AI(0).simpleStateMachineZarnik->ChangeState(collect);
    ASSERT_EQ(State(0), &collect);
    ASSERT_EQ(collect.pointToLookAt, first.transform().position());

    // Orb gone before arrival: still steering to the stored point.
    vx::Pool::Recycle(first.gameObject());
    EnergyModule& second = SpawnOrb(Head(0).position() + vx::Vector3(3, 0, 0), 2);
    Seconds(0.5f);
    EXPECT_EQ(collect.pointToLookAt, first.transform().position());
    EXPECT_FALSE(collect.reachedDestination);

    // Arrived: straight on, and the next tick picks the orb in reach.
    Snake(0).snakeModule->MoveSnakeToImmediate(collect.pointToLookAt);
    AI(0).UpdateMine();
    EXPECT_TRUE(collect.reachedDestination);
    Seconds(0.3f);
    EXPECT_FALSE(collect.reachedDestination);
    EXPECT_EQ(collect.pointToLookAt, second.transform().position());

    // A dodge in CollectEnergy switches to Wander in the same update.
    Straighten(0);
    Obstacle(Head(0).position() + Head(0).forward() * 8);
    AI(0).UpdateMine();
    EXPECT_EQ(State(0), AI(0).wanderState);
    EXPECT_TRUE(vx::Timer::IsDone(collect.timer));
}

TEST_F(AIBrainTest, AnOrbBufferOfLengthZeroNeverFindsOrbs)
{
    Build({{false, {0, 0, 0}}});
    SpawnOrb(Head(0).position() + vx::Vector3(2, 0, 2), 1);
    ASSERT_NE(AI(0).GetNearEnergy(), nullptr);
    AI(0).raycastResults.clear();
    EXPECT_EQ(AI(0).GetNearEnergy(), nullptr);
    AI(0).simpleStateMachineZarnik->ChangeState(*AI(0).collectEnergyState);
    EXPECT_EQ(State(0), AI(0).wanderState);
}

TEST_F(AIBrainTest, MachineRunsExitThenEnterEvenForTheSameState)
{
    Build({});
    vx::GameObject& g = runtime.world().CreateObject("Machine");
    auto& machine = g.AddComponent<SimpleStateMachineZarnik>();
    auto& state = g.AddComponent<SimpleStateTemplate>();
    vx::LogCapture log;
    machine.UpdateActiveState(); // no state: nothing
    machine.ChangeState(state);
    machine.UpdateActiveState();
    machine.ChangeState(state);
    std::vector<std::string> lines;
    for (const vx::LogLine& line : log.Lines())
        lines.push_back(line.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"Enter moveForward", "Execute moveForward", "Exit moveForward",
                                               "Enter moveForward"}));
    EXPECT_EQ(state.simpleStateMachineZarnik, &machine);
}

TEST_F(AIBrainTest, MoveForwardStateGoesStraightAndDodgesWalls)
{
    Build({{false, {0, 0, 0}}});
    MoveForwardState& forward = *AI(0).moveForwardState;
    AI(0).simpleStateMachineZarnik->ChangeState(forward);
    const vx::Vector3 before = Head(0).position();
    AI(0).UpdateMine();
    EXPECT_GT(Head(0).position().z, before.z);
    EXPECT_NEAR(Aim(0).z, 1, 1e-4f);
}

TEST(NameFromListGeneratorZarnikTest, NamesRepeatOnlyAfterTheListIsUsedUp)
{
    vx::Random::InitState(3);
    NameFromListGeneratorZarnik names;
    names.list = {"A", "B", "C"};
    names.defaultPreName = "Bot-";
    names.OnEnable();
    EXPECT_EQ(NameFromListGeneratorZarnik::instance, &names);
    std::vector<std::string> pass;
    for (int i = 0; i < 3; ++i)
        pass.push_back(names.GetRandomUniqueString());
    std::sort(pass.begin(), pass.end());
    EXPECT_EQ(pass, (std::vector<std::string>{"Bot-A", "Bot-B", "Bot-C"}));
    EXPECT_TRUE(names.temporaryList.empty());
    const std::string fourth = names.GetRandomUniqueString();
    EXPECT_EQ(fourth.rfind("Bot-", 0), 0u);
    EXPECT_EQ(names.temporaryList.size(), 2u);

    NameFromListGeneratorZarnik empty;
    EXPECT_EQ(empty.GetRandomUniqueString(), "AI-");
    NameFromListGeneratorZarnik::instance = nullptr;
}

TEST(NameFromListGeneratorZarnikTest, TheShippedListNamesAFullArenaWithoutRepeats)
{
    NameFromListGeneratorZarnik names;
    std::string error;
    ASSERT_TRUE(
        NameFromListGeneratorZarnik::LoadFromFile(std::string(VEXLO_DATA_DIR) + "/names.json", names, error))
        << error;
    EXPECT_GE(names.list.size(), 200u);
    std::vector<std::string> sorted = names.list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
}

TEST(NameFromListGeneratorZarnikTest, BadFilesNameTheFieldAndWhatWasExpected)
{
    struct Case
    {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"[1]", "names.json: expected a JSON object with a \"list\" of names"},
        {"{\"list\": []}", "names.json: field \"list\": expected a non-empty array of strings"},
        {"{\"list\": [\"A\", 3]}", "names.json: field \"list[1]\": expected a non-empty string"},
        {"{\"defaultPreName\": 1, \"list\": [\"A\"]}",
         "names.json: field \"defaultPreName\": expected a string"},
        {"{\"list\": [\"A\"", "names.json: expected a JSON object with a \"list\" of names"},
    };
    for (const Case& c : cases) {
        NameFromListGeneratorZarnik names;
        names.list = {"kept"};
        std::string error;
        EXPECT_FALSE(NameFromListGeneratorZarnik::LoadFromJson(c.text, "names.json", names, error)) << c.text;
        EXPECT_EQ(error, c.message);
        EXPECT_EQ(names.list, std::vector<std::string>{"kept"});
    }
}

TEST_F(AIBrainTest, AISnakesTakeUniqueNamesAtStart)
{
    NameFromListGeneratorZarnik names;
    names.list = {"Ada", "Bo", "Cy"};
    names.OnEnable();
    Build({{true, {0, 0, 0}}, {false, {20, 0, 0}}, {false, {-20, 0, 0}}, {false, {0, 0, 20}}});
    EXPECT_EQ(Snake(0).ioPlayerData->playerName, "Player"); // the player keeps its own
    std::vector<std::string> given{Snake(1).ioPlayerData->playerName, Snake(2).ioPlayerData->playerName,
                                   Snake(3).ioPlayerData->playerName};
    std::sort(given.begin(), given.end());
    EXPECT_EQ(given, (std::vector<std::string>{"Ada", "Bo", "Cy"}));
}

TEST_F(AIBrainTest, OnlyComputerSnakesRunABrainAndASnakeMadeOneStartsItThen)
{
    Build({{true, {0, 0, 0}}}); // no orb near: a running brain would wander
    EXPECT_EQ(State(0), nullptr);
    // The player's brain registers no timers and draws nothing from the shared random stream:
    // wander decisions would draw every half second.
    const vx::RandomGenerator::State before = vx::Random::GetState();
    Seconds(3);
    const vx::RandomGenerator::State after = vx::Random::GetState();
    EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);

    Snake(0).MakeItAI();
    EXPECT_NE(State(0), nullptr);
    Snake(0).MakeItLocalPlayer();
    EXPECT_EQ(State(0), nullptr) << "handed to the player, the brain stops with its timers";
}

} // namespace
} // namespace vexlo::test
