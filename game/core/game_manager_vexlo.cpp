/*
 * Runs the scene's one-time set-up in a fixed order and then, if a flag asks for it, raises the
 * start-of-play event. Migrations come before the cohort tests, and the automatic start comes last
 * so that play begins on a finished set-up. While enabled, the component also holds a listener on
 * that event.
 */
#include "game/core/game_manager_vexlo.h"

#include "engine/ui/off_screen_indicator.h"
#include "game/score/off_screen_indicator_zarnik.h"

#include "engine/physics/physics.h"
#include "engine/sdk/sdk.h"
#include "engine/time/time.h"
#include "game/core/game_events_zarnik.h"
#include "game/core/managers_refs.h"
#include "game/gui/om_gui_vexlo_banner_ad_black_bar.h"
#include "game/shop/used_to_migrations.h"
#include "game/variants/ab_tests.h"

namespace vexlo {

void GameManagerVexlo::Start()
{
    if (vx::Time::targetFrameRate() != targetFPS) vx::Time::SetTargetFrameRate(targetFPS);

    // Without a registry the migrations, cohort tests and arrow cameras are skipped; the frame
    // rate, physics sync, banner check and automatic start still run.
    if (managersRefs) {
        ManagersRefs& r = *managersRefs;
        // Returning players keep what they were used to before any cohort changes it.
        if (r.usedToManager_PlayerTurn) r.usedToManager_PlayerTurn->StartMine();
        if (r.usedToModule_multipleEnergySkins) r.usedToModule_multipleEnergySkins->TryUsedTo();
        if (r.usedToManager_GulpraControls) r.usedToManager_GulpraControls->TryUsedTo();
        RunGameManagerCohortTests(r);
    }

    // A moved collider must be seen by triggers and queries at once.
    vx::Physics::SetAutoSyncTransforms(true);

    if (vx::Sdk::IsPremium() && OMGUI_Vexlo_BannerAdBlackBar::instance) OMGUI_Vexlo_BannerAdBlackBar::instance->HideGUI();

    // The crown's and the items' arrows project with the main camera.
    if (managersRefs)
        for (OffScreenIndicatorZarnik* arrow :
             {managersRefs->crownOffscreenIndicator, managersRefs->speedOffscreenIndicator,
              managersRefs->fastTurnOffscreenIndicator, managersRefs->magnetOffscreenIndicator})
            if (arrow && arrow->offScreenIndicator) arrow->offScreenIndicator->camera = managersRefs->mainCamera;

    // testAutoStartGame is enough by itself, while the editor flag counts only together with
    // runningInEditor.
    if (testAutoStartGame || (runningInEditor && editorImmediateStartGamePlay)) LaunchStartGamePlay();
}

void GameManagerVexlo::OnEnable()
{
    // The lambda captures this, so the id is kept for OnDisable to remove the listener before the
    // component goes away.
    startId = GameEventsZarnik::StartGamePlay.Add([this] { OnStartGamePlay(); }, this);
}

void GameManagerVexlo::OnDisable() { GameEventsZarnik::StartGamePlay.Remove(startId); }

void GameManagerVexlo::LaunchStartGamePlay() { GameEventsZarnik::LaunchStartGamePlay(); }

} // namespace vexlo
