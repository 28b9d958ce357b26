/*
 * Switches the canvases of the three item arrows together, passing over an arrow or canvas that
 * the scene lacks.
 */
#include "game/pickups/item_arrows.h"

#include "engine/ui/canvas.h"
#include "game/core/managers_refs.h"
#include "game/score/off_screen_indicator_zarnik.h"

namespace vexlo {

void SetItemArrowCanvasesEnabled(ManagersRefs& refs, bool enabled)
{
    for (OffScreenIndicatorZarnik* arrow :
         {refs.speedOffscreenIndicator, refs.fastTurnOffscreenIndicator, refs.magnetOffscreenIndicator})
        if (arrow && arrow->parentCanvas) arrow->parentCanvas->SetEnabled(enabled);
}

} // namespace vexlo
