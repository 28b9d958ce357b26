#include "game/options/color_vision_module.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "game/core/managers_refs.h"
#include "game/options/color_vision.h"
#include "game/options/color_vision_simulation.h"
#include "game/pickups/energy_skin_so.h"
#include "game/score/crown_module_zarnik.h"
#include "game/skins/snake_outline_module.h"
#include "game/skins/snake_skin_module.h"
#include "game/skins/snake_skin_so.h"
#include "game/skins/snake_skins_list_so.h"
#include "game/snake/io_player_data.h"
#include "game/snake/snake_head_module.h"
#include "game/snake/snake_refs_core.h"

#include <algorithm>

namespace vexlo {

void ColorVisionModule::OnEnable()
{
    changedListener = PlayerOptionsStore::Changed.Add([this] { Apply(); }, this);
    Apply();
}

void ColorVisionModule::OnDisable()
{
    PlayerOptionsStore::Changed.Remove(changedListener);
    RestoreDesigned();
}

void ColorVisionModule::Apply()
{
    const ColorVisionMode mode = PlayerOptionsStore::Current().colorVision;
    if (mode == applied) return;
    applied = mode;
    RecolourSkins();
    RecolourCrowns();
    RecolourOrbs();
    UpdateSnakes();
    // Back to the design: nothing is held any more.
    if (mode == ColorVisionMode::Off) designed.clear();
}

void ColorVisionModule::Recolour(const vx::MaterialPtr& material, Role role, int level)
{
    if (!material) return;
    Designed* entry = nullptr;
    for (Designed& d : designed)
        if (d.material == material) entry = &d;
    if (!entry) entry = &designed.emplace_back(Designed{material, material->color, material->emissionColor});
    if (role == Role::OrbLevel)
        material->color = ColorVisionPalette::OrbLevelColor(applied, level, entry->color);
    else
        material->color = ColorVisionPalette::MapColor(applied, entry->color);
    material->emissionColor = ColorVisionPalette::MapColor(applied, entry->emission);
}

void ColorVisionModule::RecolourSkins()
{
    SnakeSkinsListSO* skins = managersRefs ? managersRefs->snakeSkinsListSO : nullptr;
    if (!skins) return;
    for (SnakeSkinSO& skin : skins->list) {
        Recolour(skin.materialType_headMaterial, Role::Skin, 0);
        for (const vx::MaterialPtr& m : skin.bodyMaterials)
            Recolour(m, Role::Skin, 0);
        // Kept for the computer snakes' skin draws, which compare every colour of two skins.
        const auto seen = [this](const vx::MaterialPtr& m) {
            return ColorVisionSimulation::ToLab(ColorVisionSimulation::Simulate(applied, m->color));
        };
        skin.seenColors.clear();
        skin.seenMode = applied;
        if (applied == ColorVisionMode::Off) continue;
        if (skin.materialType_headMaterial) skin.seenColors.push_back(seen(skin.materialType_headMaterial));
        for (const vx::MaterialPtr& m : skin.bodyMaterials)
            if (m) skin.seenColors.push_back(seen(m));
        if (std::find(keptSkins.begin(), keptSkins.end(), &skin) == keptSkins.end())
            keptSkins.push_back(&skin);
    }
}

void ColorVisionModule::RecolourCrowns()
{
    if (!managersRefs) return;
    // Crown materials are shared by every snake made from one template: each is met once.
    for (SnakeRefsCore* snake : managersRefs->snakesList) {
        SnakeHeadModule* head = snake ? snake->snakeHeadModule : nullptr;
        CrownModuleZarnik* crown = head ? head->crownModuleZarnik : nullptr;
        if (!crown) continue;
        for (vx::GameObject* part :
             {crown->goldenCrown1, crown->goldenCrown2, crown->silverCrown1, crown->silverCrown2})
            if (auto* renderer = part ? part->GetComponent<vx::MeshRenderer>() : nullptr)
                Recolour(renderer->sharedMaterial(), Role::Skin, 0);
    }
}

void ColorVisionModule::RecolourOrbs()
{
    const EnergySkinGroupsList* groups = managersRefs ? managersRefs->energySkinGroupsList : nullptr;
    if (!groups) return;
    // Every orb look of every group, by the size it serves: 1 small, 2 medium, 4 large. A look
    // and its glow plane are shared by all orbs wearing it, in play and in the pool.
    for (const EnergySkinGroupSO* group : groups->list) {
        if (!group) continue;
        const EnergySkinSO* bySize[3] = {group->smallEnergy, group->mediumEnergy, group->largeEnergy};
        constexpr int kLevelOfSize[3] = {1, 2, 4};
        for (int size = 0; size < 3; ++size)
            if (const EnergySkinSO* look = bySize[size]) {
                Recolour(look->material, Role::OrbLevel, kLevelOfSize[size]);
                Recolour(look->glowPlaneMaterial, Role::OrbLevel, kLevelOfSize[size]);
            }
    }
}

void ColorVisionModule::UpdateSnakes()
{
    if (!managersRefs) return;
    for (SnakeRefsCore* snake : managersRefs->snakesList) {
        if (!snake || !snake->snakeSkinModule || !snake->snakeSkinModule->selectedSkin) continue;
        if (snake->ioPlayerData)
            snake->ioPlayerData->playerColor =
                ColorVisionPalette::MapColor(applied, snake->snakeSkinModule->selectedSkin->color);
        if (snake->IsLocalPlayer() && snake->snakeOutlineModule) snake->snakeOutlineModule->UpdateOutline();
    }
    // A computer snake distinct from the player in one palette may not be in the next.
    for (SnakeRefsCore* snake : managersRefs->snakesList)
        if (snake && snake->IsAI() && snake->snakeSkinModule)
            snake->snakeSkinModule->OnUpdateSkinToPreventDuplicates();
}

void ColorVisionModule::RestoreDesigned()
{
    // Only the shared materials: the snakes may be going down with the scene.
    for (const Designed& d : designed) {
        d.material->color = d.color;
        d.material->emissionColor = d.emission;
    }
    designed.clear();
    // Skins live as long as the game's data: their kept colours must not outlive this palette.
    for (SnakeSkinSO* skin : keptSkins) {
        skin->seenColors.clear();
        skin->seenMode = ColorVisionMode::Off;
    }
    keptSkins.clear();
    applied = ColorVisionMode::Off;
}

} // namespace vexlo
