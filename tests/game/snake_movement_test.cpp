// Turning, advancing and body following, and the tail-to-front scheme.
#include "game/core/playfield_bounds.h"
#include "game_scene_fixture.h"

#include "game/core/game_events_zarnik.h"
#include "game/snake/snake_body_part.h"
#include "game/snake/snake_module_move_head_only.h"
#include "game/snake/snake_size_module.h"

#include "engine/physics/physics.h"

#include <cmath>

namespace vexlo::testing {
namespace {

using vx::Quaternion;
using vx::Vector3;

// Compares whole rotations, so a difference in pitch or roll counts as well as one in heading. The
// result is in degrees.
float AngleBetween(const vx::Transform& a, const vx::Transform& b)
{
    return Quaternion::Angle(a.rotation(), b.rotation());
}

TEST_F(GameScene, TargetBehindTheHeadTakesFortyFiveHundredthsOfASecondToFace)
{
    LoadWaiting();
    Step();
    SnakeModule& m = playerModule();
    const Vector3 head = playerHead().position();
    // The target lies exactly opposite the heading, which asks for the largest possible turn, 180
    // degrees. A step is 1/60 s here: after 26 steps more than 5 degrees must remain, and the 27th
    // has to finish the turn. The two checks therefore pin the duration to a single frame.
    m.Move(head - 10.0f * playerHead().forward(), false, false, false);
    Step(26);
    EXPECT_GT(AngleBetween(playerHead(), *m.pointToLookAtGradually), 5.0f) << "0.433 s";
    Step(1);
    EXPECT_LT(AngleBetween(playerHead(), *m.pointToLookAtGradually), 0.5f) << "0.45 s";
    EXPECT_NEAR(Heading(playerHead()), 180.0f, 0.5f);

    m.gradualRotation = false;
    // No step runs between this call and the check, so with gradualRotation off the head must turn
    // inside Move itself.
    m.Move(playerHead().position() + Vector3(10, 0, 0), false, false, false);
    EXPECT_NEAR(Heading(playerHead()), 90.0f, 0.01f) << "without gradual rotation: at once";
}

TEST_F(GameScene, TargetOnTheSnakeRootKeepsTheHeadingAndStillAdvances)
{
    LoadWaiting();
    Step();
    SnakeModule& m = playerModule();
    m.Move(playerHead().position() + Vector3(5, 0, 5), false, false, true);
    Step(10);
    const float heading = Heading(playerHead());
    const Vector3 before = playerHead().position();
    const Vector3 forward = playerHead().forward();
    // Heading, position and forward are sampled before this call because the call itself may move
    // the head. One Move is worth one frame of travel: the distance expected below is speed times
    // a single smoothDeltaTime, although five steps follow while play is still waiting.
    m.Move(m.transform().position(), false, false, true);
    Step(5);
    EXPECT_NEAR(Heading(playerHead()), heading, 0.01f);
    const Vector3 moved = playerHead().position() - before;
    EXPECT_NEAR(Vector3::Dot(moved, forward), m.speed * vx::Time::smoothDeltaTime(), 1e-3f);
}

TEST_F(GameScene, BodySpacingSettlesAtMinDistanceToHeadAtAnyFrameRate)
{
    // The same 1.2 spacing is demanded at 30, 60 and 120 steps per second, so a chase whose result
    // depends on the step length fails here. At 14 units/s, six seconds is a run of about 84
    // units.
    for (double dt : {1.0 / 30.0, 1.0 / 60.0, 1.0 / 120.0}) {
        LoadWaiting();
    refs().playfieldBounds->Clear(); // these straight runs go far past the rim
        Step(1, dt);
        playerModule().SetSpeed(14);
        GameEventsZarnik::LaunchStartGamePlay();
        StepSeconds(6, dt);
        const auto [lo, hi] = ChasedGapRange(playerModule(), 14);
        EXPECT_NEAR(lo, 1.2f, 0.01f) << dt;
        EXPECT_NEAR(hi, 1.2f, 0.01f) << dt;
        // The scene and the static game state are both dropped, so the next frame rate starts from
        // a new body and not from one that has already settled.
        runtime.reset();
        ResetStaticGameState();
    }
}

TEST_F(GameScene, BoostReplacesSpeedAndBonusesAndStretchesTheBody)
{
    LoadWaiting();
    refs().playfieldBounds->Clear(); // these straight runs go far past the rim
    Step();
    SnakeModule& m = playerModule();
    // The bonus lifts the speed to 13 units/s, the value used for the unboosted checks. The
    // boosted speed must then be exactly 17: a boost that kept the bonus would give 20.
    m.extraSpeed = 3;
    GameEventsZarnik::LaunchStartGamePlay();
    StepSeconds(5);
    EXPECT_NEAR(ChasedGapRange(m, 13).second, 1.2f, 0.01f);

    vx::Input::FeedMouseButton(1, true); // right button: the boost off touch platforms
    Step();
    // The step before this line lets the pressed button take effect, so the distance measured over
    // the next step belongs to a fully boosted frame.
    Vector3 before = playerHead().position();
    Step();
    EXPECT_NEAR(Vector3::Distance(playerHead().position(), before) / vx::Time::smoothDeltaTime(), 17.0f, 0.01f);
    // After five boosted seconds the expected gap is 1.2 * 17 / 13, about 1.57. The low end of the
    // range is checked while the gaps widen and the high end after they close again, so in both
    // directions the slowest gap must have arrived.
    StepSeconds(5);
    // t stays at the unboosted 13 units/s, so the chased gaps grow by 17 / 13.
    EXPECT_NEAR(ChasedGapRange(m, 17).first, 1.2f * 17.0f / 13.0f, 0.01f);

    vx::Input::FeedMouseButton(1, false);
    StepSeconds(5);
    before = playerHead().position();
    Step();
    EXPECT_NEAR(Vector3::Distance(playerHead().position(), before) / vx::Time::smoothDeltaTime(), 13.0f, 0.01f);
    EXPECT_NEAR(ChasedGapRange(m, 13).second, 1.2f, 0.01f) << "closes up after the boost";
}

TEST_F(GameScene, BodyFollowsFromAnyStartAndSettlesOnTheGround)
{
    LoadWaiting();
    refs().playfieldBounds->Clear(); // these straight runs go far past the rim
    Step();
    SnakeModule& m = playerModule();
    // Odd parts start 4 units above the ground and even ones 4 below, all at x = 3 and z = 0.
    // Neighbours are thus far off the ground on opposite sides, and some parts share one point.
    // The head at index 0 is left where it is.
    for (size_t i = 1; i < m.bodyParts.size(); ++i) m.bodyParts[i]->SetPosition(Vector3(3, i % 2 ? 4.0f : -4.0f, 0));
    GameEventsZarnik::LaunchStartGamePlay();
    StepSeconds(5);
    for (size_t i = 1; i < m.bodyParts.size(); ++i) EXPECT_NEAR(m.bodyParts[i]->position().y, 0.0f, 1e-3f) << i;

    m.MoveSnakeToImmediate(Vector3(20, 0, 20));
    // The loop includes the head. Height is zeroed on the compared side, so only x and z must
    // match the target point.
    for (vx::Transform* part : m.bodyParts) EXPECT_EQ(Vector3(part->position().x, 0, part->position().z), Vector3(20, 0, 20));
    StepSeconds(5);
    EXPECT_NEAR(ChasedGapRange(m, 10).first, 1.2f, 0.01f) << "the stacked body spreads out again";
}

TEST_F(GameScene, HeadOnlySnakeMovesAndTurns)
{
    GameSceneValues v;
    v.testAutoStartGame = false;
    v.computerSnakeCount = 0;
    v.beginSize = 0;
    Load(v);
    Step();
    ASSERT_EQ(playerModule().bodyParts.size(), 1u);
    const Vector3 start = playerHead().position();
    for (int i = 0; i < 60; ++i) {
        // The target is recomputed from the head on each pass, so it stays 10 units away along +x
        // and is never reached. Move is called before every step because play has not been started
        // and nothing else steers the head.
        playerModule().Move(playerHead().position() + Vector3(10, 0, 0), false, false, true);
        Step();
    }
    EXPECT_NEAR(Heading(playerHead()), 90.0f, 0.5f);
    EXPECT_GT(Vector3::Distance(playerHead().position(), start), 8.0f);
}

TEST_F(GameScene, TailToFrontMovesOnePartPerStepAndCarriesTravelOver)
{
    LoadWaiting();
    Step();
    SnakeModule& m = playerModule();
    SnakeModule_MoveHeadOnly& scheme = *player().snakeModule_MoveHeadOnly;
    m.snakeMovementType = SnakeMovementEnum::onlyHeadMoves;
    // Lay the body out behind the head, one spacing apart, then move the head 2.5 spacings.
    const float spacing = scheme.spawnDistance;
    for (size_t i = 0; i < m.bodyParts.size(); ++i) m.bodyParts[i]->SetPosition(Vector3(0, 0, -spacing * float(i)));
    // Both pointers are taken before the scheme runs, since it reorders bodyParts and the same
    // indices would then name other parts.
    vx::Transform* tail = m.bodyParts.back();
    vx::Transform* second = m.bodyParts[m.bodyParts.size() - 2];
    m.bodyParts[0]->SetPosition(Vector3(0, 0, 2.5f * spacing));

    // The argument is the head's travel, which is added to the carried total; the head itself was
    // already placed above. 2.5 spacings would pay for two parts, but one call moves only one, so
    // 2.5 - 1 = 1.5 spacings are carried over.
    scheme.UpdateBodyPartsTransform(Vector3(0, 0, 2.5f * spacing));
    EXPECT_EQ(m.bodyParts[1], tail) << "the tail became the first body part";
    EXPECT_EQ(m.snakeBodyParts[1]->transform().GetInstanceID(), tail->GetInstanceID());
    EXPECT_EQ(tail->position(), Vector3(0, 0, -spacing + spacing)) << "one spacing ahead of the old first part";
    EXPECT_NEAR(scheme.headMovedDistanceTotal, 1.5f * spacing, 1e-5f);

    // With no new travel the carried 1.5 spacings still pay for one more part and leave 0.5. The
    // third call then finds less than one spacing and must leave the order alone.
    scheme.UpdateBodyPartsTransform(Vector3::zero());
    EXPECT_EQ(m.bodyParts[1], second) << "carried travel moves the next part";
    EXPECT_NEAR(scheme.headMovedDistanceTotal, 0.5f * spacing, 1e-5f);
    vx::Transform* last = m.bodyParts.back();
    scheme.UpdateBodyPartsTransform(Vector3::zero());
    EXPECT_EQ(m.bodyParts[1], second) << "below one spacing nothing moves to the front";
    EXPECT_EQ(m.bodyParts.back(), last);
}

// Element k of the pose arrays is part k + 1, and each part's collider is where its pose is.
void ExpectBodyInItsPoseArrays(const SnakeModule& m, const char* when)
{
    // A failed ASSERT returns from this helper only, and the calling test goes on to its next
    // stage. The label in "when" tells which stage broke.
    ASSERT_TRUE(m.BodyPosesInOrder()) << when;
    // The bound is written as k + 1 < size because size is unsigned: size - 1 would wrap around
    // for an empty list. The link is checked both ways, from array slot to part and from part to
    // slot.
    for (size_t k = 0; k + 1 < m.bodyParts.size(); ++k) {
        EXPECT_EQ(m.bodyPoses.owner(k), m.bodyParts[k + 1]) << when << " " << k;
        EXPECT_EQ(m.bodyParts[k + 1]->poseIndex(), k) << when << " " << k;
    }
    // Collider bounds are read directly below, so pending transform changes must reach the physics
    // side first. Parts without a registered collider are skipped.
    vx::Physics::SyncTransforms();
    for (size_t i = 1; i < m.snakeBodyParts.size(); ++i) {
        const vx::Collider* c = m.snakeBodyParts[i]->colliderMine;
        if (!c || !c->registered()) continue;
        EXPECT_LT(Vector3::Distance(c->bounds().center(), m.bodyParts[i]->position()), 1e-3f) << when << " " << i;
    }
}

TEST_F(GameScene, TheBodyStaysInItsPoseArraysThroughGrowthCutsAndTailToFront)
{
    LoadWaiting();
    Step();
    SnakeModule& m = playerModule();
    ExpectBodyInItsPoseArrays(m, "at start");
    GameEventsZarnik::LaunchStartGamePlay();
    StepSeconds(1);
    ExpectBodyInItsPoseArrays(m, "in play");

    SnakeSizeModule& size = *player().snakeSizeModule;
    for (int i = 0; i < 3; ++i) size.AddBodyPart();
    ExpectBodyInItsPoseArrays(m, "grown");
    // The parts are remembered before the cut, because afterwards bodyParts no longer leads to
    // them. Their cleared pose buffer shows that the arrays hold no slot for a part that has left
    // the body.
    std::vector<vx::Transform*> cut(m.bodyParts.begin() + 3, m.bodyParts.end());
    size.CutAllPartsFrom(3);
    ExpectBodyInItsPoseArrays(m, "cut");
    for (vx::Transform* t : cut) EXPECT_EQ(t->poseBuffer(), nullptr) << "a recycled part is unbound";
    for (int i = 0; i < 6; ++i) size.AddBodyPart();
    StepSeconds(1);
    ExpectBodyInItsPoseArrays(m, "regrown from the pool");

    // The scheme is switched in the middle of play. Moving the tail to the front changes the order
    // of bodyParts, so the pose arrays have to be reordered with it to stay in step.
    m.snakeMovementType = SnakeMovementEnum::onlyHeadMoves;
    StepSeconds(2);
    ExpectBodyInItsPoseArrays(m, "tail to front");
}

// The chase over the pose arrays and the chase part by part are one computation.
TEST(SnakeChase, ThePoseArraysGiveTheSameBodyAsMovingEachPart)
{
    vx::Runtime runtime;
    vx::World& world = runtime.world();
    SnakeModule* snakes[2] = {};
    for (int s = 0; s < 2; ++s) {
        vx::GameObject& root = world.CreateObject("Snake");
        auto& m = root.AddComponent<SnakeModule>();
        m.autoCreateHead = false;
        m.minDistanceToHead = 1.2f;
        // The component is disabled and the head is made by hand as part 0, so the explicit
        // ChaseBodyParts calls below are what drives both snakes, with the same inputs and step
        // length.
        m.SetEnabled(false);
        for (int i = 0; i < 80; ++i) {
            vx::GameObject& part = world.CreateObject("Part", &root.transform());
            // Off the ground and turned, so the body settles as it follows.
            part.transform().SetPosition(Vector3(0.3f * float(i % 7), 0.5f, -1.2f * float(i)));
            part.transform().SetRotation(Quaternion::Euler(0, float(i * 13 % 90), 0));
            m.bodyParts.push_back(&part.transform());
            if (s == 1) m.BindBodyPart(part.transform());
        }
        snakes[s] = &m;
    }
    // Confirms that the two snakes really differ in storage: the first was never bound, the second
    // was. Without this the comparison could run one path against itself and prove nothing.
    ASSERT_FALSE(snakes[0]->BodyPosesInOrder());
    ASSERT_TRUE(snakes[1]->BodyPosesInOrder());
    for (int step = 0; step < 300; ++step) {
        const Quaternion heading = Quaternion::Euler(0, 40.0f * std::sin(float(step) * 0.05f), 0);
        for (SnakeModule* m : snakes) {
            vx::Transform& head = *m->bodyParts[0];
            head.SetRotation(heading);
            // The head moves 0.2 units per step, 12 units/s, and only horizontally from its
            // starting height of 0.5. The heading swings 40 degrees to either side, so the body
            // follows curves and not just a line.
            head.SetPosition(head.position() + heading * Vector3(0, 0, 0.2f));
            m->ChaseBodyParts(1.0f / 60.0f);
        }
    }
    for (size_t i = 1; i < snakes[0]->bodyParts.size(); ++i) {
        EXPECT_EQ(snakes[0]->bodyParts[i]->position(), snakes[1]->bodyParts[i]->position()) << i;
        const Quaternion a = snakes[0]->bodyParts[i]->rotation(), b = snakes[1]->bodyParts[i]->rotation();
        // Components are compared directly, without an angle tolerance, so even a rounding
        // difference between the two paths fails. A quaternion and its negation describe the same
        // rotation but would count as different here.
        EXPECT_TRUE(a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w) << i;
    }
    EXPECT_LT(std::fabs(snakes[1]->bodyParts.back()->position().y), 1e-3f) << "settled on the ground";
}

} // namespace
} // namespace vexlo::testing
