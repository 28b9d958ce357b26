/*
 * Passes the ads wrapper's reward on as this component's own event, and drains an image's fill as
 * a countdown that raises another event at empty.
 */
#include "game/gui/three_windows_second_chance.h"

#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "game/services/ads_wrapper_zarnik.h"

namespace vexlo {

void ThreeWindowsSecondChance::Awake()
{
    rewardListener = AdsWrapperZarnik::OnRewardAdFinished.Add(
        [this](float reward) { rewardedAdFinishedEvent.Raise(reward); }, this);
}

void ThreeWindowsSecondChance::OnDestroy() { AdsWrapperZarnik::OnRewardAdFinished.Remove(rewardListener); }

void ThreeWindowsSecondChance::OnEnable()
{
    if (autoResetOnEnable) ResetTimer();
}

void ThreeWindowsSecondChance::ResetTimer()
{
    if (timerImage) timerImage->fillAmount = 1;
}

void ThreeWindowsSecondChance::Update()
{
    if (!timerImage) return;
    // With timeSeconds at 5, a frame of 0.02 s takes 0.004 off the fill. The check also avoids
    // dividing by zero.
    if (timeSeconds > 0) timerImage->fillAmount -= vx::Time::deltaTime() / timeSeconds;
    if (timerImage->fillAmount <= 0) secondChanceTimerFinishedEvent.Raise();
}

} // namespace vexlo
