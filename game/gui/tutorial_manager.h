#pragma once
// TutorialManager: reminds a player who has not boosted for a while that a double tap speeds
// the snake up.

#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/timer/timer.h"

namespace vexlo {

class OneMethodGUIScoreUpCanvas;

/// Checked every 5 s of real time; the reminder shows when more than
/// `showDoubleTapTipAfterSeconds` of game time passed since the last boost (or reminder), in the
/// menu as in play.
class TutorialManager : public vx::Behaviour
{
public:
    static constexpr float kCheckEverySeconds = 5;
    static constexpr const char* kReminderText = "Double Tap To Speed Up!";

    OneMethodGUIScoreUpCanvas* oneMethodGUIScoreUp = nullptr;
    float lastDoubleSpeedTime = 0;
    float showDoubleTapTipAfterSeconds = 50;
    vx::Vector3 textViewPort{0.5f, 0.6f, 0};

    void Start() override;
    /// The player sped up now.
    void RegisterSnakeSpeedUp();
    void ShowSpeedUpReminder();

private:
    void Tick();
    vx::TimerHandle timer;
};

} // namespace vexlo
