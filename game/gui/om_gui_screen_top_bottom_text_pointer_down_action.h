#pragma once
// OMGuiScreenTopBottomTextPointerDownAction: a full-screen screen with a top and a bottom text;
// a pointer going down anywhere on it runs the action of the latest show.

#include "engine/event/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"
#include "game/gui/button_listeners.h"

#include <string>

namespace vx {
class Text;
}

namespace vexlo {

class ShowGUIFor;

class OMGuiScreenTopBottomTextPointerDownAction : public vx::Behaviour, public vx::IPointerDownHandler
{
public:
    static inline OMGuiScreenTopBottomTextPointerDownAction* instance = nullptr;
    bool isSingleton = true;
    bool dontDestroyOnLoad = true;
    ShowGUIFor* showGUIFor = nullptr;
    vx::Text* topLabel = nullptr;
    vx::Text* bottomLabel = nullptr;
    /// Raised on pointer down; its runtime listeners are replaced on every show.
    vx::Event<> onPointerDownAction;

    void Awake() override;
    void OnDestroy() override;

    /// For 100000000 seconds (until hidden).
    void ShowGUI(const std::string& topMessage, const std::string& tapToRestartMessage,
                 ScreenAction pointerDownAction);
    void ShowGUI(float duration, const std::string& topMessage, const std::string& tapToRestartMessage,
                 ScreenAction pointerDownAction);
    void HideGUI();
    void OnPointerDown(const vx::PointerEventData& e) override;
};

} // namespace vexlo
