#pragma once
// OLGuiShowGuiFor: the show/hide component of the older one-line toolkit. It times a display
// exactly as ShowGUIFor does (real time, countdown, minimum-duration mode), leaves its window as
// built at start, and with disableCanvasOnly hides by disabling the canvas instead of
// deactivating its object.

#include "game/gui/button_listeners.h"
#include "game/gui/show_gui_for.h"

namespace vx {
class Button;
} // namespace vx

namespace vexlo {

class OLGuiShowGuiFor : public ShowGUIFor
{
public:
    /// Create and hide this window at every scene load.
    bool initializeOnSceneLoad = false;
    bool disableCanvasOnly = false;

    OLGuiShowGuiFor() { autoDisableGameObject = false; }

    void HideGUI() override;
    bool IsShown() const override;
    /// The button's runtime listeners become: hideWindowAction when buttonAutoHideWindow, then
    /// additionalAction when given.
    void SetupHideButton(vx::Button* button, bool buttonAutoHideWindow, ScreenAction hideWindowAction,
                         ScreenAction additionalAction);
    /// The button's runtime listeners become buttonAction (none when empty).
    void SetupNormalButton(vx::Button* button, ScreenAction buttonAction);

protected:
    void ShowCanvas() override;
};

} // namespace vexlo
