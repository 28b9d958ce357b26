/*
 * Counts a streak that grows with each AddStreak and falls back to 1 when its timer runs out or
 * the level is reset. Each gain restarts the timer, whose progress and end go out as score events;
 * a level reset cancels it without announcing a cancelled streak.
 */
#include "game/score/ol_score_streak_manager.h"

#include "game/core/game_events_zarnik.h"
#include "game/score/ol_score_events.h"

namespace vexlo {

void OLScoreStreakManager::Awake()
{
    if (isSingleton) instance = this;
}

void OLScoreStreakManager::OnDestroy()
{
    if (instance == this) instance = nullptr;
}

void OLScoreStreakManager::OnEnable()
{
    if (!resetListener) resetListener = GameEventsZarnik::ResetLevelState.Add([this] { ResetStreak(); });
}

void OLScoreStreakManager::OnDisable()
{
    GameEventsZarnik::ResetLevelState.Remove(resetListener);
    resetListener = 0;
}

int OLScoreStreakManager::AddStreak()
{
    _isStreakAlive = true;
    ++streak;
    ResetStreakTimer();
    OLScoreEvents::LaunchOnStreakPoints(streak);
    return streak;
}

void OLScoreStreakManager::ResetStreakTimer()
{
    // The previous timer has to go first, or it would end the streak at its own earlier time.
    vx::Timer::Cancel(_streakTimer);
    const float total = streakDuration;
    _streakTimer = vx::Timer::Register(
        total,
        [this] {
            _isStreakAlive = false;
            // Raised before streak drops to 1, so listeners receive the streak reached.
            OLScoreEvents::LaunchOnStreakCancelled(streak);
            vx::Timer::Cancel(_streakTimer);
            streak = 1;
        },
        [total](float passed) { OLScoreEvents::LaunchOnStreakTimerUpdate(passed, total); }, false, false,
        this);
}

void OLScoreStreakManager::ResetStreak()
{
    vx::Timer::Cancel(_streakTimer);
    _isStreakAlive = false;
    streak = 1;
}

} // namespace vexlo
