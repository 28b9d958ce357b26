#include "game/services/ads_wrapper_zarnik.h"

#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/runtime.h"

namespace vexlo {

void AdsWrapperZarnik::Awake()
{
    if (instance) return;
    if (dontDestroyOnLoad) vx::DontDestroyOnLoad(gameObject());
    instance = this;
    if (autoInitialize) InitializeAdMediation();
}

void AdsWrapperZarnik::OnDestroy()
{
    if (instance == this) instance = nullptr;
}

void AdsWrapperZarnik::InitializeAdMediation()
{
    vx::Log::Info("initializing ads sdk wrapper");
}
void AdsWrapperZarnik::ShowInterstitial()
{
    vx::Log::Info("ShowInterstitial wrapper");
}
void AdsWrapperZarnik::ShowSkippableVideo()
{
    vx::Log::Info("ShowSkippableVideo wrapper");
}
void AdsWrapperZarnik::ShowBannerTop()
{
    vx::Log::Info("ShowBannerTop wrapper");
}
void AdsWrapperZarnik::HideBanner()
{
    vx::Log::Info("HideBanner wrapper");
}

void AdsWrapperZarnik::ShowSkippableOrInterstitialOrBannerTop()
{
    vx::Log::Info("ShowSkippableOrInterstitialOrBannerTop wrapper");
}

void AdsWrapperZarnik::ShowInterstitialOrBannerTop()
{
    vx::Log::Info("ShowInterstitialOrBannerTop wrapper");
}

bool AdsWrapperZarnik::IsInterstitialLoaded()
{
    vx::Log::Info("IsInterstitialLoaded wrapper");
    return false;
}

bool AdsWrapperZarnik::IsSkippableVideoLoaded()
{
    vx::Log::Info("IsSkippableVideoLoaded wrapper");
    return false;
}

bool AdsWrapperZarnik::IsBannerLoaded()
{
    vx::Log::Info("IsBannerLoaded wrapper");
    return false;
}

bool AdsWrapperZarnik::IsRewardedLoaded()
{
    vx::Log::Info("IsRewardedLoaded wrapper");
    return true;
}

void AdsWrapperZarnik::ShowRewarded()
{
    vx::Log::Info("ShowRewarded wrapper + calling reward event");
    LaunchOnRewardAdFinished(1);
}

void AdsWrapperZarnik::ResetStatics()
{
    instance = nullptr;
    OnRewardAdFinished = {};
}

} // namespace vexlo
