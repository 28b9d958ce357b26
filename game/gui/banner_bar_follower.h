#pragma once
// BannerBarFollower: keeps the black bar behind the banner advert on screen exactly while the
// publisher SDK shows a banner, so the strip it reserves never stays empty (a premium player,
// a no-ads purchase mid-session, a banner that was never asked for).

#include "engine/scene/component.h"

namespace vexlo {

class OMGUI_Vexlo_BannerAdBlackBar;

/// Each frame: shows `bar` while Sdk::IsBannerShowing(), hides it otherwise. Lives on its own
/// object, since the bar deactivates its own canvas.
class BannerBarFollower : public vx::Behaviour
{
public:
    OMGUI_Vexlo_BannerAdBlackBar* bar = nullptr;

    void Update() override;
};

} // namespace vexlo
