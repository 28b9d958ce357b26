// The level unlock sequence in the game scene: it runs once per won level with no snake able to
// lose, puts the snakes and the orb rows where they belong, opens the bridge into the next arena
// (which the player can then cross, and not before), and the next start closes it again.
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/world.h"
#include "engine/sdk/sdk.h"
#include "engine/ui/event_system.h"
#include "game/core/io_tags.h"
#include "game/core/playfield_bounds.h"
#include "game/gui/gui_hud_manager.h"
#include "game/gui/om_gui_vexlo_loss_screen_tap_to_restart.h"
#include "game/gui/one_method_gui_level_progress_bar.h"
#include "game/gui/show_gui_for.h"
#include "game/levels/arcade_bridge_module.h"
#include "game/levels/arcade_diamond_module.h"
#include "game/levels/arcade_ground_manager.h"
#include "game/levels/arcade_ground_mover.h"
#include "game/levels/arcade_levels_garbage_collector.h"
#include "game/levels/arcade_levels_leveling_module.h"
#include "game/levels/arcade_levels_start_button_actions.h"
#include "game/levels/arcade_next_level_trigger.h"
#include "game/levels/arcade_unlock_level_moduel.h"
#include "game/levels/arcade_vfx_module.h"
#include "game/levels/bridge_lock_module.h"
#include "game/levels/ground_3d_refs.h"
#include "game/levels/levels_scene_fixture.h"
#include "game/levels/om_gui_vexlo_level_complete.h"
#include "game/levels/three_min_levels_manager.h"
#include "game/pickups/ground_skin.h"
#include "game/presentation/camera_follow_zarnik.h"
#include "game/scenes/levels_builder.h"
#include "game/snake/snake_controller.h"
#include "game/snake/snake_destroyer_module.h"
#include "game/snake/snake_module.h"

#include <vector>

namespace vexlo::testing {
namespace {

// Drives the unlock sequence through the real game scene: a test starts a game, Win fills the
// selected level's target, and stepping the world carries the sequence through its stages until
// IsRunning turns false. The fixture also offers the scene's modules and positions measured along
// the bridge, which runs towards positive z. Many checks depend on simulated time, so the waits
// are chosen to land inside a certain stage. Changing a stage's length can move these checks into
// another stage.
class UnlockSequence : public LevelsScene
{
protected:
    /// The levels mode on, a game started.
    void Play(int computers = 0)
    {
        OpenLevels(computers);
        PressPlay();
        Step();
    }
    // Gives the whole target in one call, so points already collected don't matter. The target is
    // read at call time: after a win has moved the selection on, a second call uses the next
    // level's number.
    void Win() { leveling().CollectEnergy(leveling().GetSelectedLevelTargetPoints()); }
    /// Steps until the sequence ends (at most `seconds`).
    void RunSequence(double seconds = 10)
    {
        // One step counts as a sixtieth of a second, so the default 10 seconds allow at most 600
        // steps. Reaching the limit is not reported here; callers find out from their own checks
        // on the step or the result.
        for (int i = 0; i < int(seconds * 60) && unlock().IsRunning(); ++i)
            Step();
    }
    ArcadeUnlockLevelModuel& unlock() { return *refs().arcadeUnlockLevelModuel; }
    ArcadeBridgeModule& bridge() { return *refs().arcadeBridgeModule; }
    ArcadeGroundManager& grounds() { return *refs().arcadeGroundManager; }
    PlayfieldBounds& bounds() { return *refs().playfieldBounds; }
    /// The bridge's start on the arena's rim and its far end.
    vx::Vector3 Rim() { return bridge().nextBridge->transform().position(); }
    vx::Vector3 BridgeEnd() { return refs().arcadeGroundMover->bridgeGround3DRefs->topCenter->position(); }
    /// Free orbs beyond the bridge's end: only the sequence lays orbs there.
    int OrbsBeyondTheBridge()
    {
        std::vector<vx::GameObject*> orbs;
        vx::CurrentWorld().FindGameObjectsWithTag(IOTags::IOEatableObject, orbs);
        int n = 0;
        // Inactive objects carrying the tag are skipped, so just the orbs present in the scene are
        // counted.
        for (vx::GameObject* g : orbs)
            if (g->activeInHierarchy() && g->transform().position().z > BridgeEnd().z) ++n;
        return n;
    }
};

TEST_F(UnlockSequence, RunsOnceWithEverySnakeFrozenAndUnableToLoseThenOpensTheBridge)
{
    Play(3);
    EXPECT_FALSE(bridge().IsOpen());
    Win();
    ASSERT_TRUE(unlock().IsRunning());
    Step(3);
    EXPECT_FALSE(refs().guiHudManager->IsHudShown());
    EXPECT_TRUE(refs().arcadeGroundManager->GetNextGround3DRefs()->gameObject().activeSelf()) << "revealed";
    EXPECT_FALSE(grounds().blackGroundGO->activeSelf());
    for (SnakeRefsCore* s : refs().snakesList)
        EXPECT_FALSE(s->SnakeDestroyerModule->losingEnabled);

    // A killing contact during the sequence changes nothing, and a second win starts nothing.
    player().SnakeDestroyerModule->CancelInvinsible();
    // Invincibility was cancelled first, so that the sequence's own block on losing is what has to
    // stop this kill.
    player().SnakeDestroyerModule->DestroySnakeAndRespawnPlayerActions(true, nullptr);
    Win();
    StepSeconds(2.2); // past the lock zoom and the wall: the snakes stand at their places
    EXPECT_EQ(player().SnakeDestroyerModule->deathCount, 0);
    const vx::Vector3 placed = playerHead().position();
    StepSeconds(0.5);
    // Exact equality is intended: half a second of movement, however slow, would change the
    // position.
    EXPECT_EQ(playerHead().position(), placed) << "frozen";
    EXPECT_TRUE(unlock().IsRunning());

    RunSequence();
    EXPECT_EQ(unlock().Step(), UnlockStep::Done);
    EXPECT_EQ(unlock().CompletedCount(), 1);
    EXPECT_TRUE(bridge().IsOpen());
    // The two collider sets swap: the closed one goes off as the open one comes on.
    EXPECT_FALSE(bridge().closedBridgeColliders->activeSelf());
    EXPECT_TRUE(bridge().openBridgeColliders->activeSelf());
    EXPECT_TRUE(refs().arcadeNextLevelTrigger->immediateTriggerGO->activeSelf()) << "the level end is armed";
    EXPECT_FALSE(refs().arcadeNextLevelTrigger->isUsed);
    EXPECT_TRUE(refs().guiHudManager->IsHudShown());
    for (SnakeRefsCore* s : refs().snakesList)
        EXPECT_TRUE(s->SnakeDestroyerModule->losingEnabled);
    // The camera is back exactly where the follower keeps it.
    CameraFollowZarnik& follow = *CameraFollowZarnik::instance;
    EXPECT_TRUE(follow.enabled());
    EXPECT_LT((follow.cameraTransform->position() - (playerHead().position() + unlock().originalOffset))
                  .magnitude(),
              0.5f);
    StepSeconds(0.5);
    EXPECT_NE(playerHead().position(), placed) << "moving again";
    // Checked again half a second after the end, in case the extra win had merely been queued.
    EXPECT_EQ(unlock().CompletedCount(), 1) << "the second win ran no second sequence";
}

TEST_F(UnlockSequence, ASnakeRespawningDuringTheSequenceStandsStillAndCannotLoseUntilItEnds)
{
    Play(3);
    // Both killed by the player just before the win: one comes back mid-sequence (after its
    // placement), the other only after the sequence is over.
    SnakeRefsCore& early = *refs().snakesList[1];
    SnakeRefsCore& late = *refs().snakesList[2];
    early.SnakeDestroyerModule->respawnAIAfter = 2.3f;
    // Both delays start in the same frame as the win. At 2.4 seconds the first snake is back while
    // the sequence still runs; the second must still be waiting when the sequence ends.
    late.SnakeDestroyerModule->respawnAIAfter = 8.0f;
    for (SnakeRefsCore* s : {&early, &late}) s->SnakeDestroyerModule->DestroySnakeAndRespawnPlayerActions(false, &player());
    ASSERT_TRUE(early.SnakeDestroyerModule->isDestroyed);
    Win();
    ASSERT_TRUE(unlock().IsRunning());
    StepSeconds(2.4);
    ASSERT_FALSE(early.SnakeDestroyerModule->isDestroyed) << "respawned";
    ASSERT_TRUE(unlock().IsRunning());
    EXPECT_FALSE(early.SnakeDestroyerModule->losingEnabled);
    const int deaths = early.SnakeDestroyerModule->deathCount;
    early.SnakeDestroyerModule->DestroySnakeAndRespawnPlayerActions(true, &player());
    EXPECT_EQ(early.SnakeDestroyerModule->deathCount, deaths);
    // Taken after the respawn, so it is the snake's new place that has to stay fixed.
    const vx::Vector3 at = early.snakeModule->GetHead()->position();
    StepSeconds(0.5);
    EXPECT_EQ(early.snakeModule->GetHead()->position(), at) << "frozen like the others";

    RunSequence();
    ASSERT_EQ(unlock().Step(), UnlockStep::Done);
    EXPECT_TRUE(early.SnakeDestroyerModule->losingEnabled);
    StepSeconds(0.5);
    EXPECT_NE(early.snakeModule->GetHead()->position(), at) << "moving with the others";
    // The end of the sequence does not wake a snake still waiting for its respawn.
    ASSERT_TRUE(late.SnakeDestroyerModule->isDestroyed);
    EXPECT_FALSE(late.snakeController->enabled());
    // The late snake returns 8 seconds after its death. With half a second already waited after
    // the sequence, these 4 seconds reach that moment if the sequence took more than about 3.5
    // seconds, and the assertion above needs it to have taken less than about 7.5.
    StepSeconds(4);
    ASSERT_FALSE(late.SnakeDestroyerModule->isDestroyed);
    const vx::Vector3 back = late.snakeModule->GetHead()->position();
    StepSeconds(0.5);
    EXPECT_NE(late.snakeModule->GetHead()->position(), back) << "its respawn starts it";
}

TEST_F(UnlockSequence, PutsThePlayerBeforeTheBridgeAndSharesTheTwoPointsAmongTheOthersByRosterIndex)
{
    Play(7);
    // Seven computer snakes and the player.
    ASSERT_EQ(refs().snakesList.size(), 8u);
    ASSERT_EQ(unlock().enemyRespawnPoints.size(), 2u);
    Win();
    // 1.65 seconds in total. The assertion on the step comes next, so a changed timing fails there
    // and not as a puzzling position error below.
    StepSeconds(1.3 + 0.25 + 0.1);
    ASSERT_EQ(unlock().Step(), UnlockStep::WallDown);
    for (size_t i = 0; i < refs().snakesList.size(); ++i) {
        SnakeRefsCore& s = *refs().snakesList[i];
        SCOPED_TRACE(i);
        const vx::Vector3 head = s.snakeModule->GetHead()->position();
        // The index counts the whole roster, the player included, and is not a running number of
        // computer snakes. A computer snake at index 3 goes to point 1, one at index 4 to point 0,
        // so several share a point.
        const vx::Vector3 want = s.IsLocalPlayer() ? unlock().playerMoveToPoint->position()
                                                   : unlock().enemyRespawnPoints[i % 2]->position();
        // Height is left out of the comparison; just the place on the ground counts.
        EXPECT_NEAR(head.x, want.x, 1e-4f);
        EXPECT_NEAR(head.z, want.z, 1e-4f);
    }
    // Facing the bridge.
    EXPECT_GT(playerHead().forward().z, 0.99f);
}

TEST_F(UnlockSequence, LaysFiftyRowsOfOrbsPerPointStartingExactlyOnThePoints)
{
    Play();
    ASSERT_EQ(unlock().energyPoints.size(), 3u);
    const vx::Vector3 p = unlock().energyPoints[1]->position();
    EXPECT_EQ(unlock().EnergyPosition(p, 0), p);
    const vx::Vector3 row1 = unlock().EnergyPosition(p, 1);
    // Rows advance towards negative z, one unit per row, which is back towards the bridge.
    EXPECT_FLOAT_EQ(row1.z, p.z - 1);
    // For row 1, sin(20) is about 0.913 in radians, so the row lies about 1.37 units to the side
    // of the point. Reading the 20 as degrees would give about 0.51.
    EXPECT_NEAR(row1.x, p.x + 1.5f * std::sin(20.0f), 1e-5f) << "a swing of sin(20 j) radians";
    // Zero beforehand, so the later count belongs to the sequence alone.
    EXPECT_EQ(OrbsBeyondTheBridge(), 0);
    Win();
    RunSequence();
    // Three points with fifty rows each. The last row lies 49 units nearer than its point and must
    // still be beyond the bridge's end to be counted.
    EXPECT_EQ(OrbsBeyondTheBridge(), 150);
}

TEST_F(UnlockSequence, ThePlayerCrossesTheOpenBridgeAndNotTheClosedOne)
{
    Play();
    // One probe 5 units past the rim, on the bridge, and one 20 units past its far end, inside the
    // next arena.
    const vx::Vector3 onBridge = Rim() + vx::Vector3(0, 0, 5);
    const vx::Vector3 nextArena = BridgeEnd() + vx::Vector3(0, 0, 20);
    EXPECT_FALSE(bounds().Contains(onBridge));
    EXPECT_FALSE(bounds().Contains(nextArena));
    // Straight at the closed bridge: the head stays in the arena.
    const auto runAtTheBridge = [&] {
        // Starts 8 units short of the rim and aims beyond the far end. Both runs use the same
        // start, aim and time, so the state of the bridge is what makes the difference.
        playerModule().MoveSnakeToImmediate(Rim() - vx::Vector3(0, 0, 8));
        playerModule().LookAtImmediatly(BridgeEnd() + vx::Vector3(0, 0, 10));
        StepSeconds(4);
    };
    runAtTheBridge();
    EXPECT_LT(playerHead().position().z, Rim().z);

    Win();
    RunSequence();
    EXPECT_TRUE(bounds().Contains(onBridge));
    EXPECT_TRUE(bounds().Contains(nextArena));
    runAtTheBridge();
    EXPECT_GT(playerHead().position().z, BridgeEnd().z) << "over the bridge and into the next arena";
    // Crossing ended the level.
    StepSeconds(1.2);
    EXPECT_TRUE(refs().omGUI_Vexlo_LevelComplete->IsShown());
    EXPECT_FALSE(refs().arcadeBridgeDiamondModule->diamondGO->activeSelf());
}

TEST_F(UnlockSequence, TheTapBuildsTheArenaAfterNextAndTheNextStartClosesTheBridgeOnTheNewGround)
{
    Play();
    // Levels 1 to 3 need three different skins here; with two, level 3 would wrap round to level
    // 1's skin and the checks below could not tell them apart.
    ASSERT_GE(refs().groundSkinsModule->list.size(), 3u);
    GroundSkinsModule& skins = *refs().groundSkinsModule;
    EXPECT_EQ(grounds().GetNextGroundSkin(), skins.GetLevelSkin(2))
        << "level 1 shows level 2's ground beyond";
    const Ground3DRefs& next = *grounds().GetNextGround3DRefs();
    EXPECT_LT((next.bottomCenter->position() - (BridgeEnd() + next.bottomAttachmentOffset)).magnitude(),
              1e-4f)
        << "the next arena's near edge sits on the bridge's end";
    EXPECT_EQ(next.renderersList.front()->sharedMaterial(), skins.GetLevelSkin(2)->arcadeMaterial);
    // Counting builds shows whether an arena was made anew, which comparing skins could not.
    const int builds = grounds().BuildCount();
    grounds().TryCreateNextGround();
    EXPECT_EQ(grounds().BuildCount(), builds) << "the same skin is not built again";

    Win(); // level 2 is selected now
    RunSequence();
    // Ends the level directly instead of steering the player over the bridge, which another test
    // covers.
    refs().arcadeNextLevelTrigger->LevelCompleteActions();
    ASSERT_TRUE(vx::EventSystem::ClickButtonByName("TapToContinueButton"));
    // Level 2 is selected by now, so the ground beyond is level 3's.
    EXPECT_EQ(grounds().GetNextGroundSkin(), skins.GetLevelSkin(3));
    EXPECT_EQ(grounds().BuildCount(), builds + 1);
    EXPECT_EQ(refs().arcadeLevels_garbageCollector->CollectCount(), 1);
    EXPECT_TRUE(log.Contains("Collecting Garbage ..."));
    Step(2);

    PressPlay();
    Step();
    EXPECT_FALSE(bridge().IsOpen());
    // The same probe on the bridge that lies inside the bounds while it is open must be outside
    // again.
    EXPECT_FALSE(bounds().Contains(Rim() + vx::Vector3(0, 0, 5)));
    EXPECT_TRUE(grounds().blackGroundGO->activeSelf());
    EXPECT_FALSE(grounds().GetNextGround3DRefs()->gameObject().activeSelf());
    BridgeLockModule& lock = *refs().bridgeLockModule;
    EXPECT_EQ(lock.lockArtParent->localPosition(), lock.localPosNormal) << "the wall is up again";
    EXPECT_EQ(lock.LevelLabel->text, "Level 2");
    EXPECT_EQ(skins.lastSelectedSkin, skins.GetLevelSkin(2));
    EXPECT_EQ(bounds().gameObject().GetComponent<vx::MeshRenderer>()->sharedMaterial()->color,
              skins.GetLevelSkin(2)->color);
    EXPECT_EQ(bridge().bridgesMaterial->color, skins.GetLevelSkin(2)->bridgeColor);
    EXPECT_TRUE(refs().arcadeBridgeDiamondModule->diamondGO->activeSelf());
    // Covers the whole run, from the first start through the second.
    EXPECT_EQ(log.Count(vx::LogLevel::Error), 0);
}

TEST_F(UnlockSequence, LevelOrdersWalkTheGroundSkinsRoundAndTheLossTapPreparesTheNextArena)
{
    Play();
    GroundSkinsModule& skins = *refs().groundSkinsModule;
    // Orders count from 1, and order 0 gives the first skin as well. Past the end the list starts
    // over: with five skins, order 6 is back at list[0] and order 7 at list[1].
    EXPECT_EQ(skins.GetLevelSkin(0), skins.list[0]);
    EXPECT_EQ(skins.GetLevelSkin(1), skins.list[0]);
    const int count = int(skins.list.size());
    EXPECT_EQ(skins.GetLevelSkin(count + 1), skins.list[0]);
    EXPECT_EQ(skins.GetLevelSkin(count + 2), skins.list[1]);
    // A default-built module has an empty list, where wrapping by its size would divide by zero,
    // so null is expected.
    EXPECT_EQ(GroundSkinsModule().GetLevelSkin(3), nullptr) << "no skins, no skin";

    // Taken as a baseline, so the check measures the loss tap alone, whatever was collected
    // before.
    const int collected = refs().arcadeLevels_garbageCollector->CollectCount();
    player().SnakeDestroyerModule->CancelInvinsible();
    player().SnakeDestroyerModule->DestroySnakeAndRespawnPlayerActions(false, nullptr);
    Step(2); // no video to offer: straight to the loss screen
    ASSERT_TRUE(OMGUI_Vexlo_LossScreenTapToRestart::instance->IsShown());
    ASSERT_TRUE(vx::EventSystem::ClickButtonByName("TapToRestartButton"));
    EXPECT_EQ(refs().arcadeLevels_garbageCollector->CollectCount(), collected + 1);
}

TEST_F(UnlockSequence, TheLevelBarShowsFromTheFirstGameOnAndHidesWithTheHud)
{
    // Spells out what OpenLevels does, because the flag has to be set between loading and
    // switching the mode on.
    LoadWaiting();
    GUIHudManager::includeLevelProgressBar = true; // as the levels cohorts set it
    LevelsBuilder::SwitchOnLevelsMode(vx::CurrentWorld(), refs());
    Step(2);
    OneMethodGUILevelProgressBar& bar = *refs().arcadeLevelProgressBar;
    EXPECT_FALSE(bar.showGUIFor->IsShown()) << "not over the menu";
    PressPlay();
    Step(2);
    EXPECT_TRUE(bar.showGUIFor->IsShown());
    Win();
    // A single step is enough for the HUD to go.
    Step();
    EXPECT_FALSE(bar.showGUIFor->IsShown()) << "the sequence hides the HUD";
    RunSequence();
    EXPECT_TRUE(bar.showGUIFor->IsShown());
}

TEST_F(UnlockSequence, LevelCompleteConfettiBurstsTwoEmittersAtATimeAQuarterSecondApart)
{
    Play();
    ArcadeVFXModule& vfx = *refs().arcadeVFXModule;
    ASSERT_EQ(vfx.particlesList.size(), 6u);
    vfx.EmitLevelCompleteParticles();
    // The first pair fires inside the call itself, before any time passes.
    EXPECT_EQ(vfx.EmittedCount(), 2);
    EXPECT_GT(vfx.particlesList[1]->particleCount(), 0);
    EXPECT_EQ(vfx.particlesList[2]->particleCount(), 0);
    // The pairs are due at 0, 0.25 and 0.5 seconds. The checks come at 0.27 and 0.52, just past
    // each mark, so a slower rhythm fails.
    StepSeconds(0.27);
    EXPECT_EQ(vfx.EmittedCount(), 4);
    StepSeconds(0.25);
    EXPECT_EQ(vfx.EmittedCount(), 6);
    // Four more intervals pass here; starting again from the first emitter would raise the count
    // above 6.
    StepSeconds(1);
    EXPECT_EQ(vfx.EmittedCount(), 6) << "each emitter once";
}

} // namespace
} // namespace vexlo::testing
