/*
 * Instantiates a skin's ground template under a common parent, checks that the copy carries its
 * references, dresses it and records it as the last clone. When a check fails the caller gets null
 * and the previous record stays.
 */
#include "game/levels/arcade_ground_cloner.h"

#include "engine/log/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"
#include "game/levels/ground_3d_refs.h"
#include "game/pickups/ground_skin.h"

namespace vexlo {

Ground3DRefs* ArcadeGroundCloner::CloneGround(GroundSkin& skin)
{
    if (!skin.groundReference) {
        vx::Log::Error("ground skin has no ground template, no next arena is built - " +
                       skin.gameObject().name());
        return nullptr;
    }
    vx::GameObject& copy = vx::Instantiate(*skin.groundReference, groundsParent);
    Ground3DRefs* refs = copy.GetComponent<Ground3DRefs>();
    if (!refs) {
        vx::Log::Error("ground template has no Ground3DRefs, no next arena is built - " + copy.name());
        // The copy is already in the world at this point; without this it would remain there as an
        // arena nobody holds.
        copy.world().Destroy(copy);
        return nullptr;
    }
    // ArcadeGroundMover skips a ground without a groundTransform, so the copy's root stands in for
    // it.
    if (!refs->groundTransform) refs->groundTransform = &copy.transform();
    ApplySkin(skin, *refs);
    refs->groundSkin = &skin;
    lastClonedGround = refs;
    return refs;
}

void ArcadeGroundCloner::ActivateAndAssignMaterial(GroundSkin& skin, Ground3DRefs& refs)
{
    // Comes before the early return so that Object skins are shown too, in their template's own
    // materials.
    refs.gameObject().SetActive(true);
    if (skin.groundType == GroundTypesEnum::Object || !skin.arcadeMaterial) return;
    for (vx::MeshRenderer* renderer : refs.renderersList)
        if (renderer) renderer->SetSharedMaterial(skin.arcadeMaterial);
}

} // namespace vexlo
