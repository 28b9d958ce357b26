/*
 * Ends a level when the local player's head back collider enters a level-end volume, and leads on
 * through the level-complete screen to the main menu. The volumes' callbacks pass through one
 * filter to LevelCompleteActions, at once or by timer; the screen's tap then runs
 * LevelCompleteTapActions, which hands over to ShowMainMenuActions directly or through the advert
 * call. Two pieces of state hold this together: isUsed lets one level end through per arming, and
 * timer holds the pending delayed end.
 */
#include "game/levels/arcade_next_level_trigger.h"

#include "engine/physics/physics.h"
#include "engine/scene/game_object.h"
#include "game/core/managers_refs.h"
#include "game/core/tags_vexlo.h"
#include "game/gui/gui_hud_manager.h"
#include "game/levels/arcade_diamond_module.h"
#include "game/levels/arcade_performance_intensive_actions.h"
#include "game/levels/arcade_vfx_module.h"
#include "game/levels/om_gui_vexlo_level_complete.h"
#include "game/presentation/camera_follow_zarnik.h"
#include "game/score/progress_and_score_manager_vexlo.h"
#include "game/services/advert_placements.h"
#include "game/services/ombrel_manager_vexlo.h"
#include "game/services/vibration_manager_vexlo.h"
#include "game/shop/save_manager_vexlo.h"
#include "game/snake/io_player_data.h"
#include "game/snake/snake_controller.h"
#include "game/snake/snake_destroyer_module.h"
#include "game/snake/snake_head_colliders.h"
#include "game/snake/snake_refs_core.h"
#include "game/snake/snake_size_module.h"
#include "game/util/string_formatter_zarnik.h"

namespace vexlo {

void ArcadeNextLevelTrigger::Awake()
{
    if (awakeDisableTriggerGO) ActivateTriggers(false);
}

void ArcadeNextLevelTrigger::ActivateTriggers(bool on)
{
    // The shop skin volume is switched together with the two level-end volumes, so it also goes
    // off when the level ends. A volume that is not wired is skipped.
    for (vx::GameObject* volume : {immediateTriggerGO, delayedTriggerGO, shopSkinsTrigger})
        if (volume) volume->SetActive(on);
}

void ArcadeNextLevelTrigger::ActivateAndReset()
{
    // The flag is cleared before the volumes come on, so an entry that follows the activation is
    // not turned away by the previous level's end.
    isUsed = false;
    ActivateTriggers(true);
}

bool ArcadeNextLevelTrigger::Counts(vx::Collider& other) const
{
    // The cheap flag and tag tests come before the component lookup.
    if (isUsed || !other.CompareTag(TagsVexlo::HeadBackCollider)) return false;
    const SnakeHeadBackCollider* back = other.gameObject().GetComponent<SnakeHeadBackCollider>();
    // The tag does not say whose head it is, so the owning snake decides; a collider without the
    // component or its refs does not count.
    return back && back->snakeRefsCore && back->snakeRefsCore->IsLocalPlayer();
}

void ArcadeNextLevelTrigger::ImmediateOnTriggerEnter(vx::Collider& other)
{
    OnVolumeEntered(other, true);
}

void ArcadeNextLevelTrigger::DelayedOnTriggerEnter(vx::Collider& other)
{
    OnVolumeEntered(other, false);
}

void ArcadeNextLevelTrigger::OnVolumeEntered(vx::Collider& other, bool immediate)
{
    if (!Counts(other)) return;
    // A new entry replaces the pending end instead of adding a second one. With a delay of 1 s,
    // entries into the delayed volume at 0 s and 0.4 s end the level at 1.4 s, while entering the
    // immediate volume at 0.4 s ends it right then.
    vx::Timer::Cancel(timer);
    timer = {};
    immediatlyLevelComplete = immediate;
    if (immediate) {
        LevelCompleteActions();
        return;
    }
    timer = vx::Timer::Register(
        loadingNextLevelDelay,
        [this] {
            // The timer has fired, so its handle is dropped before the level end runs its own
            // cancel.
            timer = {};
            LevelCompleteActions();
        },
        {}, false, true, this);
}

void ArcadeNextLevelTrigger::LevelCompleteActions()
{
    // A delayed end still pending when the immediate volume already ended the level is void.
    if (isUsed) return;
    // Set before the calls below, so an entry that arrives while they run fails the test in
    // Counts.
    isUsed = true;
    vx::Timer::Cancel(timer);
    timer = {};
    ActivateTriggers(false);
    if (ArcadeDiamondModule* diamond = managersRefs ? managersRefs->arcadeBridgeDiamondModule : nullptr) {
        diamond->ActivateDiamond(false);
        diamond->DiamondVFXActions();
    }
    if (VibrationManagerVexlo* vibration = managersRefs ? managersRefs->vibrationManagerVexlo : nullptr)
        vibration->ItemVibrate();
    if (CameraFollowZarnik* follow = CameraFollowZarnik::instance) follow->SetEnabled(false);
    SnakeRefsCore* player = managersRefs ? managersRefs->localPlayer : nullptr;
    // Only movement is paused here; ShowMainMenuActions lifts this pause again before it applies
    // the full one.
    if (player && player->snakeController) player->snakeController->PauseSnakeMovementOnly();
    // The save comes before the screen, so it does not depend on the player tapping.
    if (managersRefs && managersRefs->saveManagerVexlo) managersRefs->saveManagerVexlo->SaveAllData();
    if (managersRefs && managersRefs->guiHudManager) managersRefs->guiHudManager->HideHudGUI();
    if (managersRefs && managersRefs->arcadeVFXModule) managersRefs->arcadeVFXModule->EmitLevelCompleteParticles();
    OMGUI_Vexlo_LevelComplete* screen = managersRefs && managersRefs->omGUI_Vexlo_LevelComplete
                                            ? managersRefs->omGUI_Vexlo_LevelComplete
                                            : OMGUI_Vexlo_LevelComplete::instance;
    // The callback holds a plain pointer to this trigger, which therefore has to be alive when the
    // tap comes.
    if (screen) screen->ShowGUI([this] { LevelCompleteTapActions(); });
    ProgressAndScoreManagerVexlo* progress = managersRefs ? managersRefs->progressAndScoreManager : nullptr;
    // The ratio is scaled before it is reported: 0.25 becomes 2500. Without a progress manager the
    // result is 0.
    OmbrelManagerVexlo::OnGameFinished(true, (progress ? progress->GetProgressRatio() : 0.0f) * 10000.0f);
}

void ArcadeNextLevelTrigger::LevelCompleteTapActions()
{
    OmbrelManagerVexlo* ombrel = managersRefs && managersRefs->ombrelManagerVexlo
                                     ? managersRefs->ombrelManagerVexlo
                                     : OmbrelManagerVexlo::instance;
    // The way to the menu is passed on as a callback, to follow the advert step. Without a manager
    // it is called directly, so the tap still reaches the menu.
    if (ombrel)
        AdvertPlacements::InterstitialAfterLevel(*ombrel, showAdOnLevelEnd,
                                                 [this] { ShowMainMenuActions(); });
    else
        ShowMainMenuActions();
    // Built while the screens hide the scene, without waiting for the advert.
    if (managersRefs && managersRefs->arcadePerformanceIntensiveActions)
        managersRefs->arcadePerformanceIntensiveActions->LevelCompleteTapActions();
}

void ArcadeNextLevelTrigger::ShowMainMenuActions()
{
    SnakeRefsCore* player = managersRefs ? managersRefs->localPlayer : nullptr;
    // This also covers missing managersRefs, since player is null then, which is why managersRefs
    // is used below without another test.
    if (!player) return;
    if (player->snakeController) {
        player->snakeController->UnPauseSnakeMovementOnly();
        player->snakeController->PauseSnake();
    }
    if (player->snakeSizeModule) player->snakeSizeModule->DestroyPlayerAndCreateEnergy(false, true);
    ProgressAndScoreManagerVexlo* progress = managersRefs->progressAndScoreManager;
    // The best ratio and the name are read before the points and the score are cleared at the end.
    const float best = progress ? progress->GetBestRatio() : 0.0f;
    const std::string name = player->ioPlayerData ? player->ioPlayerData->playerName : std::string();
    if (player->SnakeDestroyerModule)
        player->SnakeDestroyerModule->ShowMainMenuActions(StringFormatterZarnik::GetPercentage_DD_FF(best),
                                                          name, best);
    if (player->ioPlayerData) player->ioPlayerData->SetPoints(0);
    if (progress) progress->UpdatePlayerScore(0);
}

void ArcadeNextLevelVolume::OnTriggerEnter(vx::Collider& /*mine*/, vx::Collider& other)
{
    if (!trigger) return;
    if (immediate)
        trigger->ImmediateOnTriggerEnter(other);
    else
        trigger->DelayedOnTriggerEnter(other);
}

} // namespace vexlo
