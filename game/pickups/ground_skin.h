#pragma once
// GroundSkin and GroundSkinsModule: the arena ground's look as far as snakes care about it —
// the colour class a skin would vanish into — and the hub that tells when the ground changed.

#include "engine/event/event.h"
#include "engine/scene/component.h"
#include "game/skins/colors_enum.h"

namespace vexlo {

/// On a ground object: the colour class of skins that would vanish on it (None: no skin does).
class GroundSkin : public vx::Behaviour
{
public:
    ColorsEnum colorToPreventVisibility = ColorsEnum::None;
};

/// Static hub: the active ground changed.
class GroundSkinEvents
{
public:
    static inline vx::Event<> GroundSkinChanged;
    static void LaunchGroundSkinChanged() { GroundSkinChanged.Raise(); }
    static void ClearAll() { GroundSkinChanged = {}; }
};

/// The scene's active ground (registered as the registry's `groundSkinsModule`).
class GroundSkinsModule : public vx::Behaviour
{
public:
    GroundSkin* lastSelectedSkin = nullptr;

    /// Makes `skin` the active ground and raises GroundSkinChanged.
    void SelectSkin(GroundSkin* skin)
    {
        lastSelectedSkin = skin;
        GroundSkinEvents::LaunchGroundSkinChanged();
    }
};

} // namespace vexlo
