/*
 * Switches the arena between ground skins. Random draws, the hand cursor and TryActivateSkin all
 * end in ActivateSkin, which hides the other grounds, sets water, sky colour and material, passes
 * on the orb looks and raises GroundSkinChanged last. They share lastSelectedSkin, against which a
 * new choice is compared.
 */
#include "game/pickups/ground_skins_module.h"

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "game/core/managers_refs.h"
#include "game/pickups/energy_skin_manager.h"
#include "game/pickups/ground_skin.h"

namespace vexlo {

namespace {

// Null when a shared type has no sharedGround set.
vx::GameObject* ShownObject(GroundSkin& skin)
{
    return skin.groundType == GroundTypesEnum::Object ? &skin.gameObject() : skin.sharedGround;
}

} // namespace

// Records the skin and raises the event, but shows nothing.
void GroundSkinsModule::SelectSkin(GroundSkin* skin)
{
    lastSelectedSkin = skin;
    GroundSkinEvents::LaunchGroundSkinChanged();
}

void GroundSkinsModule::DeactivateSkin(GroundSkin* skin)
{
    if (!skin) return;
    if (vx::GameObject* shown = ShownObject(*skin)) shown->SetActive(false);
}

void GroundSkinsModule::DeactivateUnlessShared(GroundSkin* skin, GroundSkin* keep)
{
    // Skins of types 1 to 3 share one arena ground (which also holds the arena's bounds):
    // switching it off and on again would only run its components' disable and enable.
    if (!skin || (keep && ShownObject(*skin) == ShownObject(*keep))) return;
    DeactivateSkin(skin);
}

void GroundSkinsModule::DeactivateAllGroundSkins()
{
    for (GroundSkin* skin : list)
        DeactivateSkin(skin);
    // The last skin need not be in the list, so it is hidden separately.
    DeactivateSkin(lastSelectedSkin);
}

void GroundSkinsModule::ActivateSkin(GroundSkin* skin)
{
    if (!skin) return;
    if (autoDisablePreviousSkins) {
        for (GroundSkin* other : list)
            DeactivateUnlessShared(other, skin);
        DeactivateUnlessShared(lastSelectedSkin, skin);
    }
    // Set before the event at the end, so listeners already find the new skin here.
    lastSelectedSkin = skin;

    if (waterParent) waterParent->SetActive(skin->waterEnabled);
    vx::Camera* camera =
        managersRefs && managersRefs->mainCamera ? managersRefs->mainCamera : vx::Camera::main();
    if (camera) camera->backgroundColor = skin->cameraColor3;

    const GroundTypesEnum type = skin->groundType;
    if (type == GroundTypesEnum::Object) {
        skin->gameObject().SetActive(true);
    } else if (type == GroundTypesEnum::ColrShader || type == GroundTypesEnum::textureUnlit ||
               type == GroundTypesEnum::ColrShaderWithTexture) {
        if (skin->sharedGround) skin->sharedGround->SetActive(true);
        if (vx::Material* m = skin->materialReference.get()) {
            if (type != GroundTypesEnum::textureUnlit) {
                m->SetColor(kGroundTopColorProperty, skin->color);
                // Our ground shading has one colour: the top colour is the material's colour.
                m->color = skin->color;
            }
            if (type != GroundTypesEnum::ColrShader) {
                m->texture = skin->texture;
                m->pattern = GroundPatternId(skin->texture);
                m->textureTiling = skin->textureTiling;
            } else {
                // Clears what a textured skin using the same material would have left on it.
                m->texture.clear();
                m->pattern = 0;
            }
        }
    }

    EnergySkinManager* orbs = managersRefs ? managersRefs->energySkinManager : nullptr;
    if (orbs) orbs->TryApplySkinGroup(skin->energySkinGroupSO);
    GroundSkinEvents::LaunchGroundSkinChanged();
}

void GroundSkinsModule::TryActivateSkin(GroundSkin* skin)
{
    if (skin && skin != lastSelectedSkin) ActivateSkin(skin);
}

void GroundSkinsModule::ActivateSkinRandom()
{
    if (list.empty()) return;
    ActivateSkin(list[size_t(lookRandom.Range(0, int(list.size())))]);
}

// Each draw is a full activation with its event, even when it repeats the old skin. With an empty
// list, or one holding only the current skin, all kMaxDifferentDraws are spent and nothing new
// shows.
int GroundSkinsModule::ActivateSkinRandomDifferent()
{
    const GroundSkin* before = lastSelectedSkin;
    int draws = 0;
    while (draws < kMaxDifferentDraws) {
        ++draws;
        ActivateSkinRandom();
        if (lastSelectedSkin != before) break;
    }
    return draws;
}

void GroundSkinsModule::StepHandCursor(int delta)
{
    if (list.empty()) return;
    // Wraps at both ends: with 4 skins, 3 + 1 goes to 0 and 0 - 1 goes to 3. ActivateSkin does not
    // move this cursor, so it can differ from the skin shown.
    int i = selectedGroundIndex_NotReliable + delta;
    if (i < 0) i = int(list.size()) - 1;
    if (i >= int(list.size())) i = 0;
    selectedGroundIndex_NotReliable = i;
    ActivateSkin(list[size_t(i)]);
}

void GroundSkinsModule::ActivateNextSkin()
{
    StepHandCursor(+1);
}

void GroundSkinsModule::ActivatePreviousSkin()
{
    StepHandCursor(-1);
}

GroundSkin* GroundSkinsModule::GetLevelSkin(int levelOrder) const
{
    if (list.empty()) return nullptr;
    // Orders count from 1, and 0 or less gives the first skin. With 8 skins, level 9 gives index
    // 8, which wraps to the first again.
    const int index = levelOrder - 1 > 0 ? levelOrder - 1 : 0;
    return list[size_t(index) % list.size()];
}

} // namespace vexlo
