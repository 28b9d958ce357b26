#include "game/core/game_manager_vexlo.h"

#include "engine/ui/off_screen_indicator.h"
#include "game/score/off_screen_indicator_zarnik.h"

#include "engine/physics/physics.h"
#include "engine/sdk/sdk.h"
#include "engine/time/time.h"
#include "game/core/game_events_zarnik.h"
#include "game/core/managers_refs.h"

namespace vexlo {

void GameManagerVexlo::Start()
{
    if (vx::Time::targetFrameRate() != targetFPS) vx::Time::SetTargetFrameRate(targetFPS);

    // Returning-player migrations run here, in this order, once they exist:
    // usedToManager_PlayerTurn, usedToModule_multipleEnergySkins, usedToManager_GulpraControls
    // (each StartMine()).

    // Cohort variants run here, in this order, once they exist (each TryCohortActions()):
    // abTest_OldGUI, aBtest_Easier, abTest_OnlyHeadMoves, abTest_FastTurn, abTest_GreenFlat,
    // abTest_CyanAngled, abTest_GreenStriped, abTest_HDGround, abTest_BigArrow, abTest_SkyMapBlue,
    // abTest_GroundPerLoss, abtest_ItemsV1, abTest_tarnelJoystick, abTest_ItemsV2,
    // abTest_CoinsAndDiamonds, abTest_NamesV1, abTest_StartLonger60, abTest_StartLonger75,
    // abTest_noRVSkins.

    // A moved collider must be seen by triggers and queries at once.
    vx::Physics::SetAutoSyncTransforms(true);

    if (vx::Sdk::IsPremium()) {
        // The banner-advert black bar screen is hidden here once the menu screens exist.
    }

    // The crown arrow projects with the main camera (the speed item's arrow joins it here once
    // power-up items exist).
    OffScreenIndicatorZarnik* crownArrow = managersRefs ? managersRefs->crownOffscreenIndicator : nullptr;
    if (crownArrow && crownArrow->offScreenIndicator)
        crownArrow->offScreenIndicator->camera = managersRefs->mainCamera;

    if (testAutoStartGame || (runningInEditor && editorImmediateStartGamePlay)) LaunchStartGamePlay();
}

void GameManagerVexlo::OnEnable()
{
    startId = GameEventsZarnik::StartGamePlay.Add([this] { OnStartGamePlay(); }, this);
}

void GameManagerVexlo::OnDisable() { GameEventsZarnik::StartGamePlay.Remove(startId); }

void GameManagerVexlo::LaunchStartGamePlay() { GameEventsZarnik::LaunchStartGamePlay(); }

} // namespace vexlo
