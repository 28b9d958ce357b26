#pragma once
// The display timer every timed screen shares: real time (so a screen keeps its timing while
// the game's time scale is 0 or changed), owned by the screen, one running timer per screen.

#include "engine/timer/timer.h"

#include <functional>
#include <string>

namespace vx {
class Component;
class Text;
} // namespace vx

namespace vexlo {

/// Cancels `timer` and registers a one-shot real-time timer of `duration` owned by `owner`.
void RestartScreenTimer(vx::TimerHandle& timer, float duration, vx::Component& owner,
                        std::function<void()> onComplete, std::function<void(float)> onUpdate = {});

/// A countdown number as the screens show it: whole numbers without decimals ("5"), others
/// with the digits they need ("2.5").
std::string CountdownNumberText(double value);

/// The countdown label's update: ceiling(countdown - elapsed) while the label exists.
void ShowCountdownRemaining(vx::Text* label, float countDownValueSeconds, float elapsed);

} // namespace vexlo
