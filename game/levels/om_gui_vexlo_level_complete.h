#pragma once
// OMGUI_Vexlo_LevelComplete: the screen shown when the player's head crosses the open bridge:
// the level just won and a tap that leads back to the main menu.

#include "engine/scene/component.h"
#include "game/gui/button_listeners.h"

namespace vx {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace vx

namespace vexlo {

class ShowGUIFor;

/// Registration: the last one woken while `isSimpleSingleton` is `instance`. The tap button's
/// scene wiring hides the screen; each show replaces the tap action of the previous one.
class OMGUI_Vexlo_LevelComplete : public vx::Behaviour
{
public:
    static inline OMGUI_Vexlo_LevelComplete* instance = nullptr;
    bool isSimpleSingleton = true;
    ShowGUIFor* showGUIFor = nullptr;
    vx::Image* panelImage = nullptr;
    vx::Text* LevelLabel = nullptr;
    vx::Button* tapToRestartButton = nullptr;
    vx::RectTransform* titleRect = nullptr;
    vx::RectTransform* levelRect = nullptr;
    vx::RectTransform* tapRect = nullptr;

    void Awake() override;
    void OnDestroy() override;

    /// Until hidden; `tapAction` (when given) replaces the previous show's.
    void ShowGUI(ScreenAction tapAction);
    void ShowGUI(float duration, ScreenAction tapAction);
    void HideGUI();
    bool IsShown() const;
};

} // namespace vexlo
