/*
 * Turns the ground catalogue in GameData into scene objects. BuildModule adds the orb look manager
 * and the skins module to the holder, lays the water and creates one GroundSkin child per
 * catalogue entry under a common parent. The children keep the catalogue's order, and later
 * lookups go by that index, so BuildManager and the cohort wiring need BuildModule to have run in
 * the same world. BuildManager then makes the manager object and fills the ground lists of the
 * variant tests. Both publish what they build through ManagersRefs.
 */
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
#include <utility>
#include <vector>

namespace vexlo {

namespace {

// BuildModule creates the parent under this name and SkinOfEntry finds it again by the same name,
// so the two must agree.
constexpr const char* kSkinsParent = "GroundSkins";

// The module's named skins, for the trailer tools and the cohorts, by ground name.
void FillNamedSkin(GroundSkinsModule& module, GroundSkin& skin, const std::string& name)
{
    struct Slot
    {
        const char* name;
        // A pointer to member lets one static table serve whichever module is passed in.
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
    // A name outside the table leaves the module unchanged. If two grounds shared a name, the
    // later one would win here, whereas SkinNamed returns the earlier one.
    for (const Slot& slot : kSlots)
        if (name == slot.name) module.*(slot.field) = &skin;
}

// The ground skin built for catalogue entry `index`, or null.
GroundSkin* SkinOfEntry(vx::World& world, size_t index)
{
    vx::GameObject* parent = world.Find(kSkinsParent);
    // Null before BuildModule has run and for an index past the last child. A default index of -1,
    // cast to size_t by the callers, would become a huge value and end here too.
    if (!parent || index >= parent->transform().Children().size()) return nullptr;
    return parent->transform().Children()[index]->gameObject().GetComponent<GroundSkin>();
}

// Goes from name to catalogue index to child object, so it also reaches grounds that have no named
// field in the module, such as "cyanAngled".
GroundSkin* SkinNamed(vx::World& world, const std::string& name)
{
    const std::vector<GroundSkinDescription>& grounds = GameData::Get().groundSkins.grounds;
    for (size_t i = 0; i < grounds.size(); ++i)
        if (grounds[i].name == name) return SkinOfEntry(world, i);
    return nullptr;
}

// Designer values of the ground cohorts: which grounds are dark, the light ground each
// dark-ground cohort brings instead, the sky-map ground, and the coin and diamond orbs.
void WireGroundCohorts(vx::World& world, ManagersRefs& refs)
{
    const char* const dark[] = {"oldBlack", "inkScapeGrey", "stripedGrey", "polyGrey"};
    const std::pair<ABTest_RemoveDarkGrounds*, const char*> replacements[] = {
        {refs.abTest_GreenFlat, "greenFlat"},
        {refs.abTest_CyanAngled, "cyanAngled"},
        {refs.abTest_GreenStriped, "greenAngled"}};
    for (const auto& [test, replacement] : replacements) {
        if (!test) continue;
        // Cleared first, so wiring the same test again does not list a ground twice.
        test->groundsToRemove.clear();
        for (const char* name : dark)
            if (GroundSkin* skin = SkinNamed(world, name)) test->groundsToRemove.push_back(skin);
        // Null when the catalogue has no ground of that name.
        test->newDefaultSkin = SkinNamed(world, replacement);
    }
    if (refs.abTest_SkyMapBlue)
        refs.abTest_SkyMapBlue->skymapGroundSkin = SkinNamed(world, "inkScapeGreyLighert1");
    if (ABTest_CoinsAndDiamonds* coins = refs.abTest_CoinsAndDiamonds) {
        coins->coinsSkinGroup = GameData::Get().energySkins.FindGroup("coins");
        coins->diamondSkinGroup = GameData::Get().energySkins.FindGroup("gems");
    }
}

} // namespace

void GroundSkinsBuilder::BuildModule(vx::World& world, ManagersRefs& refs, vx::GameObject& holder,
                                     vx::GameObject& arenaGround, const GameSceneValues& v, uint32_t lookSeed)
{
    GameData& data = GameData::Get();
    // The registry gets the address of the list inside GameData, not a copy of it.
    refs.energySkinGroupsList = &data.energySkins.groupsList;
    refs.defaultEnergySkinGroup = data.energySkins.defaultGroup;

    auto& orbs = holder.AddComponent<EnergySkinManager>();
    orbs.managersRefs = &refs;
    refs.energySkinManager = &orbs;
    auto& module = holder.AddComponent<GroundSkinsModule>();
    module.managersRefs = &refs;
    // The same seed repeats the same draws, which keeps a run reproducible.
    module.lookRandom.Seed(lookSeed);
    refs.groundSkinsModule = &module;

    // Open water all round, just under the ground; the depth test hides it under the arena.
    vx::GameObject& water = world.CreateObject("Water");
    water.transform().SetPosition(
        {arenaGround.transform().position().x, -0.06f, arenaGround.transform().position().z});
    water.transform().SetLocalScale({5000, 1, 5000});
    vx::MaterialPtr waterMaterial = vx::Material::Create("Water", v.waterColor);
    waterMaterial->pattern = vx::kWaterPattern;
    water.AddComponent<vx::MeshRenderer>(vx::MeshKind::Disc, waterMaterial);
    module.waterParent = &water;

    vx::MeshRenderer* groundRenderer = arenaGround.GetComponent<vx::MeshRenderer>();
    vx::GameObject& parent = world.CreateObject(kSkinsParent);
    // Grounds outside the rotation get an object too, because the child index must equal the
    // catalogue index. If entry 2 were skipped, SkinOfEntry(3) would return entry 4.
    for (const GroundSkinDescription& d : data.groundSkins.grounds) {
        vx::GameObject& g = world.CreateObject(d.name, &parent.transform());
        auto& skin = g.AddComponent<GroundSkin>();
        skin.colorToPreventVisibility = d.colorToPreventVisibility;
        skin.energySkinGroupSO = d.energySkinGroup;
        skin.groundType = d.groundType;
        skin.sharedGround = &arenaGround;
        skin.waterEnabled = d.waterEnabled;
        skin.cameraColor3 = d.cameraColor;
        // The skins share the arena's one material; without a renderer on the arena it stays null.
        skin.materialReference = groundRenderer ? groundRenderer->sharedMaterial() : nullptr;
        skin.color = d.color;
        skin.texture = d.texture;
        skin.textureTiling = d.textureTiling;
        skin.bridgeColor = d.bridgeColor;
        if (d.inRotation) module.list.push_back(&skin);
        FillNamedSkin(module, skin, d.name);
    }
    // Has to follow the loop, since the lookup reads the children that the loop creates.
    module.lastSelectedSkin = SkinOfEntry(world, size_t(data.groundSkins.defaultIndex));
}

void GroundSkinsBuilder::BuildManager(vx::World& world, ManagersRefs& refs)
{
    vx::GameObject& object = world.CreateObject("GroundSkinsManager");
    object.SetTag(TagsVexlo::GroundSkinsManager);
    auto& manager = object.AddComponent<GroundSkinsManager>();
    manager.managersRefs = &refs;
    const GroundSkinsCatalogue& catalogue = GameData::Get().groundSkins;
    // The same lookup as the module's lastSelectedSkin, so manager and module start from the same
    // ground.
    manager.defaultSkin = SkinOfEntry(world, size_t(catalogue.defaultIndex));
    refs.groundSkinsManager = &manager;
    if (NewGroundsABTestManager* test = refs.newGroundsABTestManager) {
        test->groundsToRemove.clear();
        for (size_t i = 0; i < catalogue.grounds.size(); ++i)
            if (catalogue.grounds[i].isNew)
                if (GroundSkin* skin = SkinOfEntry(world, i)) test->groundsToRemove.push_back(skin);
    }
    WireGroundCohorts(world, refs);
}

} // namespace vexlo
