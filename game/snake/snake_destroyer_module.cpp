/*
 * Takes a snake from a fatal contact to its next placement. One entry point filters out deaths
 * that do not count, records the rest, credits the killer and then branches. A computer snake
 * comes back by timer or within the same call, while the local player is parked far away and goes
 * through second chance, loss screen, advert and main menu. isDestroyed ties this together: it
 * blocks further deaths until a placement or ResetLostStatus clears it. The figures for the
 * screens are read at the moment of death and travel along the chain as copies, because the points
 * are zeroed on the way.
 */
#include "game/snake/snake_destroyer_module.h"
#include "game/levels/arcade_levels_leveling_module.h"
#include "game/levels/arcade_performance_intensive_actions.h"
#include "game/levels/arcade_unlock_level_moduel.h"
#include "game/levels/three_min_levels_manager.h"

#include "game/core/playfield_bounds.h"

#include "game/presentation/camera_follow_zarnik.h"
#include "game/presentation/snake_vfx_module.h"
#include "game/presentation/vfx_particles_manager.h"
#include "game/snake/snake_head_module.h"
#include "game/skins/snake_skin_module.h"
#include "game/menu_snake/menu_snake_manager.h"
#include "game/score/crown_module_zarnik.h"
#include "game/score/ol_score_manager.h"
#include "game/score/progress_and_score_manager_vexlo.h"
#include "game/score/score_board_manager_vexlo.h"
#include "game/util/game_sounds.h"
#include "game/util/string_formatter_zarnik.h"

#include "engine/localization/localization.h"
#include "engine/log/log.h"
#include "game/gui/gui_hud_manager.h"
#include "game/gui/om_gui_vexlo_loss_screen_tap_to_restart.h"
#include "game/gui/om_gui_vexlo_main_menu.h"
#include "game/gui/om_gui_vexlo_second_chance.h"
#include "game/gui/screen_top_notifier.h"
#include "game/gui/second_chance_manager.h"
#include "game/gui/tips_manager_vexlo.h"
#include "game/services/advert_placements.h"
#include "game/services/analytics_manager_vexlo.h"
#include "game/services/ombrel_manager_vexlo.h"
#include "game/services/vibration_manager_vexlo.h"
#include "game/snake/visible_joystick_module.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "game/core/managers_refs.h"
#include "game/pickups/fever_mode_timer_module.h"
#include "game/pickups/energy_spawn_manager.h"
#include "game/pickups/snake_items_module.h"
#include "game/services/rv_in_game_speed_module.h"
#include "game/shop/save_manager_vexlo.h"
#include "game/snake/io_player_data.h"
#include "game/snake/snake_arrow_controller.h"
#include "game/snake/snake_controller.h"
#include "game/snake/snake_kill_module.h"
#include "game/pickups/ground_skins_manager.h"
#include "game/snake/snake_module.h"
#include "game/snake/snake_refs_core.h"
#include "game/snake/snake_size_module.h"

namespace vexlo {

void SnakeDestroyerModule::Awake()
{
    // A reference that is already set wins; the lookup on the same object is a fallback.
    if (!snakeRefsCore) snakeRefsCore = GetComponent<SnakeRefsCore>();
}

// The order matters: guards, death record, kill credit, item drop, and only then the branch that
// moves or cuts the snake. The record and the drops depend on the body still being where it died.
void SnakeDestroyerModule::DestroySnakeAndRespawnPlayerActions(bool createEnergy, SnakeRefsCore* destroyerSnake,
                                                               DeathCause cause, const vx::Collider* killerPart)
{
    if (!losingEnabled) {
        vx::Log::Info("LOSING IS DISABLED, WONT LOSE");
        return;
    }
    if (!snakeRefsCore) return;
    // An invincible snake leaves here before anything is recorded, so the crash counts no death
    // and credits no kill. This holds for computer snakes too, but only the local player's crash
    // is reported to the fever.
    if (isInvincible) {
        // In fever the crash costs the fever instead of the life.
        if (snakeRefsCore->IsLocalPlayer())
            if (FeverModeTimerModule* fever = FeverTimer(snakeRefsCore->managersRefs))
                fever->TryRegisterPlayerInvincibleLost();
        return;
    }
    // isDestroyed alone does not catch everything: a computer snake killed out of the player's
    // view is placed again inside this call, which clears the flag while contacts of the same step
    // may still arrive.
    if (isDestroyed || DiedThisStep()) return;
    // Set before the kill is credited and the events are raised, so a nested call for this snake
    // stops at the guard above.
    isDestroyed = true;
    ++deathCount;
    deathFrame = vx::Time::frameCount();
    deathFixedTime = vx::Time::State().fixedTime;
    lastDeath.killer = destroyerSnake;
    // A head cause without a killer is recorded as false, so a true value implies that killer is
    // not null.
    lastDeath.metKillerHead = destroyerSnake && cause == DeathCause::SnakeHead;
    // The position of the met part's transform, not the exact point of touch. Without a part the
    // snake's own head stands in, which works only because the snake has not been moved yet.
    if (killerPart)
        lastDeath.contactPoint = killerPart->transform().position();
    else if (snakeRefsCore->snakeModule && snakeRefsCore->snakeModule->GetHead())
        lastDeath.contactPoint = snakeRefsCore->snakeModule->GetHead()->position();
    // Leaves after the record but before any consequence: no kill credit, no orbs, no loss flow.
    // The snake stays marked dead until something places it or resets the flag.
    if (testDisableDestroyingPlayer) return;

    // The victim is handed over with its points and body untouched; both are reduced further down.
    if (destroyerSnake && destroyerSnake->snakeKillModule)
        destroyerSnake->snakeKillModule->RegisterKill(snakeRefsCore);
    // Matters only for computer snakes: decides between a death that is played out and a silent
    // respawn. With tweenAllKills off, one computer snake killing another gives false, and a kill
    // by the local player gives true.
    const bool visible = tweenAllKills || (destroyerSnake && destroyerSnake->IsLocalPlayer());
    if (SnakeItemsModule* items = snakeRefsCore->snakeItemsModule) items->DropAllItems();

    SnakeSizeModule* size = snakeRefsCore->snakeSizeModule;
    SnakeController* controller = snakeRefsCore->snakeController;
    if (snakeRefsCore->IsAI()) {
        if (snakeRefsCore->ioPlayerData) snakeRefsCore->ioPlayerData->SetPoints(0);
        if (visible) {
            if (createEnergy && size) size->CreateEnergy();
            if (SnakeVFXModule* vfx = snakeRefsCore->snakeVFXModule) vfx->KillPulseBodyParts();
            if (controller) controller->PauseSnake();
            // At most one respawn may be pending, or the snake would be teleported a second time
            // in the middle of its new life. Until the timer fires it stays paused and isDestroyed
            // stays true, so contacts with the remains are ignored.
            vx::Timer::Cancel(aiRespawnTimer);
            aiRespawnTimer = vx::Timer::Register(
                respawnAIAfter, [this] { RespawnAI(); }, {}, false, false, this);
        } else {
            // Nobody is meant to watch this death, so the snake is neither paused nor delayed. The
            // move clears isDestroyed before this method returns.
            if (size) size->DestroyPlayerAndCreateEnergy(createEnergy, true);
            MoveSnakeToNewPosition();
        }
        RefreshScoreBoardIfCrowned();
        return;
    }

    // The local player. A fever ends with the player's life: a revive's short shield would
    // otherwise stand in for the fever's, and the first crash after it would kill mid-fever.
    if (snakeRefsCore->managersRefs && snakeRefsCore->managersRefs->vibrationManagerVexlo)
        snakeRefsCore->managersRefs->vibrationManagerVexlo->DestroyedVibrate();
    if (FeverModeTimerModule* fever = FeverTimer(snakeRefsCore->managersRefs)) fever->CancelFeverOnPlayerLoss();
    PlayGameSound(GameSound::Death);
    IOPlayerData* data = snakeRefsCore->ioPlayerData;
    // Copied to members now, because LostGUIAndActions later sets the points to 0.
    beforeDestroyedKillCount = data ? data->KillCount() : 0;
    beforeDestroyedPoints = data ? data->GetPoints() : 0;
    ManagersRefs* refs = snakeRefsCore->managersRefs;
    ProgressAndScoreManagerVexlo* progress = refs ? refs->progressAndScoreManager : nullptr;
    beforeDestroyedProgressRatio = progress ? progress->GetProgressRatioFromPoints(beforeDestroyedPoints) : 0;
    const std::string killCountString = "x" + std::to_string(beforeDestroyedKillCount);
    // Raised after the values above are stored and before the snake is cut or moved, so listeners
    // find both the final figures and the body in place. It fires on each recorded death of the
    // player, also one followed by a revive.
    SnakeEvents::LocalPlayerDied.Raise(cause);
    if (size) {
        // Orbs first, cut second: after the cut the parts from respawnSize on are gone and could
        // no longer be turned into orbs.
        if (createEnergy) size->CreateEnergy();
        size->CutAllPartsFrom(size->respawnSize);
    }
    // The camera is released before the snake is parked; otherwise it would follow the head to
    // kParkedPosition. LocalPlayerPlayButtonActions attaches it again.
    if (CameraFollowZarnik* follow = CameraFollowZarnik::instance) {
        follow->target = nullptr;
        follow->SetEnabled(false);
    }
    // The player's snake vanishes in a puff of clouds where it died.
    if (VFXParticlesManager* particles = VFXParticlesManager::instance)
        if (const vx::Transform* head = snakeRefsCore->snakeModule ? snakeRefsCore->snakeModule->GetHead() : nullptr)
            particles->EmitLossPoofClouds(head->position());
    // Moves the snake directly instead of through MoveSnakeToNewPosition, so isDestroyed stays
    // true and the parked player cannot die again.
    if (snakeRefsCore->snakeModule) snakeRefsCore->snakeModule->MoveSnakeToImmediate(kParkedPosition);
    if (controller) controller->PauseSnake();
    // The arrow would stay where the snake died, in the middle of the stopped camera's view.
    if (SnakeArrowController* arrow = snakeRefsCore->snakeArrowController) arrow->SetVisible(false);
    // The steering hint leaves with the player's life: it would sit over the second-chance and
    // loss screens (a player who died before tapping enough never dismissed it).
    if (refs && refs->tutorialCanvas) refs->tutorialCanvas->SetActive(false);

    if (ThreeMinLevelsManager::enabled && refs && refs->arcadeLevelsLevelingModule)
        refs->arcadeLevelsLevelingModule->TryUpdateLossScreen();
    // The ratios and texts are fixed here, since the loss screen may open seconds later, after a
    // declined second chance.
    const float progressRatio = progress ? progress->GetProgressRatio() : 0;
    AnalyticsManagerVexlo::LogGameEndOurs(progressRatio * 100);
    const std::string progressString = StringFormatterZarnik::GetPercentage_DD_FF(progressRatio);
    const float bestProgressRatio = progress ? progress->GetBestRatio() : 0;
    const std::string bestProgressString = StringFormatterZarnik::GetPercentage_DD_FF(bestProgressRatio);
    const std::string playerName = data ? data->playerName : std::string();

    SecondChanceManager* secondChance = refs ? refs->secondChanceManager : nullptr;
    // OfferSecondChance uses the managers and the screen instance without checking them. A
    // non-null secondChance proves that refs is set, and the instance is tested here, so neither
    // test may be dropped.
    const bool offer = !leavingForMainMenu && secondChance && OMGUI_Vexlo_SecondChance::instance &&
                       secondChance->IsSecondChanceAvailable();
    if (offer) {
        OfferSecondChance(killCountString, progressRatio, progressString, playerName, bestProgressRatio,
                          bestProgressString);
    } else {
        if (!leavingForMainMenu) vx::Log::Info("no second chance is available");
        // With no offer the loss actions run within this call, so the player's points are already
        // 0 when the lines below save and refresh the board.
        LostGUIAndActions(killCountString, progressRatio, progressString, playerName, bestProgressRatio,
                          bestProgressString);
    }

    // Save-all writes the score keeper's high score through its hook.
    if (ManagersRefs* refs = snakeRefsCore->managersRefs)
        if (refs->saveManagerVexlo) refs->saveManagerVexlo->SaveAllData();
    RefreshScoreBoardIfCrowned();
}

void SnakeDestroyerModule::RefreshScoreBoardIfCrowned()
{
    if (!updateOffscreenArrowOnLoss || !snakeRefsCore || !snakeRefsCore->snakeHeadModule) return;
    CrownModuleZarnik* crown = snakeRefsCore->snakeHeadModule->crownModuleZarnik;
    ManagersRefs* refs = snakeRefsCore->managersRefs;
    if (crown && crown->HasGoldenOrSilverCrown() && refs && refs->scoreBoardManagerVexlo)
        refs->scoreBoardManagerVexlo->UpdateScores();
}

void SnakeDestroyerModule::RespawnAI()
{
    // The timer has fired; emptying the handle keeps a later Cancel from acting on a finished
    // timer.
    aiRespawnTimer = {};
    if (!snakeRefsCore) return;
    // Before the cut: the parts going back to the pool must not come out of it shrunk.
    if (SnakeVFXModule* vfx = snakeRefsCore->snakeVFXModule) vfx->ResetTweensAndScale();
    if (SnakeSizeModule* size = snakeRefsCore->snakeSizeModule) {
        size->CutAllPartsFrom(size->respawnSize);
        size->ResetSnakeSizeAndAllParamsAndPoints();
    }
    SnakeController* controller = snakeRefsCore->snakeController;
    // A Timeline snake gets its size reset but no arena spot and no unpausing: it stays paused out
    // of bounds, though no longer marked dead.
    if (controller && controller->movementType == MovementTypeEnum::Timeline) {
        MoveSnakeOutOfBounds_timeline__timeline__timeline__timeline_();
        return;
    }
    // Placed before it is unpaused, so that steering resumes from the new spot and not from where
    // the snake died.
    MoveSnakeToNewPosition();
    if (controller) controller->UnPauseSnake();
    // Back during a level unlock: frozen and safe like everyone else until it ends.
    if (ManagersRefs* refs = snakeRefsCore->managersRefs)
        if (refs->arcadeUnlockLevelModuel) refs->arcadeUnlockLevelModuel->HoldRespawnedSnake(*snakeRefsCore);
}

// Every way out of the offer ends in one of two places: the reward goes to the second-chance
// manager, and skipping, the countdown's end or a failed advert goes to LostGUIAndActions.
void SnakeDestroyerModule::OfferSecondChance(const std::string& killCountString, float progressRatio,
                                             const std::string& progressString, const std::string& playerName,
                                             float bestProgressRatio, const std::string& bestProgressString)
{
    ManagersRefs* refs = snakeRefsCore->managersRefs;
    AdvertPlacements::SecondChanceOffered();
    if (refs->visibleJoystickModule) refs->visibleJoystickModule->TryShowJoystick(false);
    // The texts are captured by value because the parameters refer to locals of the death method,
    // which has returned by the time a button is pressed. The module itself is captured as a plain
    // pointer and has to outlive the screen.
    const auto lost = [this, killCountString, progressRatio, progressString, playerName, bestProgressRatio,
                       bestProgressString] {
        LostGUIAndActions(killCountString, progressRatio, progressString, playerName, bestProgressRatio,
                          bestProgressString);
    };
    const auto watch = [this, lost] {
        ManagersRefs* r = snakeRefsCore->managersRefs;
        // Brings back the joystick hidden when the offer opened; if the advert gives no reward,
        // LostGUIAndActions hides it again.
        if (r->visibleJoystickModule) r->visibleJoystickModule->TryShowJoystick(true);
        OmbrelManagerVexlo* ombrel = r->ombrelManagerVexlo ? r->ombrelManagerVexlo : OmbrelManagerVexlo::instance;
        // Without an advert service no reward can be earned, so watching counts as declining and
        // the player still reaches the loss screen.
        if (!ombrel) {
            lost();
            return;
        }
        AdvertPlacements::SecondChance(
            *ombrel, r->rvInGame_speedModule, ScreenTopNotifier(),
            [r] {
                // isDestroyed is not cleared here; the revive is left to the second-chance
                // manager.
                if (r->secondChanceManager) r->secondChanceManager->RewardedAdWatchedActions();
            },
            lost);
    };
    OMGUI_Vexlo_SecondChance::instance->ShowGUI(kSecondChanceSeconds, kSecondChanceSeconds, watch, lost, lost,
                                                true, true, true);
}

void SnakeDestroyerModule::LostGUIAndActions(const std::string& killCountString, float progressRatio,
                                             const std::string& progressString, const std::string& playerName,
                                             float bestProgressRatio, const std::string& bestProgressString)
{
    // Reports the misuse but does not return, which is why the lines below keep checking
    // snakeRefsCore.
    if (!snakeRefsCore || !snakeRefsCore->IsLocalPlayer()) {
        vx::Log::Error("This SHOULD ONLY BE CALLED FROM LOCAL PLAYER !!!");
        vx::Log::Break();
    }
    ManagersRefs* refs = snakeRefsCore ? snakeRefsCore->managersRefs : nullptr;
    if (refs && refs->visibleJoystickModule) refs->visibleJoystickModule->TryShowJoystick(false);
    if (refs && refs->rvInGame_speedModule) refs->rvInGame_speedModule->TryCancelSpeedBoost();
    if (FeverModeTimerModule* fever = FeverTimer(refs)) fever->CancelFeverOnPlayerLoss();

    // "New Highscore!" only after a best beaten in this game; the flag is cleared so the next
    // game may celebrate again.
    OLScoreManager* keeper = OLScoreManager::instance;
    const bool newHighscore = keeper && keeper->isNewHighscoreInScene;
    if (keeper) keeper->isNewHighscoreInScene = false;

    // Leaving through the pause menu skips the loss screen only. The game-over event, the resets
    // and the final report below still run, so the next game starts from the same state as after
    // an ordinary loss.
    if (leavingForMainMenu) {
        leavingForMainMenu = false;
    } else {
        const std::string title = newHighscore ? kNewHighscoreTitle : vx::Localization::Translate("UI_Loss_NeverGiveUp");
        const std::string tapText = vx::Localization::Translate("UI_Loss_TapToRestart");
        if (hideHudGUIOnLossScreen && refs && refs->guiHudManager) refs->guiHudManager->HideHudGUI();
        OMGUI_Vexlo_LossScreenTapToRestart* loss =
            refs && refs->omGUIVexloLossScreen ? refs->omGUIVexloLossScreen : OMGUI_Vexlo_LossScreenTapToRestart::instance;
        if (loss)
            loss->ShowGUI(title, progressString, tapText, progressRatio,
                          [this, playerName, bestProgressRatio, bestProgressString] {
                              LossScreenTapped(bestProgressString, playerName, bestProgressRatio);
                          },
                          killCountString);
    }

    // Unlike LocalPlayerDied, this marks the end of the run: it is not raised when the player is
    // revived. It comes before the resets, so listeners can still read the final points.
    if (snakeRefsCore && snakeRefsCore->IsLocalPlayer()) SnakeEvents::LocalPlayerGameOver.Raise();
    if (snakeRefsCore && snakeRefsCore->snakeSizeModule)
        snakeRefsCore->snakeSizeModule->ResetSnakeSizeAndAllParamsAndPoints();
    // The loss screen already holds its own copies of the results, so zeroing the points does not
    // change what it shows.
    if (refs && refs->localPlayer)
        if (IOPlayerData* local = refs->localPlayer->ioPlayerData) local->SetPoints(0);
    if (refs && refs->progressAndScoreManager) refs->progressAndScoreManager->UpdatePlayerScore(0);
    // Reported in hundredths of a percent: a ratio of 0.425 is sent as 4250, while the analytics
    // call at death receives 42.5 for the same game.
    OmbrelManagerVexlo::OnGameFinished(progressRatio * 10000.0f);
}

void SnakeDestroyerModule::LossScreenTapped(const std::string& bestProgressString, const std::string& playerName,
                                            float bestProgressRatio)
{
    ManagersRefs* refs = snakeRefsCore ? snakeRefsCore->managersRefs : nullptr;
    // The levels mode prepares the next arena while the loss screen still hides the scene.
    if (ThreeMinLevelsManager::enabled && refs && refs->arcadePerformanceIntensiveActions)
        refs->arcadePerformanceIntensiveActions->LossTapActions();
    OmbrelManagerVexlo* ombrel = refs && refs->ombrelManagerVexlo ? refs->ombrelManagerVexlo : OmbrelManagerVexlo::instance;
    // Copies again, because the menu may open only after the advert closes, when the caller's
    // strings may be gone.
    const auto menu = [this, bestProgressString, playerName, bestProgressRatio] {
        ShowMainMenuActions(bestProgressString, playerName, bestProgressRatio);
    };
    // Without an advert service the menu opens directly, so the tap leads on in either case.
    if (ombrel)
        AdvertPlacements::InterstitialAfterLoss(*ombrel, menu);
    else
        menu();
}

// Shared by the loss screen's tap and the pause menu's exit. Each manager is checked on its own,
// so a scene without a HUD or tips still gets its menu.
void SnakeDestroyerModule::ShowMainMenuActions(const std::string& bestProgressString, const std::string& playerName,
                                               float bestProgressRatio)
{
    ManagersRefs* refs = snakeRefsCore ? snakeRefsCore->managersRefs : nullptr;
    if (refs && refs->guiHudManager) refs->guiHudManager->HideHudGUI();
    // The in-game steering hint leaves with the game.
    if (refs && refs->tutorialCanvas) refs->tutorialCanvas->SetActive(false);
    OMGuiVexloMainMenu* menu =
        refs && refs->oMGuiVexloMainMenu ? refs->oMGuiVexloMainMenu : OMGuiVexloMainMenu::instance;
    if (menu) menu->ShowGUI(bestProgressString, playerName, bestProgressRatio, {});
    if (refs && refs->tipsManagerVexlo) refs->tipsManagerVexlo->ShowNextLabel();
    if (refs && refs->menuSnakeManager) refs->menuSnakeManager->ShowMenuSnakeActions();
}

void SnakeDestroyerModule::LeaveGameForMainMenu()
{
    // A player who is already dead is in the second-chance or loss flow, and a second ending would
    // report the game twice.
    if (!snakeRefsCore || !snakeRefsCore->IsLocalPlayer() || isDestroyed) return;
    ManagersRefs* refs = snakeRefsCore->managersRefs;
    ProgressAndScoreManagerVexlo* progress = refs ? refs->progressAndScoreManager : nullptr;
    // Must come before the death call, whose invincibility guard would otherwise return and leave
    // the game running.
    CancelInvinsible();
    const bool wasLosing = losingEnabled;
    // Forced on for this one call, because a game with losing disabled must still be able to end;
    // the previous setting is restored right after.
    losingEnabled = true;
    leavingForMainMenu = true;
    // No orbs and no killer: nobody is credited, and the recorded contact point is the player's
    // own head.
    DestroySnakeAndRespawnPlayerActions(false, nullptr, DeathCause::LeftGame);
    losingEnabled = wasLosing;
    // LostGUIAndActions normally clears this already. Clearing it again covers a death call that
    // returned early, after which the next real loss would lack its loss screen.
    leavingForMainMenu = false;
    const float best = progress ? progress->GetBestRatio() : 0;
    const std::string name = snakeRefsCore->ioPlayerData ? snakeRefsCore->ioPlayerData->playerName : std::string();
    // Goes straight to the menu, without the interstitial that follows a tap on the loss screen.
    ShowMainMenuActions(StringFormatterZarnik::GetPercentage_DD_FF(best), name, best);
}

// The skins and the camera are refreshed on each press, including the first one, which then leaves
// early because the snake already stands where the scene put it.
void SnakeDestroyerModule::LocalPlayerPlayButtonActions()
{
    if (ManagersRefs* refs = snakeRefsCore ? snakeRefsCore->managersRefs : nullptr)
        if (refs->groundSkinsManager) refs->groundSkinsManager->LocalPlayerPlayButtonActions();
    if (snakeRefsCore && snakeRefsCore->snakeSkinModule) snakeRefsCore->snakeSkinModule->ApplySelectedShopSkin(true);
    CameraFollowZarnik* follow = CameraFollowZarnik::instance;
    if (follow && snakeRefsCore && snakeRefsCore->snakeModule && snakeRefsCore->snakeModule->GetHead()) {
        SnakeHeadModule* head = snakeRefsCore->snakeHeadModule;
        // The head's 3D model is preferred as the camera target, with the plain head transform as
        // the fallback.
        follow->target = head && head->snakeHead3DModelTransform ? head->snakeHead3DModelTransform
                                                                 : snakeRefsCore->snakeModule->GetHead();
        follow->SetEnabled(true);
    }
    // The flag is static, so it is shared by all instances and survives a new module being
    // created; only the first press of the application takes this exit.
    if (!playButtonWasPressed) {
        playButtonWasPressed = true;
        return;
    }
    // Order matters: the move brings the snake back from its parking place and clears isDestroyed,
    // then the camera snaps to the new spot, and only then does steering start.
    MoveSnakeToNewPosition();
    if (follow) follow->ResetOffsetAndReposition();
    if (snakeRefsCore && snakeRefsCore->snakeController) snakeRefsCore->snakeController->UnPauseSnake();
    ManagersRefs* refs = snakeRefsCore ? snakeRefsCore->managersRefs : nullptr;
    if (refs && refs->secondChanceManager) refs->secondChanceManager->ResetSecondChanceUsedThisRun();
}

bool SnakeDestroyerModule::DiedThisStep() const
{
    // Both values are needed. Two physics steps can share a frame: a death in frame 500 at fixed
    // time 10.00 no longer counts at 10.02. Without a new step the fixed time stays the same over
    // several frames, and there the frame number tells them apart. The initial -1 matches no real
    // frame.
    return deathFrame == vx::Time::frameCount() && deathFixedTime == vx::Time::State().fixedTime;
}

void SnakeDestroyerModule::MakeInvinsibleFor(float duration)
{
    isInvincible = true;
    // Without this the old timer would end the new shield. A 5 s shield renewed for 3 s after 4 s
    // lasts until second 7, not 5. Renewing can also shorten it: 2 s requested after 1 s ends it
    // at second 3.
    vx::Timer::Cancel(invincibleTimer);
    invincibleTimer = vx::Timer::Register(
        duration,
        [this] {
            isInvincible = false;
            invincibleTimer = {};
        },
        {}, false, false, this);
}

void SnakeDestroyerModule::CancelInvinsible()
{
    isInvincible = false;
    vx::Timer::Cancel(invincibleTimer);
    invincibleTimer = {};
}

void SnakeDestroyerModule::MoveSnakeToNewPosition()
{
    MoveSnakeToNewPosition(defaultPositionsChecksCount);
}

void SnakeDestroyerModule::MoveSnakeToNewPosition(int positionsChecksCount)
{
    const vx::Vector3 p = GetSafeRespawnPosition(positionsChecksCount);
    if (snakeRefsCore && snakeRefsCore->snakeModule) snakeRefsCore->snakeModule->MoveSnakeToImmediate(p);
    // Cleared after the teleport, so a contact reported during the move still meets the death
    // guard. From here on the snake can die again.
    isDestroyed = false;
}

vx::Vector3 SnakeDestroyerModule::RandomRespawnCandidate() const
{
    EnergySpawnManager* arena = EnergySpawnManager::instance;
    // Without an orb area the candidate is the origin, which still goes through the clamp below.
    const vx::Vector3 p = arena ? arena->GetRandomPosition() : vx::Vector3{};
    // Orbs may lie out to the wall ring, heads stop a margin inside it: a head placed on an
    // orb spot beyond the bounds would start outside the playable area.
    const ManagersRefs* refs = snakeRefsCore ? snakeRefsCore->managersRefs : nullptr;
    return refs && refs->playfieldBounds ? refs->playfieldBounds->Clamp(p) : p;
}

// Draws random spots and tests each for nearby snakes. A count of 100 means at most 100 tests and
// 101 draws: the last spot is returned untested, so the search ends even in a crowded arena. A
// count of 0 or less returns the first draw untested.
vx::Vector3 SnakeDestroyerModule::GetSafeRespawnPosition(int positionsChecksCount)
{
    vx::Vector3 p = RandomRespawnCandidate();
    if (positionsChecksCount <= 0) return p;

    const SnakeRefsCore* local =
        snakeRefsCore && snakeRefsCore->managersRefs ? snakeRefsCore->managersRefs->localPlayer : nullptr;
    const bool ai = snakeRefsCore && snakeRefsCore->IsAI();
    // Squared once to compare without a square root. With a radius of 8 this is 64, so a player's
    // head 6 and 5 units away on two axes gives 61 and counts as near.
    const float r2 = nearbyPlayerRadius * nearbyPlayerRadius;
    int checks = positionsChecksCount;
    while (true) {
        const int found = vx::Physics::OverlapSphereNonAlloc(p, nearbyPlayerRadius, colliders.data(),
                                                             int(colliders.size()), snakesLayerMask);
        if (found <= 0) return p;
        // Only computer snakes may settle for a spot with snakes around. The local player keeps
        // drawing until a spot is empty or the tries run out.
        if (ai) {
            // An empty body list is ruled out before the head is dereferenced. With no local
            // player, or one without a body, nobody counts as near.
            const bool playerNear = local && local->snakeModule && !local->snakeModule->bodyParts.empty() &&
                                    (local->snakeModule->GetHead()->position() - p).sqrMagnitude() < r2;
            // This check overwrites the shared colliders buffer, which is fine here because only
            // the count of the first query was used.
            if (!playerNear && ClearOfOtherSnakes(p)) return p;
        }
        p = RandomRespawnCandidate();
        if (checks <= 1) return p;
        --checks;
    }
}

bool SnakeDestroyerModule::ClearOfOtherSnakes(const vx::Vector3& p)
{
    const int found = vx::Physics::OverlapSphereNonAlloc(p, respawnClearance, colliders.data(),
                                                         int(colliders.size()), snakesLayerMask);
    if (found <= 0) return true;
    const vx::Transform* root = snakeRefsCore ? &snakeRefsCore->transform() : nullptr;
    // One collider outside this snake's own hierarchy is enough to reject the spot. Without a root
    // to compare with, each collider found counts as foreign.
    for (int i = 0; i < found; ++i)
        if (!root || !colliders[size_t(i)]->transform().IsChildOf(*root)) return false;
    // Reached when all colliders found are the snake's own. With a buffer of 32, finding 31 means
    // the list is complete and the spot is clear; finding 32 may hide others, so it is refused.
    return found < int(colliders.size());
}

void SnakeDestroyerModule::MoveSnakeOutOfBounds_timeline__timeline__timeline__timeline_()
{
    if (snakeRefsCore && snakeRefsCore->snakeModule)
        snakeRefsCore->snakeModule->MoveSnakeToImmediate({10000, 0, 10000});
    // The snake counts as alive again although it is outside the arena. Nothing here unpauses it.
    isDestroyed = false;
}

} // namespace vexlo
