/*
 * Switches the HUD pieces on or off together, reaching the shared ones through the assigned
 * managersRefs or, when that is null, ManagersRefs::instance. Start picks the initial state
 * through the same two methods that later callers use. Each piece is null-checked, so a scene may
 * lack some of them.
 */
#include "game/gui/gui_hud_manager.h"

#include "engine/scene/game_object.h"
#include "game/core/managers_refs.h"
#include "game/gui/one_method_gui_level_progress_bar.h"
#include "game/score/in_game_score_board.h"
#include "game/services/rv_in_game_speed_button.h"

namespace vexlo {

void GUIHudManager::Start()
{
    if (hideOnStart)
        HideHudGUI();
    else
        ShowHudGUI();
}

void GUIHudManager::ShowHudGUI()
{
    // Set before the refs check, so IsHudShown reports the last request even when no refs were
    // found and nothing was switched.
    hudShown = true;
    ManagersRefs* refs = managersRefs ? managersRefs : ManagersRefs::instance;
    if (!refs) return;
    if (refs->playerProgressBar) refs->playerProgressBar->ShowGUI();
    if (includeInGameScoreboard && refs->omGUI_Vexlo_InGameScoreBoard)
        refs->omGUI_Vexlo_InGameScoreBoard->ShowGUI(100000000.0f);
    if (includeLevelProgressBar && refs->arcadeLevelProgressBar) refs->arcadeLevelProgressBar->ShowGUI();
    if (refs->rvInGame_SpeedButton) refs->rvInGame_SpeedButton->EnableCanvas(true);
    for (vx::GameObject* g : extraHudObjects)
        if (g) g->SetActive(true);
}

void GUIHudManager::HideHudGUI()
{
    hudShown = false;
    ManagersRefs* refs = managersRefs ? managersRefs : ManagersRefs::instance;
    if (!refs) return;
    if (refs->playerProgressBar) refs->playerProgressBar->HideGUI();
    // The include flags are not consulted when hiding, so a piece shown before its flag was turned
    // off still goes away.
    if (refs->omGUI_Vexlo_InGameScoreBoard) refs->omGUI_Vexlo_InGameScoreBoard->HideGUI();
    if (refs->arcadeLevelProgressBar) refs->arcadeLevelProgressBar->HideGUI();
    if (refs->rvInGame_SpeedButton) refs->rvInGame_SpeedButton->EnableCanvas(false);
    for (vx::GameObject* g : extraHudObjects)
        if (g) g->SetActive(false);
}

} // namespace vexlo
