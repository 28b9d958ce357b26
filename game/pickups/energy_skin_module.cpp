/*
 * Dresses one orb by copying a look's mesh, material, poses and glow plane settings onto the orb's
 * objects. ApplySkinGroup chooses the look by orb level, ApplySkinIfDifferent skips a look already
 * worn, and both go through ApplySkin, which records what is worn.
 */
#include "game/pickups/energy_skin_module.h"

#include "engine/math/quaternion.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/pickups/energy_module.h"
#include "game/pickups/energy_skin_manager.h"
#include "game/pickups/energy_skin_so.h"

namespace vexlo {

void EnergySkinModule::ApplySkin(const EnergySkinSO* skin)
{
    if (!skin) return;
    selectedSkin = skin;
    if (energyMeshFilter) energyMeshFilter->mesh = skin->mesh;
    // A look without a material leaves the renderer's current one in place, although the mesh has
    // already changed.
    if (energyRenderer && skin->material) energyRenderer->SetSharedMaterial(skin->material);
    if (meshTransform) {
        meshTransform->SetLocalPosition(skin->meshLocalPosition);
        meshTransform->SetLocalRotation(vx::Quaternion::Euler(skin->meshRotationEuler));
        meshTransform->SetLocalScale(skin->meshLocalScale);
    }
    if (artParentTransform)
        artParentTransform->SetLocalRotation(vx::Quaternion::Euler(skin->artParentRotationEuler));
    if (glowPlaneTransform) {
        glowPlaneTransform->SetLocalScale(skin->glowPlaneScale);
        glowPlaneTransform->gameObject().SetActive(skin->glowPlaneActive);
    }
    if (glowPlaneRenderer && skin->glowPlaneMaterial)
        glowPlaneRenderer->SetSharedMaterial(skin->glowPlaneMaterial);
}

void EnergySkinModule::ApplySkinIfDifferent(const EnergySkinSO* skin)
{
    // Compares addresses, not contents, which is enough because looks are shared assets that do
    // not change in play.
    if (skin != selectedSkin) ApplySkin(skin);
}

void EnergySkinModule::ApplySkinGroup(const EnergySkinGroupSO* group)
{
    if (!group) return;
    selectedSkinGroup = group;
    // With no energyModule the level counts as 1, the small look.
    ApplySkin(
        EnergySkinManager::GetEnergySkinFromGroup(*group, energyModule ? energyModule->energyLevel : 1));
}

} // namespace vexlo
