// Fever mode in the real game scene under a fever cohort: the gauge's gains per kill and per orb
// and its drain, fever starting exactly at the top with its effects, a crash in fever costing the
// fever and not the life (and the next crash, once the shield is gone, killing), and fever ending
// by drain, with the player's death and with a lost game.
#include "../game_scene_fixture.h"

#include "engine/sdk/sdk.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game_manager_vexlo.h"
#include "game/gui/one_method_gui_score_up_canvas.h"
#include "game/gui/second_chance_manager.h"
#include "game/pickups/energy_module.h"
#include "game/pickups/energy_spawn_manager.h"
#include "game/pickups/fever_mode_module.h"
#include "game/pickups/fever_mode_timer_module.h"
#include "game/pickups/fever_timer_gui_module.h"
#include "game/pickups/io_eatable_object.h"
#include "game/presentation/camera_follow_zarnik.h"
#include "game/presentation/invincibility_vfx_module.h"
#include "game/services/rv_in_game_speed_manager.h"
#include "game/services/rv_in_game_speed_module.h"
#include "game/snake/snake_destroyer_module.h"
#include "game/snake/snake_head_collision.h"
#include "game/snake/snake_head_module.h"
#include "game/snake/snake_kill_module.h"
#include "game/variants/variant_switches.h"

namespace vexlo::testing {
namespace {

class FeverTest : public GameScene
{
protected:
    void TearDown() override
    {
        GameScene::TearDown();
        vx::Sdk::Reset();
    }
    /// A game under `cohort` with one computer snake, played from the first frame.
    void StartPlaying(const char* cohort = "FeverV1")
    {
        vx::SdkConfig config;
        config.cohort = cohort;
        vx::Sdk::Configure(config);
        LoadWaiting(1);
        Step(2); // the cohort step builds the fever pieces at the first frame
        player().SnakeDestroyerModule->LocalPlayerPlayButtonActions();
        refs().gameManagerVexlo->LaunchStartGamePlay();
        Step(2);
        // The start's own shield would hide whether fever gave one.
        destroyer().CancelInvinsible();
    }
    /// The gauge rates of the designers' defaults, so the numbers read as the rules state them.
    void UseDesignDefaults()
    {
        FeverModeTimerModule defaults;
        timer().decreaseSpeedInSeconds = defaults.decreaseSpeedInSeconds;
        timer().decreaseSpeedInSecondsFeverMode = defaults.decreaseSpeedInSecondsFeverMode;
        timer().secondsIncreasePerKill = defaults.secondsIncreasePerKill;
        timer().secondsIncreasePerKillFever = defaults.secondsIncreasePerKillFever;
        timer().maxSeconds = defaults.maxSeconds;
    }
    FeverModeTimerModule& timer() { return *refs().feverModeTimerModule; }
    FeverModeModule& effects() { return *refs().feverModeModule; }
    SnakeDestroyerModule& destroyer() { return *player().SnakeDestroyerModule; }
    FeverTimerGUIModule& gauge() { return *player().snakeHeadModule->feverTimerGUIModule; }
    /// A kill credited to the player, as a dying snake's destroyer reports it.
    void Kill() { player().snakeKillModule->RegisterKill(nullptr); }
    /// The player's head runs into something that kills: the computer snake's body.
    void Crash() { destroyer().DestroySnakeAndRespawnPlayerActions(true, &Computer()); }
    SnakeRefsCore& Computer()
    {
        for (SnakeRefsCore* s : refs().snakesList)
            if (s && s->IsAI()) return *s;
        ADD_FAILURE() << "no computer snake";
        return player();
    }
    void EatOrb()
    {
        EnergySpawnManager& spawner = *refs().EnergySpawnManager;
        EnergyModule* orb = spawner.SpawnEnergy(playerHead().position() + vx::Vector3(0, 0, 40),
                                                *spawner.TemplateForLevel(1), 1, false);
        ASSERT_NE(orb, nullptr);
        SnakeHeadCollision& head = *player().snakeHeadModule->snakeHeadCollision;
        head.testCollider = orb->iOEatableObject->colliderMine;
        head.TestOnTriggerEnter();
    }
    std::string ScoreUpText()
    {
        OneMethodGuiScoreUpModule* shown = refs().killScoreUpGUI->GetActiveScoreUpModule();
        return shown && shown->scoreLabel ? shown->scoreLabel->text : std::string();
    }
    float CameraDistance() const { return CameraFollowZarnik::instance->offset.magnitude(); }
};

TEST_F(FeverTest, TheDefaultGameHasNoFeverAndKillsAndOrbsGoOnAsBefore)
{
    StartPlaying("");
    EXPECT_EQ(refs().feverModeTimerModule, nullptr);
    EXPECT_EQ(refs().feverModeModule, nullptr);
    EXPECT_EQ(player().snakeHeadModule->feverTimerGUIModule, nullptr);
    Kill();
    EatOrb();
    Step();
    EXPECT_EQ(player().ioPlayerData->KillCount(), 1);
}

TEST_F(FeverTest, TheGaugeFillsPerKillAndPerOrbAtTheCohortsRatesAndDrains)
{
    StartPlaying();
    ASSERT_NE(refs().feverModeTimerModule, nullptr);
    EXPECT_TRUE(gauge().canvasGO->activeSelf()) << "the ring shows on the player's head";
    EXPECT_TRUE(gauge().timerImage->gameObject().activeInHierarchy());
    EXPECT_FLOAT_EQ(timer().secondsIncreasePerKill, VariantSwitches::feverSecondsIncreasePerKill);
    EXPECT_FLOAT_EQ(timer().decreaseSpeedInSeconds, VariantSwitches::feverDecreaseSpeedInSeconds);

    Kill();
    EXPECT_FLOAT_EQ(timer().secondsAccumulator, timer().secondsIncreasePerKill);
    EatOrb();
    EXPECT_FLOAT_EQ(timer().secondsAccumulator,
                    timer().secondsIncreasePerKill + timer().secondsIncreasePerEnergy);
    EXPECT_FALSE(timer().IsFeverModeActive());

    // Orbs the moving snake meets would add to the drain's figures.
    timer().secondsIncreasePerEnergy = 0;
    const float before = timer().secondsAccumulator;
    StepSeconds(5);
    EXPECT_NEAR(timer().secondsAccumulator, before - 5 * timer().decreaseSpeedInSeconds, 1e-3f);
    StepSeconds(1);
    EXPECT_NEAR(gauge().timerImage->fillAmount, timer().secondsAccumulator / timer().maxSeconds, 0.05f)
        << "the ring follows the gauge";

    // Drained outside fever: back to idle, silently.
    timer().secondsAccumulator = 0.002f;
    Step(2);
    EXPECT_LE(timer().secondsAccumulator, 0);
    EXPECT_FALSE(timer().IsFeverModeActive());
    EXPECT_EQ(timer().feverCount, 0);
}

TEST_F(FeverTest, FeverStartsExactlyAtTheTopWithSpeedShieldGlowCameraAndHyper)
{
    StartPlaying();
    UseDesignDefaults();
    const float distance = CameraDistance();
    // Sums exact in binary, so "at the top" means exactly 3.5.
    timer().AddSeconds(3.25f);
    EXPECT_FALSE(timer().IsFeverModeActive()) << "below the top";
    timer().AddSeconds(0.25f);
    ASSERT_TRUE(timer().IsFeverModeActive()) << "exactly at the top";
    EXPECT_TRUE(effects().isActive);
    EXPECT_FLOAT_EQ(playerModule().extraFeverSpeed, effects().extraFeverSpeed);
    EXPECT_TRUE(destroyer().isInvincible);
    EXPECT_TRUE(refs().invincibilityVFXModule->IsShown());
    EXPECT_EQ(ScoreUpText(), FeverModeModule::kHyperText);
    EXPECT_EQ(gauge().timerImage->color, timer().feverModeColor);
    StepSeconds(1.5);
    EXPECT_NEAR(CameraDistance(), distance - effects().cameraZTransformIncrement, 0.05f)
        << "the camera moved in";

    // A kill in fever adds its smaller gain, never above the top; a second start does nothing.
    timer().secondsAccumulator = 1;
    Kill();
    EXPECT_FLOAT_EQ(timer().secondsAccumulator, 1 + timer().secondsIncreasePerKillFever);
    Kill();
    EXPECT_FLOAT_EQ(timer().secondsAccumulator, timer().maxSeconds);
    EXPECT_EQ(timer().feverCount, 1);
}

TEST_F(FeverTest, TwoKillsHalfASecondApartStartFeverAndTheDrainEndsItWithTwoSecondsOfShield)
{
    StartPlaying();
    UseDesignDefaults();
    const float distance = CameraDistance();
    Kill();
    StepSeconds(0.5);
    Kill();
    ASSERT_TRUE(timer().IsFeverModeActive());
    EXPECT_FLOAT_EQ(timer().secondsAccumulator, 3.5f) << "clamped at the top";

    // 3.5 s at 0.75 per second: about 4.7 s of fever.
    StepSeconds(4.5);
    EXPECT_TRUE(timer().IsFeverModeActive());
    StepSeconds(0.4); // 0.23 s after the end
    EXPECT_FALSE(timer().IsFeverModeActive());
    EXPECT_FALSE(effects().isActive);
    EXPECT_FLOAT_EQ(playerModule().extraFeverSpeed, 0);
    EXPECT_EQ(gauge().timerImage->color, timer().normalColor);
    StepSeconds(1.6);
    EXPECT_TRUE(destroyer().isInvincible) << "the gauge's 2 s replace the effect module's 0.1 s";
    StepSeconds(0.4);
    EXPECT_FALSE(destroyer().isInvincible);
    EXPECT_FALSE(refs().invincibilityVFXModule->IsShown()) << "the glow faded out";
    EXPECT_NEAR(CameraDistance(), distance, 1e-3f) << "the camera came back by what it moved in";
}

TEST_F(FeverTest, ACrashInFeverCostsTheFeverNotTheLifeAndACrashAfterTheShieldKills)
{
    StartPlaying();
    UseDesignDefaults();
    timer().AddSeconds(timer().maxSeconds);
    ASSERT_TRUE(timer().IsFeverModeActive());
    SnakeRefsCore* other = &Computer();
    const int otherKills = other->ioPlayerData->KillCount();

    Crash();
    EXPECT_FALSE(destroyer().isDestroyed) << "the player survives";
    EXPECT_FALSE(timer().IsFeverModeActive());
    EXPECT_FALSE(effects().isActive);
    EXPECT_FLOAT_EQ(timer().secondsAccumulator, 0);
    EXPECT_EQ(timer().crashCount, 1);
    EXPECT_EQ(ScoreUpText(), FeverModeTimerModule::kCrashedText);
    EXPECT_TRUE(CameraFollowZarnik::instance->shakeCamera);
    EXPECT_EQ(other->ioPlayerData->KillCount(), otherKills) << "no kill for the crash";

    // Inside the following shield further crashes do nothing, fever or not.
    StepSeconds(1.9);
    Crash();
    EXPECT_FALSE(destroyer().isDestroyed);
    EXPECT_EQ(timer().crashCount, 1);
    StepSeconds(0.2);
    ASSERT_FALSE(destroyer().isInvincible);
    refs().secondChanceManager->secondChanceEnabled = false;
    Crash();
    EXPECT_TRUE(destroyer().isDestroyed) << "with the shield gone the crash kills";
    EXPECT_EQ(other->ioPlayerData->KillCount(), otherKills + 1);
}

TEST_F(FeverTest, FeverEndsWithThePlayersDeathAndWithALostGame)
{
    for (const bool viaLoss : {false, true}) {
        SCOPED_TRACE(viaLoss ? "loss screen" : "death");
        runtime.reset();
        ResetStaticGameState();
        StartPlaying();
        timer().AddSeconds(timer().maxSeconds);
        ASSERT_TRUE(timer().IsFeverModeActive());
        if (viaLoss) {
            destroyer().LostGUIAndActions("x0", 0, "0.00%", "Player", 0, "0.00%");
            EXPECT_FALSE(destroyer().isInvincible) << "no shield is carried into the next game";
        } else {
            // Leaving for the menu is a death the fever's shield does not stop.
            destroyer().LeaveGameForMainMenu();
            EXPECT_TRUE(destroyer().isDestroyed);
            Step();
            EXPECT_FALSE(gauge().timerImage->gameObject().activeInHierarchy())
                << "no ring where the parked player's head would project";
        }
        EXPECT_FALSE(timer().IsFeverModeActive());
        EXPECT_FALSE(effects().isActive);
        EXPECT_FLOAT_EQ(playerModule().extraFeverSpeed, 0);
        EXPECT_EQ(timer().crashCount, 0) << "ending with the game is no crash";
        // Gains while the player is dead are ignored.
        if (!viaLoss) {
            Kill();
            EXPECT_FLOAT_EQ(timer().secondsAccumulator, 0);
        }
    }
}

TEST_F(FeverTest, OnlyAKillInTheCamerasSightEarnsTheFeverCredit)
{
    StartPlaying(); // the fever cohort also switches the kill visibility check on
    SnakeRefsCore& victim = Computer();
    const struct
    {
        const char* where;
        vx::Vector3 offset;
        bool credited;
    } cases[] = {{"in sight", {0, 0, 3}, true}, {"out of sight", {0, 0, 400}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        timer().secondsAccumulator = 0;
        victim.snakeModule->MoveSnakeToImmediate(playerHead().position() + c.offset);
        const int kills = player().ioPlayerData->KillCount();
        player().snakeKillModule->RegisterKill(&victim);
        EXPECT_EQ(player().ioPlayerData->KillCount(), kills + 1) << "the kill counts either way";
        EXPECT_FLOAT_EQ(timer().secondsAccumulator, c.credited ? timer().secondsIncreasePerKill : 0);
    }
}

TEST_F(FeverTest, TheSpeedBoostsVideoLeavesTheFeversShieldStanding)
{
    StartPlaying();
    timer().AddSeconds(timer().maxSeconds);
    ASSERT_TRUE(timer().IsFeverModeActive());
    refs().rvInGame_speedModule->TryRVCompletedActions();
    refs().rvInGame_speedManager->RVAdCallback(true);
    // Kills keep the fever going past the boost's own 2 s.
    for (int i = 0; i < 3; ++i) {
        StepSeconds(1);
        Kill();
    }
    EXPECT_TRUE(timer().IsFeverModeActive());
    EXPECT_TRUE(destroyer().isInvincible) << "no 2 s shield replaced the fever's";
}

} // namespace
} // namespace vexlo::testing
