#pragma once
// OMGuiVexloMainMenu: the main menu screen over the moving arena: best progress, the player's
// name, the play button, the tip of the day and the game's title.

#include "engine/scene/component.h"
#include "game/gui/button_listeners.h"

#include <string>

namespace vx {
class Button;
class InputField;
class Slider;
class Text;
} // namespace vx

namespace vexlo {

class ShowGUIFor;

/// The menu screen (registration: overwrite; kept across loads when root). Showing it with a
/// play action replaces only the runtime listeners it added; the scene's wiring of the play
/// button (hide the menu, then start) stays.
class OMGuiVexloMainMenu : public vx::Behaviour
{
public:
    static inline OMGuiVexloMainMenu* instance = nullptr;
    bool dontDestroyOnLoad = true;
    bool isSimpleSingleton = true;
    ShowGUIFor* showGUIFor = nullptr;
    vx::Text* bestProgressValueLabel = nullptr;
    vx::InputField* playerNameInputField = nullptr;
    vx::Button* playButton = nullptr;
    vx::Slider* progressSlider = nullptr;
    vx::Text* tipsLabel = nullptr;
    vx::Text* gameNameLabel = nullptr;
    vx::Text* aiLabel = nullptr;
    vx::Button* noAdsButton = nullptr;

    void Awake() override;
    void OnDestroy() override;

    std::string GameTitle() const;
    void SetGameTitle(const std::string& title);
    std::string AIString() const;
    /// "." clears the label.
    void SetAIString(const std::string& value);

    /// Until hidden.
    void ShowGUI();
    /// Until hidden, with the best progress text, the name and the best ratio; `playButtonAction`
    /// (may be empty) replaces the listeners an earlier show added.
    void ShowGUI(const std::string& bestProgressValue, const std::string& playerName, float progressRatio,
                 ScreenAction playButtonAction);
    void HideGUI();
    bool IsShown() const;
};

} // namespace vexlo
