#pragma once
// ThreeWindowsSecondChance: the three-window GUI's second-chance window: a timer image that
// empties over timeSeconds and the ads facade's reward forwarded to the scene.

#include "engine/event/event.h"
#include "engine/scene/component.h"

namespace vx {
class Image;
}

namespace vexlo {

/// Every frame while the fill is at or below 0 the timer-finished event is raised (the scene's
/// listener is expected to close the window).
class ThreeWindowsSecondChance : public vx::Behaviour
{
public:
    bool autoResetOnEnable = true;
    float timeSeconds = 6;
    /// The reward of a finished rewarded video.
    vx::Event<float> rewardedAdFinishedEvent;
    vx::Event<> secondChanceTimerFinishedEvent;
    vx::Image* timerImage = nullptr;

    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void Update() override;
    void ResetTimer();

private:
    vx::ListenerId rewardListener = 0;
};

} // namespace vexlo
