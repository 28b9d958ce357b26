/*
 * Restarts a screen's timer and formats its countdown number.
 */
#include "game/gui/screen_timer.h"

#include "engine/ui/text.h"

#include <cmath>
#include <cstdio>

namespace vexlo {

void RestartScreenTimer(vx::TimerHandle& timer, float duration, vx::Component& owner,
                        std::function<void()> onComplete, std::function<void(float)> onUpdate)
{
    // Cancelled first, because the handle is overwritten next and could no longer reach the old
    // timer.
    vx::Timer::Cancel(timer);
    timer = vx::Timer::Register(duration, std::move(onComplete), std::move(onUpdate), false, true, &owner);
}

std::string CountdownNumberText(double value)
{
    char buffer[32];
    // The 1e15 bound keeps the cast to long long in range.
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
        std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(value));
    else
        std::snprintf(buffer, sizeof buffer, "%.7g", value);
    return buffer;
}

void ShowCountdownRemaining(vx::Text* label, float countDownValueSeconds, float elapsed)
{
    if (!label) return;
    // With a countdown of 5, an elapsed 0.2 leaves 4.8 and shows 5; 4.2 leaves 0.8 and shows 1.
    const double remaining = std::ceil(double(countDownValueSeconds) - double(elapsed));
    label->text = CountdownNumberText(remaining == 0 ? 0.0 : remaining);
}

} // namespace vexlo
