#pragma once
// SnakeEyesModule: shows or hides the head model's eyes and, where enabled, makes them blink.

#include "engine/scene/component.h"
#include "engine/timer/timer.h"

namespace vexlo {

class SnakeRefsCore;
class SnakeSkinSO;

/// Blinking: a looped timer of `timerInterval` seconds (game time); each tick closes both eyes
/// with a look-random value not above `blinkingChance`, otherwise opens them if closed. With the
/// defaults the eyes close for one 0.5 s tick with probability 0.2 per tick.
class SnakeEyesModule : public vx::Behaviour
{
public:
    static inline bool AIBlinkingEnabled = false;
    static inline bool localPlayerBlinkingEnabled = false;

    SnakeRefsCore* snakeRefsCore = nullptr;
    float blinkingChance = 0.2f;
    float timerInterval = 0.5f;
    vx::TimerHandle blinkingTimer;

    void Awake() override;

    /// Eyes shown when the skin asks for them, hidden otherwise.
    void ApplySkinParams(const SnakeSkinSO& skin);
    void ShowSnakeEyes();
    void HideSnakeEyes();
    void ActivateEyes(bool active);
    /// Shows the eyes when the head has them.
    void TryActivateEyes();
    /// Starts blinking when the head has eyes and blinking is on for this kind of snake.
    void TryStartBlinking();
    void StartBlinking();
    /// Stops the timer and opens the eyes.
    void StopBlinking();
    /// One tick of the blinking timer.
    void BlinkTick();

private:
    bool HeadHasEyes() const;
};

} // namespace vexlo
