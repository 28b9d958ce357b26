// Heads stay inside the playfield bounds: a point outside is clamped onto the edge, and a head
// held against the edge slides along it at its full speed, whatever angle it comes in at.
#include "game_scene_fixture.h"

#include "game/core/game_manager_vexlo.h"
#include "game/core/playfield_bounds.h"
#include "engine/scene/game_object.h"

namespace vexlo::testing {
namespace {

using vx::Vector3;

TEST(PlayfieldBounds, ClampsOntoTheEdgeOfTheUnionOfItsRegions)
{
    vx::Runtime runtime;
    auto& bounds = runtime.world().CreateObject("Ground").AddComponent<PlayfieldBounds>();
    EXPECT_EQ(bounds.Clamp(Vector3(1000, 0, 0)), Vector3(1000, 0, 0)) << "no region: unbounded";

    bounds.SetDisc(Vector3(10, 0, 0), 5);
    EXPECT_EQ(bounds.Clamp(Vector3(12, 1, 3)), Vector3(12, 1, 3));
    const Vector3 c = bounds.Clamp(Vector3(30, 2, 0));
    EXPECT_NEAR(c.x, 15, 1e-5);
    EXPECT_NEAR(c.y, 2, 1e-5) << "height is not the bounds' business";

    // A bridge from the disc's rim to a second arena: points on it are inside.
    bounds.AddRegion(Vector3(15, 0, 0), Vector3(40, 0, 0), 1);
    EXPECT_TRUE(bounds.Contains(Vector3(30, 0, 0.5f)));
    EXPECT_FALSE(bounds.Contains(Vector3(30, 0, 2)));
    const Vector3 onBridge = bounds.Clamp(Vector3(30, 0, 3));
    EXPECT_NEAR(onBridge.x, 30, 1e-5);
    EXPECT_NEAR(onBridge.z, 1, 1e-5);
}

TEST(PlayfieldBounds, AStepIntoTheEdgeBecomesAStepOfTheSameLengthAlongIt)
{
    vx::Runtime runtime;
    auto& bounds = runtime.world().CreateObject("Ground").AddComponent<PlayfieldBounds>();
    bounds.SetDisc(Vector3(), 50);
    const Vector3 from(49.9f, 0, 0);
    for (const Vector3 step : {Vector3(0.2f, 0, 0), Vector3(0.15f, 0, 0.1f), Vector3(0.15f, 0, -0.1f)}) {
        const Vector3 moved = bounds.Slide(from, step);
        EXPECT_NEAR(moved.magnitude(), step.magnitude(), 2e-3f) << step.x << "," << step.z;
        EXPECT_LE((from + moved).magnitude(), 50 + 1e-4f);
        if (step.z != 0) {
            EXPECT_GT(moved.z * step.z, 0.0f) << "keeps the side it came in on";
        }
    }
    EXPECT_EQ(bounds.Slide(Vector3(), Vector3(0.2f, 0, 0)), Vector3(0.2f, 0, 0)) << "inside: untouched";
}

// At the edge, straight on or at an angle: the head keeps moving at its speed and the body keeps
// its spacing instead of folding into the head.
TEST_F(GameScene, AHeadHeldAgainstTheEdgeSlidesAlongItAndTheBodyKeepsItsSpacing)
{
    for (const float heading : {90.0f, 45.0f}) {
        SCOPED_TRACE(heading);
        LoadWaiting();
        refs().gameManagerVexlo->LaunchStartGamePlay();
        Step();
        ASSERT_NE(refs().playfieldBounds, nullptr);
        const auto& disc = refs().playfieldBounds->Regions().at(0);
        const float r = disc.radius;
        // Near the rim on +x, heading outward (90 is straight at it), the stick held that way.
        playerModule().MoveSnakeToImmediate(disc.a + Vector3(r - 2, 0, 0));
        playerHead().SetRotation(vx::Quaternion::Euler(0, heading, 0));
        playerModule().pointToLookAtGradually->SetRotation(vx::Quaternion::Euler(0, heading, 0));
        player().snakeController->movementType = MovementTypeEnum::none;
        const Vector3 held = vx::Quaternion::Euler(0, heading, 0) * Vector3::forward();
        const auto holdTheStick = [&](int frames) {
            for (int i = 0; i < frames; ++i) {
                playerModule().Move(playerHead().position() + held * 10, false, false, true);
                Step();
            }
        };
        holdTheStick(240);
        const Vector3 a = playerHead().position();
        holdTheStick(60);
        const Vector3 b = playerHead().position();
        EXPECT_LE((b - disc.a).magnitude(), r + 1e-3f);
        EXPECT_NEAR(Vector3::Distance(a, b), playerModule().speed, 0.3f) << "a second at full speed along the rim";
        const auto [lo, hi] = ChasedGapRange(playerModule(), playerModule().speed);
        EXPECT_GT(lo, 1.1f);
        EXPECT_LT(hi, 1.3f);
        runtime.reset();
        ResetStaticGameState();
    }
}

} // namespace
} // namespace vexlo::testing
