#pragma once
// OMGuiOkWindow: a window with a title, a description and an OK button, shown through
// ShowGUIFor (until hidden in the short form).

#include "engine/scene/component.h"
#include "game/gui/button_listeners.h"

#include <string>

namespace vx {
class Button;
class Text;
} // namespace vx

namespace vexlo {

class ShowGUIFor;

class OMGuiOkWindow : public vx::Behaviour
{
public:
    static inline OMGuiOkWindow* instance = nullptr;
    bool dontDestroyOnLoad = true;
    ShowGUIFor* showGUIFor = nullptr;
    vx::Text* titleLabel = nullptr;
    vx::Text* descriptionLabel = nullptr;
    vx::Button* okButton = nullptr;

    void Awake() override;
    void OnDestroy() override;

    /// Until hidden, no countdown.
    void ShowGUI(const std::string& title, const std::string& description, ScreenAction okAction);
    void ShowGUI(float duration, float countDownValueSeconds, bool showCountDown, const std::string& title,
                 const std::string& description, ScreenAction okAction);
    void HideGUI();
};

} // namespace vexlo
