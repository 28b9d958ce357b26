#pragma once
// OMGuiLossScreenTapToRestart: the toolkit's generic loss screen: a progress text and a tap
// text over a button that covers the screen.

#include "engine/scene/component.h"
#include "game/gui/button_listeners.h"

#include <string>

namespace vx {
class Button;
class Text;
} // namespace vx

namespace vexlo {

class ShowGUIFor;

/// Registration: first, isSingleton; kept across loads when dontDestroyOnLoad.
class OMGuiLossScreenTapToRestart : public vx::Behaviour
{
public:
    static inline OMGuiLossScreenTapToRestart* instance = nullptr;
    bool isSingleton = true;
    bool dontDestroyOnLoad = true;
    ShowGUIFor* showGUIFor = nullptr;
    vx::Text* progressLabel = nullptr;
    vx::Text* tapToRestartLabel = nullptr;
    vx::Button* tapToRestartButton = nullptr;

    void Awake() override;
    void OnDestroy() override;

    /// Until hidden (100000000 s).
    void ShowGUI(const std::string& topMessage, const std::string& tapToRestartMessage, ScreenAction tapAction);
    void ShowGUI(float duration, const std::string& topMessage, const std::string& tapToRestartMessage,
                 ScreenAction tapAction);
    void HideGUI();
};

} // namespace vexlo
