#pragma once
// EnergySkinModule: dresses one orb in an orb look (mesh, material, poses, glow plane).

#include "engine/scene/component.h"

namespace vx {
class MeshRenderer;
class Transform;
} // namespace vx

namespace vexlo {

class EnergyModule;
class EnergySkinSO;
class EnergySkinGroupSO;

/// On every orb template. The orb's art parent holds the mesh child (whose renderer takes the
/// look's mesh kind and material) and the glow plane.
class EnergySkinModule : public vx::Behaviour
{
public:
    const EnergySkinSO* selectedSkin = nullptr;
    const EnergySkinGroupSO* selectedSkinGroup = nullptr;
    /// Its energyLevel picks the group's entry.
    EnergyModule* energyModule = nullptr;
    /// The renderer whose mesh kind changes and the renderer whose material changes: one
    /// renderer here, as the engine keeps both on it.
    vx::MeshRenderer* energyMeshFilter = nullptr;
    vx::MeshRenderer* energyRenderer = nullptr;
    vx::Transform* meshTransform = nullptr;
    vx::Transform* artParentTransform = nullptr;
    vx::Transform* glowPlaneTransform = nullptr;
    /// The glow plane's renderer, tinted with the look.
    vx::MeshRenderer* glowPlaneRenderer = nullptr;

    /// Dresses the orb in `skin` and remembers it; null does nothing.
    void ApplySkin(const EnergySkinSO* skin);
    /// ApplySkin only when `skin` is not the one worn.
    void ApplySkinIfDifferent(const EnergySkinSO* skin);
    /// Remembers `group` and applies its entry for the orb's level (as GetEnergySkinFromGroup).
    void ApplySkinGroup(const EnergySkinGroupSO* group);
};

} // namespace vexlo
