#pragma once
// OLScoreStreakManager: a streak grows with each streak gain made within streakDuration seconds
// (game time) of the previous one, and falls back to 1 when that time runs out or the level
// state is reset.

#include "engine/event/event.h"
#include "engine/scene/component.h"
#include "engine/timer/timer.h"

namespace vexlo {

class OLScoreStreakManager : public vx::Behaviour
{
public:
    static inline OLScoreStreakManager* instance = nullptr;
    bool isSingleton = true;
    int streak = 1;
    float streakDuration = 3;

    bool isStreakAlive() const { return _isStreakAlive; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Streak + 1, timer restarted, OnStreakPoints; returns the new streak.
    int AddStreak();
    /// Back to 1 without a cancelled event.
    void ResetStreak();
    /// A fresh timer of streakDuration: per-frame OnStreakTimerUpdate, and at its end
    /// OnStreakCancelled(streak) and the streak back to 1.
    void ResetStreakTimer();

private:
    bool _isStreakAlive = false;
    vx::TimerHandle _streakTimer;
    vx::ListenerId resetListener = 0;
};

} // namespace vexlo
