#pragma once
// OLScoreEvents: the score kit's static event hub. Launch… raises only when someone listens;
// listeners are called in the order they were added.

#include "engine/event/event.h"

#include <cstdint>

namespace vexlo {

class OLScoreEvents
{
public:
    /// The high score rose; the new high score.
    static inline vx::Event<int64_t> OnNewHighScore;
    /// Every score change and after loading; the new score.
    static inline vx::Event<int64_t> OnUpdateScore;
    /// The streak timer ran out; the streak reached.
    static inline vx::Event<int> OnStreakCancelled;
    /// The streak grew; the new streak.
    static inline vx::Event<int> OnStreakPoints;
    /// Every frame while the streak timer runs: seconds passed, total seconds.
    static inline vx::Event<float, float> OnStreakTimerUpdate;

    static void LaunchOnNewHighScore(int64_t highScore)
    {
        if (OnNewHighScore.Count() > 0) OnNewHighScore.Raise(highScore);
    }
    static void LaunchOnUpdateScore(int64_t score)
    {
        if (OnUpdateScore.Count() > 0) OnUpdateScore.Raise(score);
    }
    static void LaunchOnStreakCancelled(int streak)
    {
        if (OnStreakCancelled.Count() > 0) OnStreakCancelled.Raise(streak);
    }
    static void LaunchOnStreakPoints(int streak)
    {
        if (OnStreakPoints.Count() > 0) OnStreakPoints.Raise(streak);
    }
    static void LaunchOnStreakTimerUpdate(float passed, float total)
    {
        if (OnStreakTimerUpdate.Count() > 0) OnStreakTimerUpdate.Raise(passed, total);
    }
    /// Forgets every listener (a new runtime starts clean).
    static void ClearAll()
    {
        OnNewHighScore = {};
        OnUpdateScore = {};
        OnStreakCancelled = {};
        OnStreakPoints = {};
        OnStreakTimerUpdate = {};
    }
};

} // namespace vexlo
