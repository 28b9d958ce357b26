// Haptics of the game's key moments: each moment (a completed level too) gives its kind in a short
// seeded scene; the player's vibration switch and a device without haptics silence everything
// before the device hook; each operation's own switch; the haptic engine held for the manager's
// lifetime.
#include "game/game_scene_fixture.h"

#include "engine/haptics/haptics.h"
#include "engine/sdk/sdk.h"
#include "engine/storage/stored_settings.h"
#include "game/gui/second_chance_manager.h"
#include "game/levels/arcade_levels_leveling_module.h"
#include "game/levels/arcade_next_level_trigger.h"
#include "game/pickups/energy_module.h"
#include "game/pickups/energy_spawn_manager.h"
#include "game/pickups/fever_mode_timer_module.h"
#include "game/pickups/io_eatable_object.h"
#include "game/pickups/item_module_v2.h"
#include "game/pickups/item_spawner.h"
#include "game/pickups/items_spawn_manager.h"
#include "game/services/vibration_manager_vexlo.h"
#include "game/services/vibration_setting.h"
#include "game/services/zarnik_settings.h"
#include "game/snake/snake_destroyer_module.h"
#include "game/snake/snake_head_collision.h"
#include "game/snake/snake_head_module.h"
#include "game/snake/snake_kill_module.h"

#include "engine/pool/pool.h"
#include "engine/scene/game_object.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_manager.h"

#include <functional>
#include <vector>

namespace vexlo::testing {
namespace {

using vx::HapticKind;
using Kinds = std::vector<HapticKind>;

// Plays short scenes and compares the haptic kinds that reach a fake device with the expected
// ones. The hook set before each test appends every kind to one list; starting a game stills the
// player and clears that list, so a test sees only what its own action causes. Game moments go
// through the vibration manager, which applies the player's setting and its own switches before
// the engine passes a kind on to the hook. Tests then flip one of those gates at a time and look
// at the list and the engine's counter.
class Vibration : public GameScene
{
protected:
    void SetUp() override
    {
        vx::Haptics::Reset();
        // The hook captures this fixture, so it must not be called once the fixture is gone.
        vx::Haptics::SetDeviceHook([this](HapticKind kind) { device.push_back(kind); });
    }
    void TearDown() override
    {
        GameScene::TearDown();
        vx::Haptics::Reset();
        vx::Sdk::Reset();
        // The stored switch outlives the scene; left behind, a test that turned vibration off
        // could silence the next one.
        vx::StoredSettings::DeleteKey(VibrationSetting::kDefaultStoredKey);
    }
    /// A game under `cohort` with no computer snakes; the player stands still with no shield, so
    /// only what a test does reaches the device.
    void Play(const char* cohort = "")
    {
        vx::SdkConfig config;
        config.cohort = cohort;
        // The cohort is configured before the load, so the scene comes up under it.
        vx::Sdk::Configure(config);
        LoadWaiting(0);
        Step(2);
        PressPlay();
        Step(2);
        player().snakeController->PauseSnake();
        destroyer().CancelInvinsible();
        refs().secondChanceManager->secondChanceEnabled = false;
        // Cleared last, so nothing played while loading and starting counts towards the test.
        device.clear();
    }
    SnakeDestroyerModule& destroyer() { return *player().SnakeDestroyerModule; }
    VibrationManagerVexlo& vibration() { return *refs().vibrationManagerVexlo; }
    void EatOrb()
    {
        EnergySpawnManager& spawner = *refs().EnergySpawnManager;
        EnergyModule* orb = spawner.SpawnEnergy(playerHead().position() + vx::Vector3(0, 0, 40),
                                                *spawner.TemplateForLevel(1), 1, false);
        // A failed ASSERT only returns from this helper; the calling test carries on.
        ASSERT_NE(orb, nullptr);
        SnakeHeadCollision& head = *player().snakeHeadModule->snakeHeadCollision;
        // The orb lies 40 units from a snake that stands still, so the contact is made by hand:
        // the head is given the orb's collider and its trigger handler is called directly.
        head.testCollider = orb->iOEatableObject->colliderMine;
        head.TestOnTriggerEnter();
    }
    void Die() { destroyer().DestroySnakeAndRespawnPlayerActions(false, nullptr); }
    /// The speed item once its spawner placed it, taken by the player.
    void PickUpItem()
    {
        ItemSpawner& spawner = *refs().itemsSpawnManager->itemSpawnersList[0];
        ItemModuleV2* item = nullptr;
        // Waits up to 660 frames, eleven seconds at 60 frames a second, and stops as soon as an
        // item is found.
        for (int frame = 0; frame < 11 * 60 && !item; ++frame) {
            Step();
            std::vector<vx::GameObject*> pooled;
            vx::Pool::GetPooled(*spawner.itemTemplate, pooled);
            // The pool also lists objects that are not in use; only an active one has been placed
            // in the level.
            for (vx::GameObject* g : pooled)
                if (g->activeSelf()) item = g->GetComponent<ItemModuleV2>();
        }
        ASSERT_NE(item, nullptr);
        // Many frames may have passed while waiting, so only the pickup itself is left to be
        // measured.
        device.clear();
        item->ApplyItem(player());
    }
    /// Every operation once, in the table's order.
    void AllOperations()
    {
        // With every switch on, these five calls give Success three times, then Failure, then
        // LightImpact. The expected lists of the switch test depend on this order.
        vibration().ItemVibrate();
        vibration().KillVibrate();
        vibration().ExtraHitCancelledVibrate();
        vibration().DestroyedVibrate();
        vibration().CollectEnergyVibrate();
    }

    Kinds device;
};

TEST_F(Vibration, EachGameMomentGivesItsHaptic)
{
    const struct
    {
        const char* moment;
        const char* cohort;
        std::function<void()> act;
        Kinds kinds;
    } cases[] = {
        {"eat an orb", "", [this] { EatOrb(); }, {HapticKind::LightImpact}},
        {"kill", "", [this] { player().snakeKillModule->RegisterKill(nullptr); }, {HapticKind::Success}},
        {"pick up an item", "ItemsV1", [this] { PickUpItem(); }, {HapticKind::Success}},
        {"extra hit used up in fever",
         "FeverV1",
         [this] {
             FeverModeTimerModule& fever = *refs().feverModeTimerModule;
             // Adding the maximum in one go fills the timer, which is what turns the fever on.
             fever.AddSeconds(fever.maxSeconds);
             ASSERT_TRUE(fever.IsFeverModeActive());
             destroyer().DestroySnakeAndRespawnPlayerActions(true, nullptr);
             ASSERT_FALSE(destroyer().isDestroyed) << "the fever's shield took the crash";
         },
         {HapticKind::Success}},
        {"death", "", [this] { Die(); }, {HapticKind::Failure}},
        {"level complete",
         "ArcadeV1",
         [this] {
             ArcadeLevelsLevelingModule& leveling = *refs().arcadeLevelsLevelingModule;
             // Collecting the whole target at once completes the level without playing it.
             leveling.CollectEnergy(leveling.GetSelectedLevelTargetPoints());
             ArcadeNextLevelTrigger& trigger = *refs().arcadeNextLevelTrigger;
             trigger.ActivateAndReset();
             // Collecting the points and activating the trigger may play haptics of their own, so
             // the list is emptied just before the moment under test.
             device.clear();
             trigger.LevelCompleteActions();
         },
         {HapticKind::Success}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moment);
        Play(c.cohort);
        c.act();
        EXPECT_EQ(device, c.kinds);
        // The cohort is fixed when the scene loads, so each case drops its runtime and static
        // state and starts a new game.
        runtime.reset();
        ResetStaticGameState();
    }
}

TEST_F(Vibration, SwitchedOffInTheSettingsNothingReachesTheDeviceWhateverTheOwnSwitches)
{
    Play();
    VibrationSetting::Set(false);
    // The manager's own gate, not only the engine's: the engine's switch is back on here.
    vx::Haptics::SetEnabled(true);
    // The three low bits run through all eight combinations: 5, for example, is kill and collect
    // on, destroyed off.
    for (int switches = 0; switches < 8; ++switches) {
        vibration().vibrateOnKill = switches & 1;
        vibration().vibrateOnDestroyed = switches & 2;
        vibration().vibrateOnCollectEnergy = switches & 4;
        AllOperations();
    }
    EXPECT_FALSE(VibrationManagerVexlo::TryPlay(HapticKind::Vibrate)) << "the plain vibration too";
    EatOrb();
    Die();
    EXPECT_EQ(device, Kinds{});
    EXPECT_EQ(vx::Haptics::TotalCount(), 0);

    VibrationSetting::Set(true);
    // Shows that the silence above came from the setting: the same manager and hook respond once
    // it is on again.
    vibration().ItemVibrate();
    EXPECT_EQ(device, Kinds{HapticKind::Success});
}

TEST_F(Vibration, ADeviceWithoutHapticsPlaysNothing)
{
    Play();
    vx::Haptics::SetSupported(false);
    AllOperations();
    EXPECT_FALSE(VibrationManagerVexlo::TryPlay(HapticKind::Vibrate));
    EXPECT_EQ(device, Kinds{});
    EXPECT_EQ(vx::Haptics::TotalCount(), 0);
}

TEST_F(Vibration, EachOwnSwitchSilencesOnlyItsMoments)
{
    const struct
    {
        const char* off;
        // A pointer to the member lets one loop turn off a different switch in each case.
        bool VibrationManagerVexlo::*field;
        Kinds kinds; // of all five operations, in the table's order
    } cases[] = {
        {"vibrateOnKill",
         &VibrationManagerVexlo::vibrateOnKill,
         {HapticKind::Success, HapticKind::Failure, HapticKind::LightImpact}},
        {"vibrateOnDestroyed",
         &VibrationManagerVexlo::vibrateOnDestroyed,
         {HapticKind::Success, HapticKind::Success, HapticKind::Success, HapticKind::LightImpact}},
        {"vibrateOnCollectEnergy",
         &VibrationManagerVexlo::vibrateOnCollectEnergy,
         {HapticKind::Success, HapticKind::Success, HapticKind::Success, HapticKind::Failure}},
    };
    Play();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.off);
        device.clear();
        // The previous case left its switch off, so all three go back on before one is turned off.
        vibration().vibrateOnKill = vibration().vibrateOnDestroyed = vibration().vibrateOnCollectEnergy =
            true;
        vibration().*c.field = false;
        AllOperations();
        EXPECT_EQ(device, c.kinds);
    }
}

TEST_F(Vibration, TheHapticEngineIsHeldFromTheManagersCreationToItsDestruction)
{
    EXPECT_FALSE(vx::Haptics::IsInitialized());
    LoadWaiting(0);
    EXPECT_TRUE(vx::Haptics::IsInitialized());
    // The old and the new manager change places here; the old one letting go must not release the
    // engine for the new one.
    runtime->scenes().LoadSceneNow(1);
    Step();
    EXPECT_TRUE(vx::Haptics::IsInitialized()) << "the new scene's manager holds it";
    vx::Destroy(vibration());
    // The destruction takes effect during the frame, so a step is needed before checking.
    Step();
    EXPECT_FALSE(vx::Haptics::IsInitialized()) << "released once, not once per scene loaded";
}

} // namespace
} // namespace vexlo::testing
