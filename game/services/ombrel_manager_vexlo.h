#pragma once
// OmbrelManagerVexlo: the game's one adapter to the publisher SDK.

#include "engine/scene/component.h"

#include <functional>
#include <string>

namespace vexlo {

/// Each operation forwards to one SDK operation and adds no logic. Callbacks keep the SDK's
/// guarantees: exactly once, on the main thread, after the call has returned. A simple
/// singleton: the last one created is `instance` (the registry's `ombrelManagerVexlo` is the
/// same object).
class OmbrelManagerVexlo : public vx::Behaviour
{
public:
    static inline OmbrelManagerVexlo* instance = nullptr;
    bool isSimpleSingleton = true;

    void Awake() override;

    /// True only when a rewarded video can be shown now; cheap enough to poll.
    bool IsRewardedAdAvailable();
    /// onAdFinishedOrCancelled(true) when watched to the end; false when closed early or failed.
    void ShowRewardedVideo(std::function<void(bool)> onAdFinishedOrCancelled);
    /// onComplete runs once after the interstitial closed or was not shown (the SDK applies its
    /// own display conditions).
    void ShowInterstitial(std::function<void()> onComplete);
    static void ShowBanner();
    /// The game-started notification, level "1".
    static void OnGameStarted();
    /// The game-finished notification of a lost game; `progressPercentage` is the progress
    /// ratio times 10000.
    static void OnGameFinished(float progressPercentage);
    static void OnGameFinished(bool levelComplete, float progressPercentage);
    void ShowGDPRSettings();
    static void TrackAttributionCustomEvent(const std::string& eventName);
    static void TrackCustomEvent(const std::string& eventName);
};

} // namespace vexlo
