#pragma once
// PauseManagerVexlo: the pause during play. Escape (also the phone's back button), the HUD's
// pause button or the window losing focus freezes game time and shows the pause screen with
// Resume and Menu. Real-time screen timers keep running, as they do for any frozen time.

#include "engine/scene/component.h"

namespace vx {
class Button;
}

namespace vexlo {

class ManagersRefs;
class ShowGUIFor;

/// Pausing is possible only while a game is being played: the player alive, no menu, loss or
/// second-chance screen up and no advert showing. Resume restores the time scale that was in
/// force when the pause began. Menu ends the game and returns to the main menu.
class PauseManagerVexlo : public vx::Behaviour
{
public:
    static inline PauseManagerVexlo* instance = nullptr;

    ManagersRefs* managersRefs = nullptr;
    ShowGUIFor* pauseScreen = nullptr;
    vx::Button* resumeButton = nullptr;
    vx::Button* menuButton = nullptr;

    void Awake() override;
    void OnDestroy() override;
    /// Escape toggles the pause.
    void Update() override;

    bool IsPaused() const { return paused; }
    bool CanPause() const;
    /// Freezes game time and shows the pause screen; false when pausing is not possible now.
    bool PauseGame();
    void ResumeGame();
    /// Resumes, then leaves the game for the main menu.
    void GoToMenu();

private:
    bool paused = false;
    float timeScaleBeforePause = 1;
};

} // namespace vexlo
