#pragma once
// OMGUI_Vexlo_LossScreenTapToRestart: the loss screen: a title, the progress reached toward the
// target score, the kill count and "tap to restart" over a button that covers the screen.

#include "engine/scene/component.h"
#include "game/gui/button_listeners.h"

#include <string>

namespace vx {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
} // namespace vx

namespace vexlo {

class ShowGUIFor;

/// Registration: first, isSingleton; kept across loads when root. The tap button's scene wiring
/// hides the screen; each show replaces the tap action of the previous one.
class OMGUI_Vexlo_LossScreenTapToRestart : public vx::Behaviour
{
public:
    static inline OMGUI_Vexlo_LossScreenTapToRestart* instance = nullptr;
    bool isSingleton = true;
    bool dontDestroyOnLoad = true;
    ShowGUIFor* showGUIFor = nullptr;
    vx::Image* panelImage = nullptr;
    vx::Text* titleLabel = nullptr;
    vx::Text* progressLabel = nullptr;
    vx::Slider* progressSlider = nullptr;
    vx::Text* tapToRestartLabel = nullptr;
    vx::Button* tapToRestartButton = nullptr;
    vx::GameObject* killCountParent = nullptr;
    vx::Text* killCountLabel = nullptr;
    vx::Slider* arcadeLevelSlider = nullptr;
    vx::Text* arcadeLevelLabel = nullptr;

    void Awake() override;
    void OnDestroy() override;

    /// Until hidden.
    void ShowGUI(const std::string& title, const std::string& topMessage, const std::string& tapToRestartMessage,
                 float progressRatio, ScreenAction tapAction, const std::string& killCount);
    void ShowGUI(float duration, const std::string& title, const std::string& topMessage,
                 const std::string& tapToRestartMessage, float progressRatio, ScreenAction tapAction,
                 const std::string& killCount);
    /// Keeps the texts; sets the slider, the kill count and the tap action.
    void ShowGUI(float duration, float progressRatio, ScreenAction tapAction, const std::string& killCount);
    void HideGUI();
    bool IsShown() const;
};

} // namespace vexlo
