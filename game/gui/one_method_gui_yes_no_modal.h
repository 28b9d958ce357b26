#pragma once
// OneMethodGUIYesNoModal: a question with yes and no buttons, shown through ShowGUIFor. Neither
// button hides the window by itself; the caller's actions (or scene listeners) do.

#include "engine/scene/component.h"
#include "game/gui/button_listeners.h"

#include <string>

namespace vx {
class Button;
class Text;
} // namespace vx

namespace vexlo {

class ShowGUIFor;

class OneMethodGUIYesNoModal : public vx::Behaviour
{
public:
    static inline OneMethodGUIYesNoModal* instance = nullptr;
    bool dontDestroyOnLoad = true;
    ShowGUIFor* showGUIFor = nullptr;
    vx::Text* titleLabel = nullptr;
    vx::Text* descriptionLabel = nullptr;
    vx::Button* yesButton = nullptr;
    vx::Button* noButton = nullptr;

    void Awake() override;
    void OnDestroy() override;

    /// No countdown and no "no" action.
    void ShowGUI(float duration, const std::string& title, const std::string& description,
                 ScreenAction yesAction);
    void ShowGUI(float duration, float countDownValueSeconds, bool showCountDown, const std::string& title,
                 const std::string& description, ScreenAction yesAction, ScreenAction noAction = {});
    void HideGUI();
};

} // namespace vexlo
