/*
 * Freezes play by setting the global time scale to 0, and ends the freeze by writing back the
 * scale saved when the pause began. Update turns the Escape key into PauseGame or ResumeGame. The
 * paused flag guards both, so a second pause cannot save the frozen 0 as the scale to restore.
 * CanPause gates only the way in; once paused, resuming has no further conditions.
 */
#include "game/gui/pause_manager_vexlo.h"

#include "engine/input/input.h"
#include "engine/sdk/sdk.h"
#include "engine/time/time.h"
#include "game/core/game_state_manager_zarnik.h"
#include "game/core/managers_refs.h"
#include "game/gui/om_gui_vexlo_loss_screen_tap_to_restart.h"
#include "game/gui/om_gui_vexlo_main_menu.h"
#include "game/gui/om_gui_vexlo_second_chance.h"
#include "game/gui/show_gui_for.h"
#include "game/options/options_screen.h"
#include "game/snake/snake_destroyer_module.h"
#include "game/snake/snake_refs_core.h"

namespace vexlo {

void PauseManagerVexlo::Awake() { instance = this; }

void PauseManagerVexlo::OnDestroy()
{
    if (instance == this) instance = nullptr;
}

void PauseManagerVexlo::Update()
{
    if (!vx::Input::GetKeyDown(vx::KeyCode::Escape)) return;
    // An options screen over the pause window closes first.
    if (OMGUI_Vexlo_OptionsScreen::TakesEscape()) return;
    if (paused)
        ResumeGame();
    else
        PauseGame();
}

bool PauseManagerVexlo::CanPause() const
{
    // A wired reference wins over the shared one, so refs is null only when neither exists.
    const ManagersRefs* refs = managersRefs ? managersRefs : ManagersRefs::instance;
    if (!refs || !refs->localPlayer) return false;
    const GameStateManagerZarnik* state = GameStateManagerZarnik::instance;
    if (!state || state->gameState != GameStateEnumZarnik::playing) return false;
    const SnakeDestroyerModule* destroyer = refs->localPlayer->SnakeDestroyerModule;
    if (destroyer && destroyer->isDestroyed) return false;
    if (OMGuiVexloMainMenu::instance && OMGuiVexloMainMenu::instance->IsShown()) return false;
    if (OMGUI_Vexlo_SecondChance::instance && OMGUI_Vexlo_SecondChance::instance->IsShown()) return false;
    if (OMGUI_Vexlo_LossScreenTapToRestart::instance && OMGUI_Vexlo_LossScreenTapToRestart::instance->IsShown())
        return false;
    return !vx::Sdk::IsAdvertShowing();
}

bool PauseManagerVexlo::PauseGame()
{
    // Answered before CanPause is asked: true means the game is paused now, not that this call
    // paused it.
    if (paused) return true;
    if (!CanPause()) return false;
    paused = true;
    // Read before the scale is set to 0. If play ran at 0.5, resuming writes back 0.5 rather than
    // 1.
    timeScaleBeforePause = vx::Time::timeScale();
    vx::Time::SetTimeScale(0);
    if (pauseScreen) pauseScreen->ShowGUI();
    return true;
}

void PauseManagerVexlo::ResumeGame()
{
    if (!paused) return;
    paused = false;
    vx::Time::SetTimeScale(timeScaleBeforePause);
    if (pauseScreen) pauseScreen->HideGUI();
}

void PauseManagerVexlo::GoToMenu()
{
    // Game time is restored first, even when there is no player to take out of the game.
    ResumeGame();
    const ManagersRefs* refs = managersRefs ? managersRefs : ManagersRefs::instance;
    if (refs && refs->localPlayer && refs->localPlayer->SnakeDestroyerModule)
        refs->localPlayer->SnakeDestroyerModule->LeaveGameForMainMenu();
}

} // namespace vexlo
