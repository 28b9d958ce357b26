/*
 * A repeating timer compares game time with the last boost and puts a hint on the score canvas
 * once the wait is over. A boost and a hint both restart the wait.
 */
#include "game/gui/tutorial_manager.h"

#include "engine/time/time.h"
#include "game/gui/one_method_gui_score_up_canvas.h"

namespace vexlo {

void TutorialManager::Start()
{
    timer = vx::Timer::Register(
        kCheckEverySeconds, [this] { Tick(); }, {}, true, true, this);
}

void TutorialManager::Tick()
{
    // At the default 50, a boost at 12 gives 48 at time 60, no hint, and 53 at time 65, a hint.
    if (vx::Time::time() - lastDoubleSpeedTime <= showDoubleTapTipAfterSeconds) return;
    ShowSpeedUpReminder();
    lastDoubleSpeedTime = vx::Time::time();
}

void TutorialManager::RegisterSnakeSpeedUp() { lastDoubleSpeedTime = vx::Time::time(); }

void TutorialManager::ShowSpeedUpReminder()
{
    if (!oneMethodGUIScoreUp) return;
    oneMethodGUIScoreUp->ShowScoreUpViewPort(textViewPort, kReminderText, "", vx::Vector3(0, 0.5f, 0), 2, 1, false);
}

} // namespace vexlo
