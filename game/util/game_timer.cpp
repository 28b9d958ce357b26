/*
 * Runs one countdown on a timer that holds the finish and per-frame callbacks. StartCountdown
 * replaces the running timer, and each update reads the time left back from the new one. Pause and
 * resume act on the same handle.
 */
#include "game/util/game_timer.h"

#include "engine/ui/text.h"

#include <cmath>
#include <cstdio>

namespace vexlo {

void GameTimer::Awake()
{
    if (isSimpleSingleton) instance = this;
}

void GameTimer::StartCountdown(float newDuration, std::function<void()> onComplete,
                               std::function<void(float, float)> onUpdate)
{
    duration = newDuration;
    vx::Timer::Cancel(timer);
    remainingTime = newDuration;
    // Written now so the label does not show old text until the first update.
    if (timerLabel) timerLabel->text = FormatMinutesSeconds(remainingTime);
    timer = vx::Timer::Register(
        newDuration,
        [this, onComplete = std::move(onComplete)] {
            // Cleared before the callback: onComplete may start another countdown, and clearing
            // afterwards would lose its handle.
            timer = {};
            if (onComplete) onComplete();
        },
        [this, onUpdate = std::move(onUpdate)](float secondsElapsed) {
            remainingTime = vx::Timer::GetTimeRemaining(timer);
            if (timerLabel) timerLabel->text = FormatMinutesSeconds(remainingTime);
            if (onUpdate) onUpdate(secondsElapsed, remainingTime);
        },
        false, false, this);
}

void GameTimer::PauseCountdown()
{
    vx::Timer::Pause(timer);
}

void GameTimer::ResumeCountdown()
{
    vx::Timer::Resume(timer);
}

std::string GameTimer::FormatMinutesSeconds(float seconds)
{
    // Whole milliseconds first, then truncated components, as a time span shows them.
    const double clamped = seconds > 0 && std::isfinite(seconds) ? double(seconds) : 0.0;
    // Rounding absorbs float error: 59.9996 becomes 60000 ms and reads 01:00, while 59.9 becomes
    // 59900 ms and reads 00:59.
    const long long millis = std::llround(clamped * 1000.0);
    const long long wholeSeconds = millis / 1000;
    const int minutes = int((wholeSeconds / 60) % 60);
    const int secs = int(wholeSeconds % 60);
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, secs);
    return text;
}

} // namespace vexlo
