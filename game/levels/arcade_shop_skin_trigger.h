#pragma once
// ArcadeShopSkinTrigger: the volume at the bridge that unlocks the shop's level skins earned by
// reaching the newly selected level.

#include "engine/scene/component.h"

namespace vx {
class Collider;
}

namespace vexlo {

class ManagersRefs;

/// Any snake's head back collider entering the volume brings the level achievement up to the
/// selected level's number (the selection already moved on when the target was reached).
class ArcadeShopSkinTrigger : public vx::Behaviour
{
public:
    ManagersRefs* managersRefs = nullptr;

    void OnTriggerEnter(vx::Collider& mine, vx::Collider& other) override;
};

} // namespace vexlo
