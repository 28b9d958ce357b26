// The levels mode in the game scene: the count toward the target, the win (once, saved at
// once), the repeating last level, the start set-up and the level end at the bridge.
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "engine/sdk/sdk.h"
#include "engine/storage/save_game.h"
#include "engine/storage/storage.h"
#include "engine/ui/event_system.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/io_tags.h"
#include "game/gui/longer_start_manager.h"
#include "game/gui/om_gui_vexlo_loss_screen_tap_to_restart.h"
#include "game/gui/om_gui_vexlo_main_menu.h"
#include "game/gui/one_method_gui_level_progress_bar.h"
#include "game/levels/arcade_bridge_module.h"
#include "game/levels/arcade_levels_leveling_module.h"
#include "game/levels/arcade_levels_start_button_actions.h"
#include "game/levels/arcade_next_level_trigger.h"
#include "game/levels/arcade_shop_skin_trigger.h"
#include "game/levels/arcade_start_longer_actions.h"
#include "game/levels/bridge_lock_module.h"
#include "game/levels/levels_scene_fixture.h"
#include "game/levels/om_gui_vexlo_level_complete.h"
#include "game/levels/three_min_levels_manager.h"
#include "game/pickups/io_eatable_object.h"
#include "game/score/ol_score_gui.h"
#include "game/score/ol_score_manager.h"
#include "game/scenes/levels_builder.h"
#include "game/shop/shop_items.h"
#include "game/snake/snake_destroyer_module.h"
#include "game/snake/snake_head_colliders.h"
#include "game/snake/snake_head_module.h"

#include <string>
#include <vector>

namespace vexlo::testing {
namespace {

class LevelsGame : public LevelsScene
{
protected:
    ArcadeNextLevelTrigger& trigger() { return *refs().arcadeNextLevelTrigger; }
    // No null check, so the ID must exist in the loaded catalogue. The reference points into the
    // manager's list, and tests go on using it after Restart, which relies on the reload updating
    // the entries in place.
    LevelData& Level(const char* id) { return *levels().GetLevelByID(id); }
    /// The selection as the save file holds it (what a restart would read).
    static bool SavedSelected(const std::string& id)
    {
        // Read from the store and not from the level in memory, so a selection that was changed
        // but not saved is noticed. A missing record gives the default data.
        return vx::SaveGame::Load(id, LevelSavedData{}).isSelected;
    }
    /// A new process: the store reads back its last flush and the levels reload from it.
    void Restart()
    {
        // Flushed before the reset, because the reset drops what has not been written. A failed
        // assertion here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(vx::SaveGame::Flush());
        vx::Storage::Reset();
        levels().LoadAllData(false);
        // The leveling module holds its own selected level, which has to be taken again from the
        // manager after the reload.
        leveling().UpdateSelectedLevel();
    }
    // Counts entries in the SDK's record of calls by name. The count runs on from earlier in the
    // test, so a caller interested in one action compares the numbers before and after it.
    static int Calls(const std::string& call)
    {
        int n = 0;
        for (const auto& c : vx::Sdk::Calls())
            if (c.value("call", "") == call) ++n;
        return n;
    }
    static int LevelCompleteReports()
    {
        int n = 0;
        // Finished games that were not level completions are left out; an entry without the flag
        // counts as false.
        for (const auto& c : vx::Sdk::Calls())
            if (c.value("call", "") == "GameFinished" && c.value("levelComplete", false)) ++n;
        return n;
    }
    vx::Collider& BackCollider(SnakeRefsCore& snake)
    {
        // The trigger methods take the physics collider, which sits on the same object as the
        // head's back collider component.
        return *snake.snakeHeadModule->snakeHeadBackCollider->gameObject().GetComponent<vx::Collider>();
    }
    /// Puts a live orb right in front of the player's head and lets it be eaten.
    void FeedPlayer()
    {
        const int64_t points = player().ioPlayerData->GetPoints();
        std::vector<vx::GameObject*> orbs;
        vx::CurrentWorld().FindGameObjectsWithTag(IOTags::IOEatableObject, orbs);
        // Stays null, or goes back to null, when an active tagged object has no such component, so
        // the search simply moves on to the next one.
        IOEatableObject* orb = nullptr;
        for (vx::GameObject* g : orbs)
            if (g->activeInHierarchy() && (orb = g->GetComponent<IOEatableObject>())) break;
        ASSERT_NE(orb, nullptr);
        // Just ahead of the head, so that the snake runs into it within the ten frames that
        // follow.
        orb->transform().SetPosition(playerHead().position() + playerHead().forward() * 0.3f);
        Step(10);
        // Guards the tests that build on this: without eaten points their later comparisons would
        // prove nothing.
        ASSERT_GT(player().ioPlayerData->GetPoints(), points) << "the orb was eaten";
    }
    template <class Label> static std::string LabelText()
    {
        std::vector<Label*> labels;
        vx::CurrentWorld().FindObjectsOfType<Label>(labels);
        // A missing label gives a text that matches no score, so the comparison fails readably
        // where a null pointer would crash.
        return labels.empty() || !labels[0]->valueLabel ? "<no label>" : labels[0]->valueLabel->text;
    }
};

TEST_F(LevelsGame, TheTargetWinsOnceAndTheNextLevelIsSavedAtOnce)
{
    OpenLevels();
    PressPlay();
    Step();
    // Read before the win, because the selection moves on to the next level and its target
    // afterwards.
    const int target = Level("levelID_1").GetTargetPoints();
    ASSERT_EQ(leveling().GetSelectedLevelTargetPoints(), target);

    // Both sides of the limit are tried: target - 1 must leave the game running, and the one point
    // added next reaches the target exactly.
    leveling().CollectEnergy(target - 1);
    EXPECT_FALSE(leveling().levelUpdatesPaused) << "one point short is not a win";
    EXPECT_EQ(levels().GetSelectedLevel(), &Level("levelID_1"));

    leveling().CollectEnergy(1); // exactly the target
    EXPECT_TRUE(leveling().levelUpdatesPaused);
    EXPECT_EQ(levels().GetSelectedLevel(), &Level("levelID_2"));
    // No flush or bridge crossing has happened in the test yet, so the record must have been
    // stored by the win itself.
    EXPECT_TRUE(SavedSelected("levelID_2")) << "saved before the bridge is crossed";
    EXPECT_TRUE(vx::SaveGame::Load("levelID_2", LevelSavedData{}).isUnlocked);
    EXPECT_TRUE(vx::SaveGame::Load("levelID_1", LevelSavedData{}).isCompleted);
    EXPECT_EQ(levels().GetLevelsCompletedCount(), 1);
    EXPECT_FALSE(SavedSelected("levelID_1"));
    // The screen has to take its text before the selection advances, or it would read Level 2
    // here.
    EXPECT_EQ(refs().omGUI_Vexlo_LevelComplete->LevelLabel->text, "Level 1") << "names the level just won";
    EXPECT_EQ(leveling().GetSelectedLevelTargetPoints(), Level("levelID_2").GetTargetPoints());
    EXPECT_TRUE(log.Contains("New Selected Level ID = levelID_2 - Collected points = 0  - Target points = " +
                             std::to_string(Level("levelID_2").GetTargetPoints()) +
                             ", display name = Level 2"));

    // Energy eaten after the win counts for nothing, not even a second win, until the next start.
    leveling().CollectEnergy(100000);
    // Zero shows both that the win cleared the count and that the 100000 was dropped and not
    // stored up for the next level.
    EXPECT_EQ(leveling().collectedPoints, 0);
    EXPECT_EQ(levels().GetSelectedLevel(), &Level("levelID_2"));

    // A death after the win keeps the new level; the loss screen is left as the won game had it.
    refs().omGUIVexloLossScreen->arcadeLevelLabel = nullptr;
    // A level starts with the snake shielded; the shield is taken off first so that it cannot
    // stand in the way of this death.
    player().SnakeDestroyerModule->CancelInvinsible();
    player().SnakeDestroyerModule->DestroySnakeAndRespawnPlayerActions(false, nullptr);
    Step();
    // The last check is made on reloaded data, so it covers what the death left in the store and
    // not just the state in memory.
    Restart();
    EXPECT_EQ(levels().GetSelectedLevel(), &Level("levelID_2"));
}

TEST_F(LevelsGame, EatenOrbsOfTheLocalPlayerFillTheLevelAndTheNextStartBeginsAtZero)
{
    OpenLevels();
    PressPlay();
    Step();
    // Taken before the orb is moved, since the roaming snake may already have eaten something.
    const int before = int(leveling().collectedPoints);
    const int64_t points = player().ioPlayerData->GetPoints();
    // An orb right in front of the head.
    IOEatableObject* orb = nullptr;
    std::vector<vx::GameObject*> orbs;
    vx::CurrentWorld().FindGameObjectsWithTag(IOTags::IOEatableObject, orbs);
    for (vx::GameObject* g : orbs)
        if (g->activeInHierarchy() && (orb = g->GetComponent<IOEatableObject>())) break;
    ASSERT_NE(orb, nullptr);
    orb->transform().SetPosition(playerHead().position() + playerHead().forward() * 0.3f);
    Step(10);
    ASSERT_GT(player().ioPlayerData->GetPoints(), points) << "the orb was eaten";
    // A plain increase is checked, not an amount: the orb's worth is not fixed here, and others
    // may be eaten during the ten frames.
    EXPECT_GT(leveling().collectedPoints, float(before));

    // The next start counts from zero again in the selected level.
    leveling().CollectEnergy(7);
    // The 7 points just added make sure the count is above zero, so the zero afterwards comes from
    // the start actions.
    refs().arcadeLevelsStartButtonActions->StartButtonActions();
    EXPECT_EQ(leveling().collectedPoints, 0);
    EXPECT_FALSE(leveling().levelUpdatesPaused);
    EXPECT_TRUE(player().SnakeDestroyerModule->isInvincible) << "shielded at the start of a level";
}

TEST_F(LevelsGame, TheRepeatingLastLevelCountsItsNumberUpWithTheSameTargetAcrossRestarts)
{
    OpenLevels();
    LevelData& proc = Level("AL_Proc");
    levels().SelectLevel(&proc);
    // The repeating level has two numbers: this saved one counts up with each win, while
    // levelNormalData keeps the one from the catalogue. The display name follows the saved one.
    proc.levelNormalDataProceduralSaved.levelOrder = 7;
    // Read once, before the first round, so that the checks in the loop compare later rounds with
    // the first target.
    const int target = proc.GetTargetPoints();
    PressPlay();
    Step();
    // One round per number: start as Level 7, win, restart, read Level 8, then the same from 8 to
    // 9 and from 9 to 10.
    for (const int shown : {7, 8, 9}) {
        SCOPED_TRACE(shown);
        // The start also lifts the pause left by the previous round's win; without it the energy
        // below would count for nothing.
        refs().arcadeLevelsStartButtonActions->StartButtonActions();
        EXPECT_EQ(leveling().selectedLevel->GetDisplayName(), "Level " + std::to_string(shown));
        leveling().CollectEnergy(target);
        EXPECT_EQ(refs().omGUI_Vexlo_LevelComplete->LevelLabel->text, "Level " + std::to_string(shown));
        EXPECT_EQ(levels().GetSelectedLevel(), &proc) << "stays on the repeating level";
        EXPECT_EQ(leveling().GetSelectedLevelTargetPoints(), target);
        // Done in every round, so the number has to survive through the store and not only in
        // memory.
        Restart();
        EXPECT_EQ(proc.GetDisplayName(), "Level " + std::to_string(shown + 1)) << "the new number was saved";
        EXPECT_EQ(proc.levelNormalData.levelOrder, 7) << "the designer value is untouched";
    }
}

TEST_F(LevelsGame, ALastLevelThatDoesNotRepeatIsPlayedAgainWithAnError)
{
    OpenLevels();
    // Turned off in the loaded list, since the loaded catalogue ends on a repeating level. The win
    // then finds no next level to go to.
    levels().levelsList.back().isProcedural = false;
    LevelData& last = levels().levelsList.back();
    levels().SelectLevel(&last);
    PressPlay();
    Step();
    // The win is still handled: the error is logged and the selection stays on the last level, so
    // the player can go on playing it.
    leveling().CollectEnergy(last.GetTargetPoints());
    EXPECT_TRUE(
        log.ContainsError("nextLevel = null, Last level is not procedural, or there is no selected level"));
    EXPECT_EQ(levels().GetSelectedLevel(), &last);
}

TEST_F(LevelsGame, TheLossScreenAndTheHudShowTheLevelAndItsProgress)
{
    OpenLevels();
    levels().SelectLevel(&Level("levelID_2"));
    PressPlay();
    Step();
    OneMethodGUILevelProgressBar& bar = *refs().arcadeLevelProgressBar;
    EXPECT_EQ(bar.currentLevelLabel->text, "Level 2");
    const int target = Level("levelID_2").GetTargetPoints();
    // Integer division rounds down, and the expected fraction uses the same quotient, so the check
    // holds for targets that are not multiples of four: 150 gives 37, and 37 / 150 on the bar.
    leveling().CollectEnergy(target / 4);
    EXPECT_FLOAT_EQ(bar.slider->value(), float(target / 4) / float(target));

    vx::Text& label = *refs().omGUIVexloLossScreen->arcadeLevelLabel;
    vx::Slider& slider = *refs().omGUIVexloLossScreen->arcadeLevelSlider;
    player().SnakeDestroyerModule->CancelInvinsible();
    player().SnakeDestroyerModule->DestroySnakeAndRespawnPlayerActions(false, nullptr);
    Step();
    EXPECT_EQ(label.text, "Level 2") << "the death fills the loss screen's level";
    // The loss screen must show the progress reached in the game that just ended, the same
    // fraction the bar had.
    EXPECT_FLOAT_EQ(slider.value(), float(target / 4) / float(target));

    // After a win the loss screen keeps what it showed.
    leveling().levelUpdatesPaused = false;
    // A whole target is added, so the level is won whatever was left of the earlier quarter.
    leveling().CollectEnergy(target);
    label.text = "kept";
    // Called directly, with a marker in the label: while the updates are paused by the win, the
    // call must return without writing.
    leveling().TryUpdateLossScreen();
    EXPECT_EQ(label.text, "kept");
}

TEST_F(LevelsGame, TheLevelCompleteTapGoesToTheMenuWithOrWithoutAnInterstitial)
{
    for (const bool showAd : {true, false}) {
        SCOPED_TRACE(showAd ? "with an interstitial" : "without");
        OpenLevels();
        ArcadeNextLevelTrigger::showAdOnLevelEnd = showAd;
        PressPlay();
        Step();
        leveling().CollectEnergy(leveling().GetSelectedLevelTargetPoints());
        // The trigger is armed and the level end called by hand, which leaves out the drive over
        // the bridge and its delay.
        trigger().ActivateAndReset();
        trigger().LevelCompleteActions();
        ASSERT_TRUE(refs().omGUI_Vexlo_LevelComplete->IsShown());
        EXPECT_EQ(LevelCompleteReports(), 1);
        // Counted before the tap, so that only an advert caused by the tap shows in the
        // difference.
        const int interstitials = Calls("ShowInterstitial");
        ASSERT_TRUE(vx::EventSystem::ClickButtonByName("TapToContinueButton"));
        EXPECT_FALSE(refs().omGUI_Vexlo_LevelComplete->IsShown()) << "the tap takes the screen down at once";
        // The menu must not open under a running advert; without one there is nothing to wait for
        // and it opens in the same call.
        EXPECT_EQ(OMGuiVexloMainMenu::instance->IsShown(), !showAd) << "with an advert the menu waits for it";
        // Two frames are enough for the advert to end and the menu to follow.
        Step(2);
        EXPECT_EQ(Calls("ShowInterstitial") - interstitials, showAd ? 1 : 0);
        EXPECT_TRUE(OMGuiVexloMainMenu::instance->IsShown());
        EXPECT_EQ(player().ioPlayerData->GetPoints(), 0);
        // The second pass needs a game of its own. The runtime goes first, while the static state
        // and the SDK that its objects may use are still there.
        runtime.reset();
        ResetStaticGameState();
        vx::Sdk::Reset();
        vx::SdkConfig c;
        c.instantAds = true;
        // With pacing off, a pass that shows no interstitial does so because of the switch and not
        // because an advert came too recently.
        c.interstitialPacing.enabled = false;
        vx::Sdk::Configure(c);
    }
}

TEST_F(LevelsGame, OnlyThePlayersHeadEndsTheLevelAndOnlyOncePerBridge)
{
    OpenLevels(1);
    PressPlay();
    Step();
    SnakeRefsCore* ai = nullptr;
    for (SnakeRefsCore* s : refs().snakesList)
        if (s && !s->IsLocalPlayer()) ai = s;
    // Without a computer snake the first half of the test would have nothing to send into the
    // trigger.
    ASSERT_NE(ai, nullptr);
    trigger().ActivateAndReset();

    trigger().ImmediateOnTriggerEnter(BackCollider(*ai));
    // Still unused, so the trigger remains armed for the player afterwards.
    EXPECT_FALSE(trigger().isUsed) << "a computer snake does not end the player's level";

    // The delayed volume first, then the immediate one within the delay: one level end.
    trigger().DelayedOnTriggerEnter(BackCollider(player()));
    // The delayed volume just starts its wait; the level counts as ended when the wait is over or
    // the immediate volume is touched.
    EXPECT_FALSE(trigger().isUsed);
    Step(30);
    trigger().ImmediateOnTriggerEnter(BackCollider(player()));
    EXPECT_TRUE(trigger().isUsed);
    // Longer than the delay, so a wait that was not cancelled by the immediate contact would have
    // added a second report by now.
    StepSeconds(2);
    EXPECT_EQ(LevelCompleteReports(), 1);
    // The triggers went off with the level end; a late contact (before they deactivate in the
    // physics step) changes nothing.
    trigger().ImmediateOnTriggerEnter(BackCollider(player()));
    trigger().DelayedOnTriggerEnter(BackCollider(player()));
    StepSeconds(2);
    EXPECT_EQ(LevelCompleteReports(), 1);

    // Armed again by the next opened bridge, the delayed volume alone ends it after its delay.
    refs().omGUI_Vexlo_LevelComplete->HideGUI();
    // Arming clears the used mark; without this the contact below would be ignored like the late
    // ones above.
    trigger().ActivateAndReset();
    trigger().DelayedOnTriggerEnter(BackCollider(player()));
    // The two waits bracket the delay: nothing at 0.5 s, and the report is there by 1.1 s.
    StepSeconds(0.5);
    EXPECT_EQ(LevelCompleteReports(), 1);
    StepSeconds(0.6);
    EXPECT_EQ(LevelCompleteReports(), 2);
}

TEST_F(LevelsGame, TheShopsLevelAchievementFollowsTheStartedLevelAndTheBridgeCrossing)
{
    OpenLevels();
    // Looks the achievement up anew on each call, so the value is current and no pointer is kept
    // across the steps.
    const auto levelPoints = [this] {
        return refs()
            .shopItems->GetAchievementTypeByID("Shop_ArcadeLevelAchievement")
            ->savedData.collectedPoints;
    };
    levels().SelectLevel(&Level("levelID_2"));
    PressPlay();
    Step();
    EXPECT_EQ(levelPoints(), 2) << "the start brings it to the level's number";

    // The win selects the third level, but the achievement stays at 2 until the player enters the
    // bridge.
    leveling().CollectEnergy(leveling().GetSelectedLevelTargetPoints());
    EXPECT_EQ(levelPoints(), 2) << "the win alone does not move it";
    vx::GameObject& volume = vx::CurrentWorld().CreateObject("ShopSkinsTrigger");
    auto& shopTrigger = volume.AddComponent<ArcadeShopSkinTrigger>();
    // Set by hand, since this volume is created here and not by the scene; the trigger reaches the
    // shop through it.
    shopTrigger.managersRefs = &refs();
    vx::Collider& mine = BackCollider(player());
    vx::Collider& front =
        *player().snakeHeadModule->snakeHeadFrontCollider->gameObject().GetComponent<vx::Collider>();
    // The first argument takes the place of the volume's own collider; the second, the one
    // entering, decides. The front collider changes nothing, and the back one then raises 2 to 3,
    // so a head passing through with both is counted once.
    shopTrigger.OnTriggerEnter(mine, front);
    EXPECT_EQ(levelPoints(), 2) << "only a head's back collider counts";
    shopTrigger.OnTriggerEnter(mine, BackCollider(player()));
    EXPECT_EQ(levelPoints(), 3) << "crossing into the bridge earns the newly selected level";
}

TEST_F(LevelsGame, ALongerStartBeginsTheLevelPartFilled)
{
    struct Case
    {
        float percentage;
        bool enabled;
        float collected; // after the longer start
        bool won;
    };
    // With a target of 300, 50 % starts at 150 and 99 % at 297. At 100 % the 300 points win at
    // once, which clears the count to 0 and selects level 2; 130 % must give the same single win.
    const Case cases[] = {
        {50, true, 150, false}, {99, true, 297, false}, {100, true, 0, true},
        {130, true, 0, true},   {50, false, 0, false}, // the cohort switched the levels part off
    };
    OpenLevels();
    // Set by the test so that the expected amounts do not depend on the shipped catalogue.
    Level("levelID_1").levelNormalData.targetPoitns = 300;
    PressPlay();
    Step();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percentage);
        // A winning case leaves level 2 selected and the updates paused, so the level is selected
        // again and started anew for each case.
        levels().SelectLevel(&Level("levelID_1"));
        refs().arcadeLevelsStartButtonActions->StartButtonActions();
        refs().longerStartManager->targetPercentage = c.percentage;
        ArcadeStartLongerActions::startLongerEnabled = c.enabled;
        // Has to follow the start actions, which set the count to zero and would wipe the head
        // start.
        refs().arcadeStartLongerActions->TryStartLongerActions();
        EXPECT_FLOAT_EQ(leveling().collectedPoints, c.collected);
        EXPECT_EQ(leveling().levelUpdatesPaused, c.won);
        EXPECT_EQ(levels().GetSelectedLevel() == &Level("levelID_2"), c.won);
    }
}

TEST_F(LevelsGame, TheStartClosesTheBridgeRaisesTheWallAndShowsTheBridgeBehindFromLevelTwo)
{
    OpenLevels();
    vx::World& world = vx::CurrentWorld();
    // Bare named objects are enough, since the test looks at active flags, the wall's position and
    // one text.
    const auto piece = [&world](const char* name) { return &world.CreateObject(name); };
    vx::GameObject& bridgeObject = world.CreateObject("Bridge");
    auto& bridge = bridgeObject.AddComponent<ArcadeBridgeModule>();
    bridge.openBridgeColliders = piece("OpenBridgeColliders");
    bridge.closedBridgeColliders = piece("ClosedBridgeColliders");
    bridge.nextBridge = piece("NextBridge");
    bridge.previousBridge = piece("PreviousBridge");
    auto& lock = bridgeObject.AddComponent<BridgeLockModule>();
    lock.lockArtParent = &piece("LockWall")->transform();
    // The raised position differs from the sunk one used below, so a wall that was not moved
    // cannot pass.
    lock.localPosNormal = vx::Vector3(0, 1, 0);
    lock.LevelLabel = &piece("LockLabel")->AddComponent<vx::Text>();
    // The start actions find the bridge and the lock through these references, so the pieces must
    // be registered before the first start.
    refs().arcadeBridgeModule = &bridge;
    refs().bridgeLockModule = &lock;

    struct Case
    {
        const char* id;
        bool previousBridge;
    };
    for (const Case c : {Case{"levelID_1", false}, Case{"levelID_2", true}, Case{"AL_Proc", true}}) {
        SCOPED_TRACE(c.id);
        levels().SelectLevel(&Level(c.id));
        // As the unlock sequence leaves it: wall sunk, bridge open.
        lock.lockArtParent->SetLocalPosition(vx::Vector3(0, -2, 0));
        // The bridge is opened before each start, so the closed state checked below is the work of
        // the start actions and not left over.
        bridge.OpenBridgeActions();
        refs().arcadeLevelsStartButtonActions->StartButtonActions();
        // The first level has no bridge behind it; the second and the repeating one do.
        EXPECT_EQ(bridge.previousBridge->activeSelf(), c.previousBridge);
        EXPECT_TRUE(bridge.closedBridgeColliders->activeSelf());
        EXPECT_FALSE(bridge.openBridgeColliders->activeSelf());
        EXPECT_TRUE(bridge.nextBridge->activeSelf());
        EXPECT_TRUE(lock.lockArtParent->gameObject().activeSelf());
        EXPECT_EQ(lock.lockArtParent->localPosition(), lock.localPosNormal) << "raised again";
        // The wall's label names the level that is starting, the one this wall has to be unlocked
        // for.
        EXPECT_EQ(lock.LevelLabel->text, Level(c.id).GetDisplayName());
    }
}

TEST_F(LevelsGame, TheArcadeCohortSwitchesTheModeOnAtStartUpWithItsSwitches)
{
    for (const char* cohort : {"", "ArcadeV1"}) {
        SCOPED_TRACE(cohort);
        // Runtime and static state are both cleared, because the mode's switch is static and would
        // carry over from one cohort to the next.
        runtime.reset();
        ResetStaticGameState();
        vx::SdkConfig config;
        config.cohort = cohort;
        // The cohort is read while the game starts up, so it has to be configured before the scene
        // is loaded.
        vx::Sdk::Configure(config);
        LoadWaiting();
        Step(2);
        const bool on = std::string(cohort) == "ArcadeV1";
        EXPECT_EQ(ThreeMinLevelsManager::enabled, on);
        EXPECT_EQ(refs().arcadeLevelsLevelingModule != nullptr, on) << "no levels pieces in the default game";
        EXPECT_EQ(refs().omGUI_Vexlo_LevelComplete != nullptr, on);
    }
    // Covers both passes: the default game has to start without complaining about the missing
    // levels pieces.
    EXPECT_EQ(log.Count(vx::LogLevel::Error), 0);
    // Plays the game left by the last pass, so ArcadeV1 has to stay last in the list; the other
    // cohort has no leveling module to ask.
    PressPlay();
    Step();
    EXPECT_EQ(leveling().selectedLevel, &Level("levelID_1"));
}

TEST_F(LevelsGame, TheScoreLabelsShowOrbsEatenInTheMenuAndInTheGame)
{
    // The levels menu leaves the player's snake roaming under the hidden HUD, so points can be
    // scored before the labels are shown for the first time.
    OpenLevels();
    // Scores while the HUD is still hidden, which is the case the labels could miss if they just
    // listened for changes.
    FeedPlayer();
    const OLScoreManager& keeper = *OLScoreManager::instance;
    // Above zero, so a label that merely shows a fresh 0 cannot pass the checks below.
    ASSERT_GT(keeper.Score(), 0);
    PressPlay();
    Step();
    EXPECT_EQ(LabelText<OLScoreGUI>(), std::to_string(keeper.Score())) << "shown as soon as the HUD is";
    EXPECT_EQ(LabelText<OLHighScoreGUI>(), std::to_string(keeper.Highscore()));

    // The second orb is eaten with the labels in view, so this time the change itself has to reach
    // them.
    FeedPlayer();
    StepSeconds(1); // past the count-up
    EXPECT_EQ(LabelText<OLScoreGUI>(), std::to_string(keeper.Score()));
    EXPECT_EQ(LabelText<OLHighScoreGUI>(), std::to_string(keeper.Highscore()));
}

} // namespace
} // namespace vexlo::testing
