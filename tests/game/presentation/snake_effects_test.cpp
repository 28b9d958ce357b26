// The body pulse, the death shrink and the mouth, played in the real game scene: who may start
// a pulse and when, which parts take part, where every scale ends, and that no effect reaches
// the parts' transforms (the simulation's colliders).

#include "engine/physics/physics.h"
#include "engine/pool/pool.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "game/game_scene_fixture.h"
#include "game/presentation/emit_particles_zarnik.h"
#include "game/presentation/snake_eating_vfx.h"
#include "game/presentation/snake_head_vfx.h"
#include "game/presentation/snake_head_vfx_trigger.h"
#include "game/presentation/snake_vfx_module.h"
#include "game/presentation/vfx_manager.h"
#include "game/presentation/vfx_particles_manager.h"
#include "game/scenes/game_layers.h"
#include "game/snake/snake_body_part.h"
#include "game/snake/snake_destroyer_module.h"
#include "game/snake/snake_head_module.h"
#include "game/snake/snake_size_module.h"

namespace vexlo::testing {
namespace {

// Plays snake effects in a running scene and samples them at chosen moments, reading mesh scales,
// tween activity, owner and start time. The fixture loads a game with one computer snake, presses
// play and waits out the pulse gap; its helpers set a snake's length and check that a body is at
// rest. Times in the tests add up from the call that starts an effect, so changing one wait shifts
// the later samples. Pooled bursts are checked by counting spawned copies, and a second fixture at
// the end covers the scale and rotation recipes on a bare transform.
class SnakeEffects : public GameScene
{
protected:
    void SetUp() override
    {
        LoadWaiting(1);
        PressPlay();
        Step(3);
        // Past the first pulses' gap, so every test starts from a pulse that may play.
        StepSeconds(1.2);
        ASSERT_NE(player().snakeEatingVFX, nullptr);
    }

    SnakeEatingVFX& pulse() { return *player().snakeEatingVFX; }
    // Finds the first computer snake in the scene's list, skipping empty slots. If there is none
    // it records a failure and returns the player, so the reference stays valid while the test
    // runs on.
    SnakeRefsCore& computer()
    {
        for (SnakeRefsCore* s : refs().snakesList)
            if (s && s->IsAI()) return *s;
        ADD_FAILURE() << "no computer snake";
        return player();
    }
    static vx::MeshRenderer& Mesh(SnakeRefsCore& snake, size_t i)
    {
        return *snake.snakeModule->snakeBodyParts[i]->bodyMeshRenderer;
    }
    // Length counts the entry at index 0 too, so length 20 means indices 0 to 19 and cutting from
    // index 20 leaves exactly those. A snake that is too long is cut and one that is too short
    // grows part by part.
    static void SetLength(SnakeRefsCore& snake, int length)
    {
        SnakeSizeModule& size = *snake.snakeSizeModule;
        if (size.GetSnakeLength() > length) size.CutAllPartsFrom(length);
        while (size.GetSnakeLength() < length)
            size.AddBodyPart();
    }
    // Tweens are looked up by the address they run on, so pass the mesh renderer for a body part
    // and the skin transform for the head, not the part that owns them.
    static bool Tweening(const void* target) { return vx::Tweens::IsTweening(target); }
    // Every body mesh of the snake at `scale`, the parts' own transforms untouched.
    static void ExpectBodyAt(SnakeRefsCore& snake, const vx::Vector3& scale, const char* when)
    {
        const auto& parts = snake.snakeModule->snakeBodyParts;
        // Index 0 is left out because the head swells through its own model transform, which the
        // tests check separately.
        for (size_t i = 1; i < parts.size(); ++i) {
            EXPECT_NEAR((parts[i]->bodyMeshRenderer->meshScale - scale).magnitude(), 0, 1e-4f)
                << when << ": part " << i;
            // Having the right scale is not enough: a tween still running could be passing through
            // that value and move on.
            EXPECT_FALSE(Tweening(parts[i]->bodyMeshRenderer)) << when << ": part " << i;
        }
    }
};

TEST_F(SnakeEffects, APulseRestartedMidwayEndsAtTheTrueScales)
{
    SetLength(player(), 12);
    vx::Transform& headModel = *player().snakeHeadModule->skinTransform;
    const vx::Vector3 headRest = headModel.localScale();
    const vx::Vector3 partScale = player().snakeModule->bodyParts[3]->localScale();

    pulse().PlayEatingVFX();
    // 0.55 s is just past the 0.5 s gap but still inside part 3's swell, so the next call is
    // accepted while the first wave is running.
    StepSeconds(0.55);
    EXPECT_GT(Mesh(player(), 3).meshScale.x, 1.2f) << "the wave swells part 3 at 0.3 s..0.7 s";
    pulse().PlayEatingVFX(); // the gap has passed: a second wave over the running one
    EXPECT_NEAR(pulse().vfxStartTime, vx::Time::timeSinceLevelLoad(), 1e-4f);
    StepSeconds(0.25);
    EXPECT_GT(headModel.localScale().x, headRest.x + 0.05f) << "the head swells again";
    // Long enough for both waves to run out. If the second wave had taken the swollen scale of
    // part 3 as its resting scale, the part would settle too large here.
    StepSeconds(2.5);

    ExpectBodyAt(player(), pulse().BodyRestScale(), "after both waves");
    EXPECT_NEAR((headModel.localScale() - headRest).magnitude(), 0, 1e-4f);
    EXPECT_NEAR((player().snakeModule->bodyParts[3]->localScale() - partScale).magnitude(), 0, 1e-6f)
        << "the part's transform (and its collider) never scaled";
}

TEST_F(SnakeEffects, ThreeOrbsWithinAThirdOfASecondStartOnePulse)
{
    pulse().PlayEatingVFX();
    const float started = pulse().vfxStartTime;
    StepSeconds(0.15);
    pulse().PlayEatingVFX();
    StepSeconds(0.15);
    pulse().PlayEatingVFX();
    // The calls at 0.15 s and 0.3 s fall inside the gap. An unchanged start time shows that they
    // were refused and also that they did not push the gap further back.
    EXPECT_EQ(pulse().vfxStartTime, started);
    StepSeconds(0.25);
    pulse().PlayEatingVFX();
    EXPECT_GT(pulse().vfxStartTime, started) << "0.55 s later the gap of 0.5 s has passed";
}

TEST_F(SnakeEffects, FeverHoldsTheEffectAndTheNextOrdinaryPulseWaitsASecond)
{
    const vx::Component* fever = player().snakeController; // any component stands for the owner
    const auto feverWave = [&] {
        pulse().PlayEatingVFX(15, 0.25f, 0.5f, vx::Ease::InOutSine, 0.2f, 1.4f, vx::Ease::InSine, 0.55f, 0.075f,
                              fever, 1);
    };
    feverWave();
    const float feverStart = pulse().vfxStartTime;
    EXPECT_EQ(pulse().currentOwner, fever);
    // 0.6 s is past both the ordinary gap of 0.5 s and fever's 0.55 s, so the ordinary pulse below
    // can only be refused because of the owner.
    StepSeconds(0.6);
    pulse().PlayEatingVFX();
    EXPECT_EQ(pulse().vfxStartTime, feverStart) << "an eating pulse is ignored while fever owns the effect";
    feverWave();
    const float lastFever = pulse().vfxStartTime;
    EXPECT_GT(lastFever, feverStart) << "fever's own next wave after its 0.55 s gap";

    // The first argument must match the current owner for the change to happen; the second is the
    // new owner, and null frees the effect.
    pulse().TryForceSetOwner(player().snakeModule, nullptr);
    EXPECT_EQ(pulse().currentOwner, fever) << "only the holder hands the effect over";
    pulse().TryForceSetOwner(fever, nullptr);
    EXPECT_EQ(pulse().currentOwner, nullptr);
    // 0.7 s would satisfy the ordinary 0.5 s gap, so a refusal here comes from the longer wait
    // after fever. The 0.35 s further down brings the total to 1.05 s.
    StepSeconds(0.7);
    pulse().PlayEatingVFX();
    EXPECT_EQ(pulse().vfxStartTime, lastFever) << "0.7 s after fever's last wave: still waiting";
    StepSeconds(0.35);
    pulse().PlayEatingVFX();
    EXPECT_GT(pulse().vfxStartTime, lastFever) << "over 1 s after it: plays";
}

TEST_F(SnakeEffects, WhichPartsPulse)
{
    struct Case
    {
        int length;
        int firstPulsing, endPulsing; // [first, end)
    };
    // A length of 1 has no part to pulse and a length of 2 has just part 1. At 40, parts 1 to 14
    // pulse and 15 to 39 stay still, so the wave covers fifteen entries with the head.
    for (const Case c : {Case{1, 1, 1}, Case{2, 1, 2}, Case{40, 1, 15}}) {
        SCOPED_TRACE(c.length);
        SetLength(player(), c.length);
        StepSeconds(2.5); // earlier waves over, the gap passed
        pulse().PlayEatingVFX();
        EXPECT_TRUE(Tweening(player().snakeHeadModule->skinTransform)) << "the head always pulses";
        const auto& parts = player().snakeModule->snakeBodyParts;
        // No frame passes between the call and this check, so parts whose turn comes later must
        // already hold their delayed tween.
        for (int i = 1; i < int(parts.size()); ++i)
            EXPECT_EQ(Tweening(parts[size_t(i)]->bodyMeshRenderer), i >= c.firstPulsing && i < c.endPulsing)
                << "part " << i;
    }
}

TEST_F(SnakeEffects, ADyingComputerSnakeOfTwentyPartsShrinksHeadToTailInAboutPointSevenTwoSeconds)
{
    SnakeRefsCore& ai = computer();
    SetLength(ai, 20);
    StepSeconds(0.1);
    const vx::Vector3 rest = Mesh(ai, 19).meshScale;
    EmitParticlesZarnik& bursts = *VFXParticlesManager::instance->Vexlo_ExplodeBodyPart;
    ai.snakeVFXModule->KillPulseBodyParts();
    // The samples fall at 0.3, 0.67 and 0.77 s after the kill, the last two on either side of the
    // expected 0.72 s.
    StepSeconds(0.3);
    EXPECT_GT(bursts.particleSystemMine->particleCount(), 0) << "the parts burst as they shrink";
    EXPECT_EQ(bursts.particleSystemMine->startColor, SnakeVFXModule::kKillBurstColor);
    StepSeconds(0.37);
    EXPECT_TRUE(Tweening(&Mesh(ai, 19))) << "the tail still shrinks at 0.67 s";
    StepSeconds(0.1);
    EXPECT_FALSE(Tweening(&Mesh(ai, 19))) << "and is done by 0.77 s";
    // Body meshes shrink to a tenth of their own resting scale, while the head art ends at 0.1
    // outright because it rests at a scale of one.
    EXPECT_NEAR(Mesh(ai, 19).meshScale.x, rest.x * 0.1f, 1e-4f);
    EXPECT_NEAR(ai.snakeHeadVFX->headArt->localScale().x, 0.1f, 1e-4f);
    EXPECT_FALSE(ai.snakeVFXModule->IsKillWaveRunning());
}

TEST_F(SnakeEffects, AKilledLongSnakeHasShrunkBeforeItRespawnsAndComesBackWhole)
{
    SnakeRefsCore& ai = computer();
    SetLength(ai, 150); // 150 x 0.03 s would outlast the 2.5 s before the respawn
    StepSeconds(0.1);
    ai.SnakeDestroyerModule->DestroySnakeAndRespawnPlayerActions(false, &player());
    const float respawnAfter = ai.SnakeDestroyerModule->respawnAIAfter;
    // Stops 0.2 s short of the respawn. At 0.03 s a part the wave would need 150 x 0.03 = 4.5 s,
    // so a long body has to shrink at a quicker pace to be finished by now.
    StepSeconds(respawnAfter - 0.2);
    const auto& parts = ai.snakeModule->snakeBodyParts;
    // Must hold before going on, since part 149 is read by index below.
    ASSERT_EQ(parts.size(), 150u) << "the dead body lies where it died";
    for (size_t i = 1; i < parts.size(); ++i)
        ASSERT_FALSE(Tweening(parts[i]->bodyMeshRenderer)) << "part " << i << " still shrinking";
    EXPECT_LT(Mesh(ai, 149).meshScale.x, 0.2f);

    // Moves from 0.2 s before the respawn to 0.2 s after it.
    StepSeconds(0.4);
    ASSERT_LT(ai.snakeModule->snakeBodyParts.size(), 150u) << "respawned";
    ExpectBodyAt(ai, ai.snakeEatingVFX->BodyRestScale(), "after the respawn");
    EXPECT_NEAR((ai.snakeHeadVFX->headArt->localScale() - vx::Vector3::one()).magnitude(), 0, 1e-5f);
    // The cut parts went back to the pool whole: the next snake to grow takes them as they are.
    SetLength(player(), 60);
    ExpectBodyAt(player(), pulse().BodyRestScale(), "parts taken from the pool");
}

TEST_F(SnakeEffects, TheMouthOpensOnlyForOrbsAndNeverRestartsWhileTilting)
{
    SnakeHeadVFX& mouth = *player().snakeHeadVFX;
    // The mouth's own trigger would close it again when it finds no orb near.
    player().openHeadTriggerTransform->gameObject().GetComponent<SnakeHeadVFXTrigger>()->SetEnabled(false);
    vx::World& world = runtime->world();
    vx::GameObject& item = world.CreateObject("NotAnOrb");
    item.SetTag("Item");
    vx::Collider& itemCollider = item.AddComponent<vx::SphereCollider>();
    vx::GameObject& orb = world.CreateObject("Orb");
    orb.SetTag("IOEatableObject");
    vx::Collider& orbCollider = orb.AddComponent<vx::SphereCollider>();

    // Both objects carry a sphere collider and differ in their tag, so the tag decides whether the
    // mouth reacts.
    mouth.OpenSnakeHead(itemCollider);
    EXPECT_FALSE(mouth.isHeadOpen);
    mouth.OpenSnakeHead(orbCollider);
    EXPECT_TRUE(mouth.isHeadOpen);
    EXPECT_TRUE(mouth.IsJawMoving());
    // isHeadOpen changes at the call while the jaw takes time to follow. Closing is refused now
    // and again at 0.1 s, and accepted once the tilt has ended, by 0.2 s.
    mouth.CloseSnakeHead(orbCollider);
    EXPECT_TRUE(mouth.isHeadOpen) << "no close while the jaw still tilts open";
    StepSeconds(0.1);
    mouth.CloseSnakeHead(orbCollider);
    EXPECT_TRUE(mouth.isHeadOpen);
    StepSeconds(0.1);
    // Euler angles read back between 0 and 360, so a tilt of -60 degrees appears as 300.
    EXPECT_NEAR(mouth.snakeHeadRotationParent->localEulerAngles().x, 300, 0.05f) << "tilted up by 60 degrees";
    mouth.CloseSnakeHead(itemCollider);
    EXPECT_TRUE(mouth.isHeadOpen) << "only an orb closes it";
    mouth.CloseSnakeHead(orbCollider);
    EXPECT_FALSE(mouth.isHeadOpen);
}

TEST_F(SnakeEffects, AnOrbAheadOpensTheMouthAndItClosesOnceTheOrbIsGone)
{
    SnakeHeadVFX& mouth = *player().snakeHeadVFX;
    vx::GameObject& orb = runtime->world().CreateObject("Orb");
    orb.SetTag("IOEatableObject");
    orb.SetLayer(GameLayers::Energy);
    auto& sphere = orb.AddComponent<vx::SphereCollider>();
    sphere.SetRadius(0.3f);
    sphere.SetIsTrigger(true);
    // Keep it ahead of the head, out of the eating sphere's reach (the orb has no eater rules).
    const auto keepAhead = [&] {
        vx::Transform& head = playerHead();
        orb.transform().SetPosition(head.position() + head.forward() * 3.2f);
    };
    // The head moves on with each step, so the orb is placed anew before every frame; 20 frames
    // are allowed for the trigger to notice it.
    for (int i = 0; i < 20 && !mouth.isHeadOpen; ++i) {
        keepAhead();
        Step();
    }
    EXPECT_TRUE(mouth.isHeadOpen);
    sphere.SetEnabled(false); // eaten: the contact ends without an exit
    // With no exit event to rely on, the mouth has to find out for itself that the orb is gone,
    // and this leaves it time to do so and close.
    StepSeconds(0.5);
    EXPECT_FALSE(mouth.isHeadOpen);
}

TEST_F(SnakeEffects, PooledBurstsGoBackToTheirPoolOnceTheirParticlesDie)
{
    EmitParticlesZarnik& stars = *VFXParticlesManager::instance->starCollectionParticles;
    const vx::Prefab& prefab = *stars.templateRef;
    // Copies may already be in use, so the counts below are compared with this one and not with
    // zero.
    const int spawnedBefore = vx::Pool::CountSpawned(prefab);
    VFXParticlesManager::instance->EmitStarCollectionParticlesFromPool({1, 0, 1});
    VFXParticlesManager::instance->EmitStarCollectionParticlesFromPool({2, 0, 2});
    ASSERT_EQ(vx::Pool::CountSpawned(prefab), spawnedBefore + 2) << "two bursts, two copies";
    // lastEnabled points at the copy that was switched on most recently, here the second burst.
    EXPECT_GT(EmitParticlesZarnik::lastEnabled->particleSystemMine->particleCount(), 0);
    StepSeconds(2);
    EXPECT_EQ(vx::Pool::CountSpawned(prefab), spawnedBefore);
}

} // namespace
} // namespace vexlo::testing

namespace vexlo::testing {
namespace {

class TweenRecipes : public GameScene
{
protected:
    void SetUp() override { LoadWaiting(0); }
};

// Restarts recipes on one transform before the previous one has ended. The resting scale is
// uneven, (1, 2, 1), so a recipe that returned to a scale of one, or to the squashed scale it
// found, would miss it.
TEST_F(TweenRecipes, RecipesPlayedAgainMidwayReturnToTheRestingPose)
{
    vx::Transform& t = runtime->world().CreateObject("Art").transform();
    const vx::Vector3 rest(1, 2, 1);
    t.SetLocalScale(rest);
    for (int round = 0; round < 3; ++round) {
        VFXManager::PunchScaleKeepVolume(t, 0.3f, 0.2f);
        Step(5); // midway: a squash read from here would never come back
    }
    VFXManager::PunchScaleKeepVolume_Lock_Vexlo(t);
    Step(3);
    VFXManager::ShakeScaleGround_Vexlo(t);
    Step(2);
    EXPECT_NE(t.localScale(), rest) << "the shake plays";
    // Gives the last recipe time to finish; the scale must then be the one set before the first
    // punch, five recipe starts earlier.
    StepSeconds(1);
    EXPECT_NEAR((t.localScale() - rest).magnitude(), 0, 1e-4f);

    VFXManager::RotateLocalInfinite_Vexlo(t);
    StepSeconds(1.05);
    EXPECT_TRUE(vx::Tweens::IsTweening(&t)) << "tilts for ever";
    // Has to replace the endless tilt: if that loop survived, the transform would still be
    // tweening after 0.3 s and would not rest at zero rotation.
    VFXManager::Rotate_Vexlo(t, 0);
    StepSeconds(0.3);
    EXPECT_FALSE(vx::Tweens::IsTweening(&t));
    EXPECT_NEAR(vx::Quaternion::Angle(t.localRotation(), vx::Quaternion::identity()), 0, 0.05f);
}

} // namespace
} // namespace vexlo::testing
