#pragma once
// ArcadeGroundManager: the arena beyond the bridge: built in advance from the following level's
// ground skin and hidden under a black placeholder until the unlock sequence reveals it.

#include "engine/scene/component.h"

namespace vx {
class GameObject;
}

namespace vexlo {

class GroundSkin;
class Ground3DRefs;
class ManagersRefs;

/// The next arena exists from the moment the levels mode is switched on; it is rebuilt only
/// when the following level's skin differs from the one it was built from.
class ArcadeGroundManager : public vx::Behaviour
{
public:
    ManagersRefs* managersRefs = nullptr;
    vx::GameObject* blackGroundGO = nullptr;
    Ground3DRefs* nextGround3DRefs = nullptr;
    GroundSkin* nextGroundSkin = nullptr;

    /// The levels mode was switched on: build the next arena, close the bridge, cover the arena.
    void StartActions();
    /// Builds the arena of the selected level's order + 1 unless it is built already.
    void TryCreateNextGround();
    /// Builds `skin`'s arena behind the bridge, replacing the previous one.
    void CloneSkin(GroundSkin& skin);
    /// The black placeholder on, the next arena off.
    void ActivateBlackGround();
    /// The next arena on, the black placeholder off.
    void ActivateNextGround();
    Ground3DRefs* GetNextGround3DRefs() const { return nextGround3DRefs; }
    GroundSkin* GetNextGroundSkin() const { return nextGroundSkin; }
    /// How many times an arena was built (rebuilds are the expensive part).
    int BuildCount() const { return buildCount; }

private:
    int buildCount = 0;
};

} // namespace vexlo
