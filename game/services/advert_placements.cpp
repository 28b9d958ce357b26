#include "game/services/advert_placements.h"

#include "game/services/constants_analytics_vexlo.h"
#include "game/services/ombrel_manager_vexlo.h"
#include "game/services/rv_in_game_speed_module.h"

namespace vexlo {

const RewardedPlacement AdvertPlacements::LongerStartVideo{
    ConstantsAnalyticsVexlo::BonusRVStarted, ConstantsAnalyticsVexlo::BonusRVCompleted,
    ConstantsAnalyticsVexlo::BonusRVCancelled, STARTED_LONGER_TOP_NOTIFICATION_CANCELLED};
const RewardedPlacement AdvertPlacements::SecondChanceVideo{
    ConstantsAnalyticsVexlo::SChanceStarted, ConstantsAnalyticsVexlo::SChanceCompleted,
    ConstantsAnalyticsVexlo::SChanceCancelled, SECOND_CHANCE_TOP_NOTIFICATION_CANCELLED};
const RewardedPlacement AdvertPlacements::MenuSkinVideo{
    ConstantsAnalyticsVexlo::MenuRVStarted, ConstantsAnalyticsVexlo::MenuRVCompleted,
    ConstantsAnalyticsVexlo::MenuRVCancelled, "Ad was cancelled "};
const RewardedPlacement AdvertPlacements::ShopSkinVideo{
    ConstantsAnalyticsVexlo::ShopRVStarted, ConstantsAnalyticsVexlo::ShopRVCompleted,
    ConstantsAnalyticsVexlo::ShopRVCancelled, "Ad was cancelled "};

bool AdvertPlacements::ShowRewarded(OmbrelManagerVexlo& ombrel, const RewardedPlacement& placement,
                                    const TopNotifier& notify, std::function<void()> onWatched,
                                    std::function<void()> onNotWatched)
{
    if (!ombrel.IsRewardedAdAvailable()) return false;
    OmbrelManagerVexlo::TrackCustomEvent(placement.startedEvent);
    ombrel.ShowRewardedVideo([placement, notify, onWatched = std::move(onWatched),
                              onNotWatched = std::move(onNotWatched)](bool watched) {
        if (watched) {
            if (onWatched) onWatched();
            OmbrelManagerVexlo::TrackCustomEvent(placement.completedEvent);
            return;
        }
        if (notify)
            notify(placement.cancelledText, TopNotificationIcon::Empty, kCancelledNotificationSeconds);
        if (onNotWatched) onNotWatched();
        OmbrelManagerVexlo::TrackCustomEvent(placement.cancelledEvent);
    });
    return true;
}

void AdvertPlacements::StartLonger(OmbrelManagerVexlo& ombrel, const TopNotifier& notify,
                                   std::function<void()> normalStart, std::function<void()> longerStart,
                                   std::function<void()> arcadeStartLonger)
{
    const bool asked = ShowRewarded(
        ombrel, LongerStartVideo, notify,
        [normalStart, longerStart = std::move(longerStart),
         arcadeStartLonger = std::move(arcadeStartLonger)] {
            if (normalStart) normalStart();
            if (longerStart) longerStart();
            if (arcadeStartLonger) arcadeStartLonger();
        },
        normalStart);
    if (!asked && normalStart) normalStart();
}

void AdvertPlacements::SecondChanceOffered()
{
    OmbrelManagerVexlo::TrackAttributionCustomEvent(ConstantsAnalyticsVexlo::SChanceEnabled);
}

void AdvertPlacements::SecondChance(OmbrelManagerVexlo& ombrel, RVInGame_SpeedModule* speedModule,
                                    const TopNotifier& notify, std::function<void()> revive,
                                    std::function<void()> showLossScreen)
{
    if (!ombrel.IsRewardedAdAvailable()) {
        if (showLossScreen) showLossScreen();
        return;
    }
    if (speedModule) speedModule->SecondChanceVideoWillStartActions();
    ShowRewarded(
        ombrel, SecondChanceVideo, notify,
        [speedModule, revive = std::move(revive)] {
            if (revive) revive();
            if (speedModule) speedModule->SecondChanceActions();
        },
        std::move(showLossScreen));
}

bool AdvertPlacements::Skin(OmbrelManagerVexlo& ombrel, const RewardedPlacement& placement,
                            const TopNotifier& notify, std::function<void()> unlockSkin)
{
    return ShowRewarded(ombrel, placement, notify, std::move(unlockSkin));
}

void AdvertPlacements::InterstitialAfterLoss(OmbrelManagerVexlo& ombrel, std::function<void()> showMainMenu)
{
    ombrel.ShowInterstitial(std::move(showMainMenu));
}

void AdvertPlacements::InterstitialAfterLevel(OmbrelManagerVexlo& ombrel, bool showAdOnLevelEnd,
                                              std::function<void()> showMainMenu)
{
    if (showAdOnLevelEnd) {
        ombrel.ShowInterstitial(std::move(showMainMenu));
        return;
    }
    if (showMainMenu) showMainMenu();
}

} // namespace vexlo
