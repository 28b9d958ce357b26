/*
 * Shows and hides a window's canvas in one of two ways, chosen by disableCanvasOnly, and binds
 * button actions that replace the ones it bound before.
 */
#include "game/gui/ol_gui_show_gui_for.h"

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace vexlo {

void OLGuiShowGuiFor::ShowCanvas()
{
    if (!canvas) return;
    // Activated in both modes, since enabling the canvas alone would show nothing on an inactive
    // object.
    canvas->gameObject().SetActive(true);
    if (disableCanvasOnly) canvas->SetEnabled(true);
}

void OLGuiShowGuiFor::HideGUI()
{
    if (!canvas) return;
    if (disableCanvasOnly)
        canvas->SetEnabled(false);
    else
        canvas->gameObject().SetActive(false);
}

bool OLGuiShowGuiFor::IsShown() const
{
    // With disableCanvasOnly, an active object whose canvas is disabled counts as hidden.
    return canvas && canvas->gameObject().activeSelf() && (!disableCanvasOnly || canvas->enabled());
}

void OLGuiShowGuiFor::SetupHideButton(vx::Button* button, bool buttonAutoHideWindow,
                                      ScreenAction hideWindowAction, ScreenAction additionalAction)
{
    if (!button) return;
    // Clears this component's listeners even when both actions are empty, which leaves the button
    // without any from here.
    button->onClick.RemoveOwner(this);
    if (buttonAutoHideWindow && hideWindowAction) button->onClick.Add(std::move(hideWindowAction), this);
    if (additionalAction) button->onClick.Add(std::move(additionalAction), this);
}

void OLGuiShowGuiFor::SetupNormalButton(vx::Button* button, ScreenAction buttonAction)
{
    ReplaceRuntimeListeners(button, this, std::move(buttonAction));
}

} // namespace vexlo
