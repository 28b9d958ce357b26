/*
 * Takes the speed-boost video from request to answer. TryShowRewardedAdActions shields the player,
 * tracks the start and shows the video. RVAdCallback then shortens the shield unless fever mode
 * runs, gives the button its canvas back, and either starts the boost or announces the cancelled
 * video.
 */
#include "game/services/rv_in_game_speed_manager.h"

#include "game/services/constants_analytics_vexlo.h"
#include "game/services/rv_in_game_speed_button.h"
#include "game/services/rv_in_game_speed_module.h"

#include "engine/sdk/sdk.h"
#include "game/core/managers_refs.h"
#include "game/snake/snake_destroyer_module.h"
#include "game/snake/snake_refs_core.h"

namespace vexlo {
namespace {

// Covers however long the advert stays on screen; the answer replaces it.
constexpr float kInvincibleWhileAdvertSeconds = 1000000;
constexpr float kInvincibleAfterAdvertSeconds = 2;
constexpr float kNotificationSeconds = 2;

SnakeDestroyerModule* PlayerDestroyer(const ManagersRefs* refs)
{
    // Without a registry of its own the caller gets the shared one; the result is null when there
    // is no registry or no local player.
    if (!refs) refs = ManagersRefs::instance;
    return refs && refs->localPlayer ? refs->localPlayer->SnakeDestroyerModule : nullptr;
}

} // namespace

void RVInGame_SpeedManager::TryShowRewardedAdActions()
{
    // Must come before the shield: only the video's answer shortens those 1000000 s, so they must
    // not be set when no video can be shown.
    if (!vx::Sdk::IsRewardedVideoAvailable()) return;
    if (SnakeDestroyerModule* d = PlayerDestroyer(managersRefs))
        d->MakeInvinsibleFor(kInvincibleWhileAdvertSeconds);
    vx::Sdk::TrackCustomEvent(ConstantsAnalyticsVexlo::InGameStarted);
    vx::Sdk::ShowRewardedVideo([this](bool watched) { RVAdCallback(watched); });
}

void RVInGame_SpeedManager::RVAdCallback(bool didAdComplete)
{
    ManagersRefs* refs = managersRefs ? managersRefs : ManagersRefs::instance;
    // Applies to both answers: a cancelled video also earns 2 s, while a watched one asks for them
    // again when the boost starts.
    if (!IsFeverModeActive(refs))
        if (SnakeDestroyerModule* d = PlayerDestroyer(refs))
            d->MakeInvinsibleFor(kInvincibleAfterAdvertSeconds);
    if (refs && refs->rvInGame_SpeedButton) refs->rvInGame_SpeedButton->EnableCanvas(true);
    if (didAdComplete) {
        if (refs && refs->rvInGame_speedModule) refs->rvInGame_speedModule->TryRVCompletedActions();
        // The notification is optional; when it is unset, the tracking event below still goes out.
        if (showTopNotification)
            showTopNotification(IN_GAME_RV_SPEED_NOTIFICATION, TopNotificationIcon::Default,
                                kNotificationSeconds);
        vx::Sdk::TrackCustomEvent(ConstantsAnalyticsVexlo::InGameCompleted);
    } else {
        if (showTopNotification)
            showTopNotification(IN_GAME_RV_CANCELLED_NOTIFICATION, TopNotificationIcon::Empty,
                                kNotificationSeconds);
        vx::Sdk::TrackCustomEvent(ConstantsAnalyticsVexlo::InGameCancelled);
    }
}

} // namespace vexlo
