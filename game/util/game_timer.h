#pragma once
// GameTimer: a game-time countdown with an optional "MM:SS" label.

#include "engine/scene/component.h"
#include "engine/timer/timer.h"

#include <functional>
#include <string>

namespace vx {
class Text;
}

namespace vexlo {

/// One countdown at a time, in scaled game time, ending with this component. A simple
/// singleton: the last one created is `instance`.
class GameTimer : public vx::Behaviour
{
public:
    static inline GameTimer* instance = nullptr;

    bool isSimpleSingleton = true;
    vx::Text* timerLabel = nullptr; // optional
    float duration = 0;
    float remainingTime = 0;
    vx::TimerHandle timer;

    void Awake() override;

    /// Cancels the running countdown and starts one of `duration` seconds. Every frame it sets
    /// `remainingTime`, writes the label and calls onUpdate(secondsElapsed, remainingTime); at the
    /// end it calls onComplete.
    void StartCountdown(float duration, std::function<void()> onComplete,
                        std::function<void(float secondsElapsed, float remainingTime)> onUpdate = {});
    void PauseCountdown();
    void ResumeCountdown();

    /// The label text for `seconds`: the minutes and seconds components as "MM:SS" (hours are
    /// dropped, so 3725 s reads "02:05").
    static std::string FormatMinutesSeconds(float seconds);
};

} // namespace vexlo
