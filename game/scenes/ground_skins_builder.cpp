#include "game/scenes/ground_skins_builder.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/core/managers_refs.h"
#include "game/core/tags_vexlo.h"
#include "game/pickups/energy_skin_manager.h"
#include "game/pickups/ground_skin.h"
#include "game/pickups/ground_skins_manager.h"
#include "game/scenes/game_data.h"
#include "game/scenes/game_scene_values.h"
#include "game/variants/ab_tests.h"

#include <string>

namespace vexlo {

namespace {

constexpr const char* kSkinsParent = "GroundSkins";

// The module's named skins, for the trailer tools and the cohorts, by ground name.
void FillNamedSkin(GroundSkinsModule& module, GroundSkin& skin, const std::string& name)
{
    struct Slot
    {
        const char* name;
        GroundSkin* GroundSkinsModule::*field;
    };
    static const Slot kSlots[] = {{"oldBlack", &GroundSkinsModule::oldBlack},
                                  {"inkScapeGrey", &GroundSkinsModule::inkScapeGrey},
                                  {"inkScapeGreyLighert1", &GroundSkinsModule::inkScapeGreyLighert1},
                                  {"greenAngled", &GroundSkinsModule::greenAngled},
                                  {"greenFlat", &GroundSkinsModule::greenFlat},
                                  {"stripedGrey", &GroundSkinsModule::stripedGrey},
                                  {"polyGrey", &GroundSkinsModule::polyGrey},
                                  {"white", &GroundSkinsModule::white}};
    for (const Slot& slot : kSlots)
        if (name == slot.name) module.*(slot.field) = &skin;
}

// The ground skin built for catalogue entry `index`, or null.
GroundSkin* SkinOfEntry(vx::World& world, size_t index)
{
    vx::GameObject* parent = world.Find(kSkinsParent);
    if (!parent || index >= parent->transform().Children().size()) return nullptr;
    return parent->transform().Children()[index]->gameObject().GetComponent<GroundSkin>();
}

} // namespace

void GroundSkinsBuilder::BuildModule(vx::World& world, ManagersRefs& refs, vx::GameObject& holder,
                                     vx::GameObject& arenaGround, const GameSceneValues& v, uint32_t lookSeed)
{
    GameData& data = GameData::Get();
    refs.energySkinGroupsList = &data.energySkins.groupsList;
    refs.defaultEnergySkinGroup = data.energySkins.defaultGroup;

    auto& orbs = holder.AddComponent<EnergySkinManager>();
    orbs.managersRefs = &refs;
    refs.energySkinManager = &orbs;
    auto& module = holder.AddComponent<GroundSkinsModule>();
    module.managersRefs = &refs;
    module.lookRandom.Seed(lookSeed);
    refs.groundSkinsModule = &module;

    // Open water all round, just under the ground; the depth test hides it under the arena.
    vx::GameObject& water = world.CreateObject("Water");
    water.transform().SetPosition({arenaGround.transform().position().x, -0.06f, arenaGround.transform().position().z});
    water.transform().SetLocalScale({5000, 1, 5000});
    vx::MaterialPtr waterMaterial = vx::Material::Create("Water", v.waterColor);
    waterMaterial->pattern = vx::kWaterPattern;
    water.AddComponent<vx::MeshRenderer>(vx::MeshKind::Disc, waterMaterial);
    module.waterParent = &water;

    vx::MeshRenderer* groundRenderer = arenaGround.GetComponent<vx::MeshRenderer>();
    vx::GameObject& parent = world.CreateObject(kSkinsParent);
    for (const GroundSkinDescription& d : data.groundSkins.grounds) {
        vx::GameObject& g = world.CreateObject(d.name, &parent.transform());
        auto& skin = g.AddComponent<GroundSkin>();
        skin.colorToPreventVisibility = d.colorToPreventVisibility;
        skin.energySkinGroupSO = d.energySkinGroup;
        skin.groundType = d.groundType;
        skin.sharedGround = &arenaGround;
        skin.waterEnabled = d.waterEnabled;
        skin.cameraColor3 = d.cameraColor;
        skin.materialReference = groundRenderer ? groundRenderer->sharedMaterial() : nullptr;
        skin.color = d.color;
        skin.texture = d.texture;
        skin.textureTiling = d.textureTiling;
        skin.bridgeColor = d.bridgeColor;
        module.list.push_back(&skin);
        FillNamedSkin(module, skin, d.name);
    }
    const size_t defaultIndex = size_t(data.groundSkins.defaultIndex);
    module.lastSelectedSkin = defaultIndex < module.list.size() ? module.list[defaultIndex] : nullptr;
}

void GroundSkinsBuilder::BuildManager(vx::World& world, ManagersRefs& refs)
{
    vx::GameObject& object = world.CreateObject("GroundSkinsManager");
    object.SetTag(TagsVexlo::GroundSkinsManager);
    auto& manager = object.AddComponent<GroundSkinsManager>();
    manager.managersRefs = &refs;
    const GroundSkinsCatalogue& catalogue = GameData::Get().groundSkins;
    manager.defaultSkin = SkinOfEntry(world, size_t(catalogue.defaultIndex));
    refs.groundSkinsManager = &manager;
    if (NewGroundsABTestManager* test = refs.newGroundsABTestManager) {
        test->groundsToRemove.clear();
        for (size_t i = 0; i < catalogue.grounds.size(); ++i)
            if (catalogue.grounds[i].isNew)
                if (GroundSkin* skin = SkinOfEntry(world, i)) test->groundsToRemove.push_back(skin);
    }
}

} // namespace vexlo
