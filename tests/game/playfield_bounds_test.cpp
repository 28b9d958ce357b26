// Heads stay inside the playfield bounds: a point outside is clamped onto the edge, and a head
// held against the edge slides along it at its full speed, whatever angle it comes in at.
#include "game_scene_fixture.h"

#include "engine/physics/physics.h"
#include "engine/scene/game_object.h"
#include "game/core/game_manager_vexlo.h"
#include "game/core/playfield_bounds.h"

#include <cmath>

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

// The edge as a wall for rays: where a ray first leaves the union of the regions, with the
// normal pointing back in. Cases on a disc of radius 10 at (10, 0, 0) and a bridge from its rim
// (a capsule of radius 1 to (40, 0, 0)); a second disc of radius 3 at (50, 0, 0) lies beyond a
// gap after the bridge's end.
TEST(PlayfieldBounds, RaysMeetTheEdgeWhereTheyFirstLeaveThePlayableArea)
{
    vx::Runtime runtime;
    auto& bounds = runtime.world().CreateObject("Ground").AddComponent<PlayfieldBounds>();
    PlayfieldBounds::EdgeHit hit;
    EXPECT_FALSE(bounds.Raycast(Vector3(), Vector3(1, 0, 0), 100, hit)) << "no region: no walls";
    bounds.SetDisc(Vector3(10, 0, 0), 10);
    bounds.AddRegion(Vector3(20, 0, 0), Vector3(40, 0, 0), 1);
    bounds.AddRegion(Vector3(50, 0, 0), Vector3(50, 0, 0), 3);

    const float s = 0.70710678f;
    struct Case
    {
        const char* name;
        Vector3 origin, direction;
        float maxDistance;
        bool hits;
        float distance;
        Vector3 normal;
    };
    const Case cases[] = {
        {"disc, straight at the rim", {10, 0, 0}, {0, 0, 1}, 20, true, 10, {0, 0, -1}},
        {"disc, a longer direction is normalized", {10, 0, 0}, {0, 0, 4}, 20, true, 10, {0, 0, -1}},
        {"disc, too short to reach", {10, 0, 0}, {0, 0, 1}, 9.9f, false, 0, {}},
        {"disc, diagonal", {10, 0, 0}, {-s, 0, s}, 20, true, 10, {s, 0, -s}},
        {"disc, off-centre chord", {10, 0, 6}, {1, 0, 0}, 20, true, 8, {-0.8f, 0, -0.6f}},
        {"disc to bridge to its end cap", {10, 0, 0}, {1, 0, 0}, 100, true, 31, {-1, 0, 0}},
        {"out through the bridge's flat side", {30, 0, 0}, {0, 0, 1}, 5, true, 1, {0, 0, -1}},
        {"the bridge's side at a slant", {30, 0, 0}, {s, 0, s}, 5, true, 1.4142136f, {0, 0, -1}},
        {"starts outside: in the wall at once", {30, 0, 5}, {0, 0, 1}, 5, true, 0, {0, 0, -1}},
        {"straight up inside: never leaves", {10, 0, 0}, {0, 1, 0}, 100, false, 0, {}},
        {"zero direction", {10, 0, 0}, {0, 0, 0}, 100, false, 0, {}},
        {"tilted ray: the distance is along the ray", {10, 5, 0}, {0, -3, 4}, 100, true, 12.5f, {0, 0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(bounds.Raycast(c.origin, c.direction, c.maxDistance, hit), c.hits);
        if (!c.hits) continue;
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-4f);
        EXPECT_NEAR(hit.normal.y, 0, 1e-6f);
        EXPECT_NEAR(hit.normal.z, c.normal.z, 1e-4f);
        const Vector3 expected = c.origin + c.direction.normalized() * c.distance;
        EXPECT_NEAR((hit.point - expected).magnitude(), 0, 1e-4f);
        if (c.distance > 0) {
            EXPECT_TRUE(bounds.Contains(hit.point + hit.normal * 1e-3f)) << "the normal points back in";
        }
    }
}

// Rays from points all over a union of regions agree with a fine march along the ray that
// asks Contains: the hit is where the march first steps outside.
TEST(PlayfieldBounds, RayHitsAgreeWithMarchingTheContainsTest)
{
    vx::Runtime runtime;
    auto& bounds = runtime.world().CreateObject("Ground").AddComponent<PlayfieldBounds>();
    bounds.SetDisc(Vector3(), 20);
    bounds.AddRegion(Vector3(18, 0, 3), Vector3(35, 0, 12), 1.5f);
    bounds.AddRegion(Vector3(-5, 0, 19), Vector3(-5, 0, 19), 4);
    bounds.AddRegion(Vector3(40, 0, 15), Vector3(40, 0, 15), 6);
    PlayfieldBounds::EdgeHit hit;
    int checked = 0;
    for (int i = 0; i < 2000; ++i) {
        const float a = 0.61803399f * float(i), r = 22.0f * float((i * 37) % 101) / 100.0f;
        const Vector3 origin(r * std::cos(a), 0, r * std::sin(a));
        if (!bounds.Contains(origin)) continue;
        const float b = 2.3999632f * float(i);
        const Vector3 d(std::cos(b), 0, std::sin(b));
        constexpr float step = 0.01f, reach = 30;
        float marched = -1;
        for (float t = step; t <= reach; t += step)
            if (!bounds.Contains(origin + d * t)) {
                marched = t;
                break;
            }
        ASSERT_EQ(bounds.Raycast(origin, d, reach, hit), marched >= 0) << i;
        if (marched < 0) continue;
        EXPECT_NEAR(hit.distance, marched, step + 1e-3f) << i;
        ++checked;
    }
    EXPECT_GT(checked, 500);
}

// Where wall colliders stand exactly on the edge, a ray tells the same as a physics ray cast into
// them: a straight stretch of edge (the flat sides of a long capsule region) against two long
// boxes whose faces are those sides.
TEST(PlayfieldBounds, RaysAgreeWithPhysicsRaysIntoWallsStandingOnTheEdge)
{
    vx::Runtime runtime;
    vx::Physics::SetAutoSyncTransforms(true);
    auto& bounds = runtime.world().CreateObject("Ground").AddComponent<PlayfieldBounds>();
    bounds.AddRegion(Vector3(-100, 0, 0), Vector3(100, 0, 0), 10);
    constexpr int wallLayer = 13;
    for (const float side : {1.0f, -1.0f}) {
        vx::GameObject& wall = runtime.world().CreateObject("Wall");
        wall.SetLayer(wallLayer);
        wall.transform().SetPosition({0, 0, side * 11});
        wall.AddComponent<vx::BoxCollider>().SetSize({200, 4, 2});
    }
    PlayfieldBounds::EdgeHit edge;
    vx::RaycastHit hit;
    int hits = 0, misses = 0;
    for (int i = 0; i < 3000; ++i) {
        const Vector3 origin(float((i * 53) % 101) - 50.0f, 0, 19.8f * float((i * 71) % 97) / 96.0f - 9.9f);
        const float b = 2.3999632f * float(i);
        const Vector3 d(std::cos(b), 0, std::sin(b));
        const bool physics = vx::Physics::Raycast(origin, d, hit, 10.0f, 1 << wallLayer);
        ASSERT_EQ(bounds.Raycast(origin, d, 10.0f, edge), physics) << i;
        if (!physics) {
            ++misses;
            continue;
        }
        ++hits;
        EXPECT_NEAR(edge.distance, hit.distance, 1e-4f) << i;
        EXPECT_NEAR(edge.normal.x, hit.normal.x, 1e-5f) << i;
        EXPECT_NEAR(edge.normal.z, hit.normal.z, 1e-5f) << i;
    }
    EXPECT_GT(hits, 500);
    EXPECT_GT(misses, 500);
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
        EXPECT_NEAR(Vector3::Distance(a, b), playerModule().speed, 0.3f)
            << "a second at full speed along the rim";
        const auto [lo, hi] = ChasedGapRange(playerModule(), playerModule().speed);
        EXPECT_GT(lo, 1.1f);
        EXPECT_LT(hi, 1.3f);
        runtime.reset();
        ResetStaticGameState();
    }
}

} // namespace
} // namespace vexlo::testing
