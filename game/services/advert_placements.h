#pragma once
// AdvertPlacements: every advert placement of the game as a flow the screens call.
//
// Rewarded placements share one pattern: no video available -> nothing happens (false); else
// track the placement's started event and show the video. Watched to the end -> the reward runs,
// then the completed event. Closed early or failed -> the cancel text on the top notification
// (empty icon, 2 s), the fallback runs, then the cancelled event. Every answer arrives after the
// call returned (the SDK's guarantee), never inside it.

#include "game/services/top_notifier.h"

#include <functional>

namespace vexlo {

class OmbrelManagerVexlo;
class RVInGame_SpeedModule;

/// A rewarded placement's analytics names and the text shown when its video is not watched.
struct RewardedPlacement
{
    const char* startedEvent;
    const char* completedEvent;
    const char* cancelledEvent;
    const char* cancelledText;
};

class AdvertPlacements
{
public:
    static constexpr float kCancelledNotificationSeconds = 2;
    /// The second chance's cancel text has no trailing blank; every other placement's has one.
    static constexpr const char* SECOND_CHANCE_TOP_NOTIFICATION_CANCELLED = "Ad was cancelled";
    static constexpr const char* STARTED_LONGER_TOP_NOTIFICATION_CANCELLED = "Ad was cancelled ";

    static const RewardedPlacement LongerStartVideo;
    static const RewardedPlacement SecondChanceVideo;
    static const RewardedPlacement MenuSkinVideo;
    static const RewardedPlacement ShopSkinVideo;

    /// The shared rewarded pattern (see the file comment). False when no video was available.
    static bool ShowRewarded(OmbrelManagerVexlo& ombrel, const RewardedPlacement& placement,
                             const TopNotifier& notify, std::function<void()> onWatched,
                             std::function<void()> onNotWatched = {});

    /// The main menu's start-longer button: watched -> normal start, longer start, then the
    /// levels mode's start-longer actions (when given); not watched -> "Ad was cancelled " and a
    /// normal start. Without an available video the game starts normally at once.
    static void StartLonger(OmbrelManagerVexlo& ombrel, const TopNotifier& notify,
                            std::function<void()> normalStart, std::function<void()> longerStart,
                            std::function<void()> arcadeStartLonger = {});

    /// The second-chance screen is offered: tracks "SChanceEnabled".
    static void SecondChanceOffered();
    /// The second-chance screen's watch button: a running speed boost pauses over the video;
    /// watched -> revive, then the boost resumes; not watched -> "Ad was cancelled" and the loss
    /// screen. A video that is no longer available leads to the loss screen at once, so the
    /// player is never left on a dead screen.
    static void SecondChance(OmbrelManagerVexlo& ombrel, RVInGame_SpeedModule* speedModule,
                             const TopNotifier& notify, std::function<void()> revive,
                             std::function<void()> showLossScreen);

    /// A skin for a video, from the menu offer or the shop: watched -> unlock; not watched ->
    /// "Ad was cancelled ". False when no video was available.
    static bool Skin(OmbrelManagerVexlo& ombrel, const RewardedPlacement& placement,
                     const TopNotifier& notify, std::function<void()> unlockSkin);

    /// The loss screen's tap: an interstitial (the SDK decides whether it shows), then the menu
    /// once it closed or was not shown.
    static void InterstitialAfterLoss(OmbrelManagerVexlo& ombrel, std::function<void()> showMainMenu);
    /// The level-complete screen's tap: with `showAdOnLevelEnd` as after a loss, otherwise the
    /// menu at once.
    static void InterstitialAfterLevel(OmbrelManagerVexlo& ombrel, bool showAdOnLevelEnd,
                                       std::function<void()> showMainMenu);
};

} // namespace vexlo
