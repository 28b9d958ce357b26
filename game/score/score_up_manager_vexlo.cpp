#include "game/score/score_up_manager_vexlo.h"

#include "engine/ui/text.h"
#include "game/core/managers_refs.h"
#include "game/gui/one_method_gui_score_up_canvas.h"

namespace vexlo {

void ScoreUpManagerVexlo::ShowKillScoreup(const vx::Color& color)
{
    ShowItemScoreUp(killMessage, color);
}

void ScoreUpManagerVexlo::ShowItemScoreUp(const std::string& message, const vx::Color& color)
{
    ShowItemScoreUp(message, color, killMovementDuration, killStillDuration);
}

void ScoreUpManagerVexlo::ShowItemScoreUp(const std::string& message, const vx::Color& color,
                                          float movementDuration, float stillDuration)
{
    OneMethodGUIScoreUpCanvas* canvas = managersRefs ? managersRefs->killScoreUpGUI : nullptr;
    if (!canvas) return;
    canvas->ShowScoreUpViewPort(killViewportPosition, message, std::string(), killDeltaMovement,
                                movementDuration, stillDuration, false);
    if (OneMethodGuiScoreUpModule* shown = canvas->GetActiveScoreUpModule())
        if (shown->scoreLabel) shown->scoreLabel->color = color;
}

void ScoreUpManagerVexlo::HideActiveScoreUps()
{
    if (managersRefs && managersRefs->killScoreUpGUI) managersRefs->killScoreUpGUI->HideGUI();
}

} // namespace vexlo
