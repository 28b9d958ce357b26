/*
 * Puts the game's advert, banner, privacy and tracking calls behind one component, so that callers
 * need not include the SDK. Its methods keep no state between calls; the static ones work without
 * an instance, the others need one.
 */
#include "game/services/ombrel_manager_vexlo.h"

#include "engine/sdk/sdk.h"

namespace vexlo {

void OmbrelManagerVexlo::Awake()
{
    if (isSimpleSingleton) instance = this;
}

bool OmbrelManagerVexlo::IsRewardedAdAvailable()
{
    return vx::Sdk::IsRewardedVideoAvailable();
}

void OmbrelManagerVexlo::ShowRewardedVideo(std::function<void(bool)> onAdFinishedOrCancelled)
{
    vx::Sdk::ShowRewardedVideo(std::move(onAdFinishedOrCancelled));
}

void OmbrelManagerVexlo::ShowInterstitial(std::function<void()> onComplete)
{
    vx::Sdk::ShowInterstitial(std::move(onComplete), false);
}

void OmbrelManagerVexlo::ShowBanner()
{
    vx::Sdk::ShowBanner();
}

void OmbrelManagerVexlo::OnGameStarted()
{
    vx::Sdk::GameStarted("1");
}

void OmbrelManagerVexlo::OnGameFinished(float progressPercentage)
{
    // Reports the level as not complete and names no level, unlike the two-argument overload,
    // which passes the caller's result and level "1".
    vx::Sdk::GameFinished(false, progressPercentage);
}

void OmbrelManagerVexlo::OnGameFinished(bool levelComplete, float progressPercentage)
{
    vx::Sdk::GameFinished(levelComplete, progressPercentage, "1");
}

void OmbrelManagerVexlo::ShowGDPRSettings()
{
    vx::Sdk::ShowPrivacySettings();
}

void OmbrelManagerVexlo::TrackAttributionCustomEvent(const std::string& eventName)
{
    // Makes the same SDK call as TrackCustomEvent, so the choice between the two does not change
    // what is sent.
    vx::Sdk::TrackCustomEvent(eventName);
}

void OmbrelManagerVexlo::TrackCustomEvent(const std::string& eventName)
{
    vx::Sdk::TrackCustomEvent(eventName);
}

} // namespace vexlo
