// Heads stay on the arena disc: clamped onto the rim, sliding along it when they hit it at an angle.
#include "game_scene_fixture.h"

#include "game/core/arena_bounds.h"
#include "game/core/game_manager_vexlo.h"

namespace vexlo::testing {
namespace {

using vx::Vector3;

TEST(ArenaBounds, ClampsOntoTheRimAndLeavesInsidePointsAlone)
{
    ArenaBounds::Set(Vector3(10, 0, 0), 5);
    EXPECT_EQ(ArenaBounds::Clamp(Vector3(12, 1, 3)), Vector3(12, 1, 3));
    const Vector3 c = ArenaBounds::Clamp(Vector3(30, 2, 0));
    EXPECT_NEAR(c.x, 15, 1e-5);
    EXPECT_NEAR(c.y, 2, 1e-5) << "height is not the disc's business";
    ArenaBounds::Clear();
    EXPECT_EQ(ArenaBounds::Clamp(Vector3(1000, 0, 0)), Vector3(1000, 0, 0));
}

TEST_F(GameScene, AHeadDrivenIntoTheWallAtAnAngleSlidesAlongIt)
{
    LoadWaiting();
    refs().gameManagerVexlo->LaunchStartGamePlay();
    Step();
    const float r = ArenaBounds::Radius();
    // Near the rim on +x, heading 45 degrees outward: it reaches the rim and keeps moving.
    playerModule().MoveSnakeToImmediate(Vector3(r - 2, 0, 0));
    playerHead().SetRotation(vx::Quaternion::Euler(0, 45, 0));
    StepSeconds(1);
    const Vector3 a = playerHead().position();
    StepSeconds(1);
    const Vector3 b = playerHead().position();
    EXPECT_LE(Vector3(b.x, 0, b.z).magnitude(), r + 1e-3f);
    EXPECT_GT(Vector3::Distance(a, b), 3.0f) << "it slides instead of stopping";
}

} // namespace
} // namespace vexlo::testing
