// A minute of a busy arena with every brain running: positions stay finite and inside the
// arena, AI snakes are dead no longer than their respawn delay, the free orbs keep their quota,
// dropped orbs do not pile up, and snakes grow, die and are credited.

#include "tests/game/arena_fixture.h"

#include "game/snake/snake_kill_module.h"

namespace vexlo::test {
namespace {

// Steps every snake's brain once per frame, as the controllers do in AI mode, and restarts the
// dead player the way the play button does.
class BrainDriver : public vx::Behaviour
{
public:
    std::vector<SnakeRefsCore*> snakes;
    void Update() override
    {
        for (SnakeRefsCore* snake : snakes) {
            SnakeDestroyerModule& destroyer = *snake->SnakeDestroyerModule;
            if (snake->IsLocalPlayer() && destroyer.isDestroyed) destroyer.LocalPlayerPlayButtonActions();
            if (!destroyer.isDestroyed) snake->snakeAIModule->UpdateMine();
        }
    }
};

class ArenaSoakTest : public ArenaFixture
{
};

TEST_F(ArenaSoakTest, AMinuteOfPlayStaysSaneAndBounded)
{
    std::vector<SnakeSetup> setups{{true, {0, 0, 0}}};
    for (int i = 0; i < 19; ++i) {
        const float a = 6.2831853f * float(i) / 19.0f;
        setups.push_back({false, {35 * std::sin(a), 0, 35 * std::cos(a)}, a * 57.29578f + 90});
    }
    Build(setups, 100);
    // Walls on the rim, as the game scene has them, for the wall rays.
    for (int i = 0; i < 64; ++i) {
        const float a = 6.2831853f * float(i) / 64.0f;
        vx::GameObject& wall = runtime.world().CreateObject("Wall");
        wall.SetLayer(GameLayers::Wall);
        wall.transform().SetPosition({61 * std::sin(a), 0, 61 * std::cos(a)});
        wall.transform().SetRotation(vx::Quaternion::Euler(0, a * 57.29578f, 0));
        wall.AddComponent<vx::BoxCollider>().SetSize({6.5f, 3, 2});
    }
    Destroyer(0).LocalPlayerPlayButtonActions(); // the first press of the run
    auto& driver = runtime.world().CreateObject("Driver").AddComponent<BrainDriver>();
    driver.snakes = snakes;

    std::vector<float> deadFor(snakes.size(), 0);
    int maxLength = 0;
    for (int second = 1; second <= 60; ++second) {
        Frame(60);
        for (size_t i = 0; i < snakes.size(); ++i) {
            for (vx::Transform* part : Snake(i).snakeModule->bodyParts) {
                const vx::Vector3 p = part->position();
                ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << i;
            }
            const vx::Vector3 head = Head(i).position();
            if (!Destroyer(i).isDestroyed) {
                EXPECT_LE(std::hypot(head.x, head.z), 66.0f) << i << " at " << second;
            }
            ASSERT_TRUE(std::isfinite(Snake(i).snakeModule->Speed()));
            deadFor[i] = Destroyer(i).isDestroyed ? deadFor[i] + 1 : 0;
            if (Snake(i).IsAI()) {
                EXPECT_LE(deadFor[i], 3) << i; // 2.5 s, sampled once a second
            }
            maxLength = std::max(maxLength, Length(i));
        }
        EXPECT_LE(spawner->EnergyCount(), 100);
        if (second > 3) {
            EXPECT_GE(spawner->EnergyCount(), 90);
        }
        // Dropped orbs are eaten about as fast as bodies drop them (a 15-minute run of this
        // arena stays between 200 and 500 active orbs); a leak would pass this bound quickly.
        EXPECT_LE(ActiveOrbs(), 1500) << second;
    }
    EXPECT_EQ(refs->snakesList.size(), 20u);
    int kills = 0;
    for (SnakeRefsCore* snake : snakes)
        kills += snake->ioPlayerData->KillCount();
    EXPECT_GT(kills, 0);
    EXPECT_GT(maxLength, 7);
}

} // namespace
} // namespace vexlo::test
