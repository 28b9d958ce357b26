/*
 * Compares the SDK's banner state with the bar canvas's own active flag, so ShowGUI or HideGUI
 * runs only when they differ.
 */
#include "game/gui/banner_bar_follower.h"

#include "engine/scene/game_object.h"
#include "engine/sdk/sdk.h"
#include "game/gui/om_gui_vexlo_banner_ad_black_bar.h"

namespace vexlo {

void BannerBarFollower::Update()
{
    if (!bar || !bar->canvasGO) return;
    const bool banner = vx::Sdk::IsBannerShowing();
    if (banner == bar->canvasGO->activeSelf()) return;
    if (banner)
        bar->ShowGUI();
    else
        bar->HideGUI();
}

} // namespace vexlo
