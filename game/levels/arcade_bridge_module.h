#pragma once
// ArcadeBridgeModule: the bridge out of the arena, closed by its lock wall until the level is
// won, and the bridge behind the player that the previous level opened. The playfield's bounds
// follow it: the closed bridge keeps heads in the arena, the open one lets them cross into the
// next arena.

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "game/core/playfield_bounds.h"

#include <vector>

namespace vx {
class GameObject;
}

namespace vexlo {

class GroundSkin;

/// Switches the bridge's walls between the closed and the open state; the bridge ahead is shown
/// in both. With `playfieldBounds` set, each state also sets the bounds' regions to its list
/// (left alone when the list is empty).
class ArcadeBridgeModule : public vx::Behaviour
{
public:
    vx::GameObject* openBridgeColliders = nullptr;
    vx::GameObject* closedBridgeColliders = nullptr;
    vx::GameObject* nextBridge = nullptr;
    vx::GameObject* previousBridge = nullptr;
    vx::MaterialPtr bridgesMaterial;
    GroundSkin* lastAppliedSkin = nullptr;

    PlayfieldBounds* playfieldBounds = nullptr;
    /// The arena alone.
    std::vector<PlayfieldBounds::Region> closedBounds;
    /// The arena, the bridge and the next arena.
    std::vector<PlayfieldBounds::Region> openBounds;

    /// The closed walls go, the open ones and the bridge ahead come; heads may cross.
    void OpenBridgeActions();
    /// The open walls go, the closed ones and the bridge ahead come; heads stay in the arena.
    void CloseBridgeActions();
    void ActivatePreviousBridge();
    void DeActivatePreviousBridge();
    /// Colours the bridges in the skin's bridge colour and remembers the skin.
    void ApplyGroundSkin(GroundSkin* skin);
    bool IsOpen() const { return open; }

private:
    void ApplyBounds(const std::vector<PlayfieldBounds::Region>& regions);
    bool open = false;
};

} // namespace vexlo
