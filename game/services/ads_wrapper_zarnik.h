#pragma once
// AdsWrapperZarnik: the in-house library's generic ads facade, with a built-in behaviour that
// needs no SDK (it serves the generic three-window loss screens).

#include "engine/event/event.h"
#include "engine/scene/component.h"

namespace vexlo {

/// Without an SDK every call only logs its name; rewarded videos are always "loaded" and
/// ShowRewarded pays the reward 1 at once, before it returns. The first one created is
/// `instance`; later ones do nothing.
class AdsWrapperZarnik : public vx::Behaviour
{
public:
    static inline AdsWrapperZarnik* instance = nullptr;
    /// Raised with the reward when a rewarded video finished.
    static inline vx::Event<float> OnRewardAdFinished;

    bool autoInitialize = true;
    bool dontDestroyOnLoad = true;

    void Awake() override;
    void OnDestroy() override;

    void InitializeAdMediation();
    void ShowInterstitial();
    bool IsInterstitialLoaded();
    void ShowSkippableVideo();
    bool IsSkippableVideoLoaded();
    void ShowBannerTop();
    void HideBanner();
    bool IsBannerLoaded();
    void ShowSkippableOrInterstitialOrBannerTop();
    void ShowInterstitialOrBannerTop();
    static bool IsRewardedLoaded();
    static void ShowRewarded();

    static void LaunchOnRewardAdFinished(float reward) { OnRewardAdFinished.Raise(reward); }
    /// Clears the static instance and listeners (a fresh process, for tests).
    static void ResetStatics();
};

} // namespace vexlo
