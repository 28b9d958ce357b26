/*
 * Hides the banner's backdrop on waking, through its object and its canvas; either reference may
 * be null.
 */
#include "game/services/ombrel_banner_background_disabler.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"

namespace vexlo {

void Ombrel_BannerBackgroundDisabler::Awake()
{
    if (bannerBackground) bannerBackground->SetActive(false);
    if (bannerBackgroundCanvas) bannerBackgroundCanvas->SetEnabled(false);
}

} // namespace vexlo
