/*
 * Swaps one owner's click listeners, removing the old before adding the new so repeated calls
 * don't stack.
 */
#include "game/gui/button_listeners.h"

#include "engine/ui/button.h"

namespace vexlo {

void ReplaceRuntimeListeners(vx::Button* button, const void* owner, ScreenAction action)
{
    if (!button) return;
    button->onClick.RemoveOwner(owner);
    if (action) button->onClick.Add(std::move(action), owner);
}

} // namespace vexlo
