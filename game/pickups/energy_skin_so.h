#pragma once
// The orb looks: one look (EnergySkinSO), the small / medium / large looks a ground gives its
// orbs (EnergySkinGroupSO) and the list the debug tools step through (EnergySkinGroupsList).
// Data assets: loaded from data/energy_skins.json and shared, never changed in play.

#include "engine/math/vector3.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

#include <string>
#include <vector>

namespace vexlo {

/// One orb look: the mesh and material of the orb's mesh child, its pose under the orb's art
/// parent, the art parent's tilt and the glow plane under it.
class EnergySkinSO
{
public:
    std::string name;
    vx::MeshKind mesh = vx::MeshKind::Sphere;
    vx::MaterialPtr material;
    vx::Vector3 meshLocalPosition{0, 0, 0};
    vx::Vector3 meshRotationEuler{0, 0, 0}; // degrees
    vx::Vector3 meshLocalScale{1, 1, 1};
    vx::Vector3 artParentRotationEuler{0, 0, 0}; // degrees
    bool glowPlaneActive = true;
    vx::Vector3 glowPlaneScale{1, 1, 1};
    /// The glow plane's translucent tint, made from the look's colour when it is loaded.
    vx::MaterialPtr glowPlaneMaterial;
};

/// The looks of a ground's small (level 1), medium (2, 3) and large (4, 5) orbs.
class EnergySkinGroupSO
{
public:
    std::string name;
    const EnergySkinSO* smallEnergy = nullptr;
    const EnergySkinSO* mediumEnergy = nullptr;
    const EnergySkinSO* largeEnergy = nullptr;
};

/// Every group, in file order: what the debug panel's orb-look stepping walks.
class EnergySkinGroupsList
{
public:
    std::vector<const EnergySkinGroupSO*> list;
};

} // namespace vexlo
