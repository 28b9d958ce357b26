#pragma once
// ArcadeGroundCloner: builds a copy of a ground skin's template for the arena beyond the bridge.

#include "engine/scene/component.h"

namespace vx {
class Transform;
}

namespace vexlo {

class GroundSkin;
class Ground3DRefs;
class ManagersRefs;

/// Copies live under `groundsParent`; the last one built is remembered.
class ArcadeGroundCloner : public vx::Behaviour
{
public:
    ManagersRefs* managersRefs = nullptr;
    vx::Transform* groundsParent = nullptr;
    Ground3DRefs* lastClonedGround = nullptr;

    /// A dressed copy of `skin`'s template, or null (logged) when the skin has no template or
    /// the template has no Ground3DRefs.
    Ground3DRefs* CloneGround(GroundSkin& skin);
    /// Shows the copy and, for the material-driven types, dresses every renderer in the skin's
    /// arcade material.
    void ApplySkin(GroundSkin& skin, Ground3DRefs& refs) { ActivateAndAssignMaterial(skin, refs); }
    static void ActivateAndAssignMaterial(GroundSkin& skin, Ground3DRefs& refs);
};

} // namespace vexlo
