/*
 * Describes the energy orbs as prefabs and wires them into the scene. One factory function builds
 * the recipe for all three sizes, which here differ only in name and colour; each recipe is a
 * lambda that assembles a complete orb whenever it is run. BuildEnergyObjects hands the recipes to
 * the instantiation manager, then creates the spawner and publishes it in the registry.
 */
#include "game/pickups/pickups_scene.h"

#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"
#include "game/core/instantiation_manager.h"
#include "game/core/io_tags.h"
#include "game/core/managers_refs.h"
#include "game/pickups/energy_module.h"
#include "game/pickups/energy_skin_module.h"
#include "game/pickups/energy_spawn_manager.h"
#include "game/pickups/io_eatable_object.h"

#include <string>

namespace vexlo {

namespace {

// The two materials are created once, here, and the lambda captures their pointers, so the orbs of
// one template share them: changing such a material on one orb changes its siblings too. The
// objects and components are created inside the lambda, so each orb gets its own.
vx::Prefab MakeEnergyTemplate(std::string name, const EnergyDesign& design, const vx::Color& color)
{
    vx::MaterialPtr material = vx::Material::Create(name, color);
    material->glow = 1;
    vx::Color tint = color;
    tint.a = 0.35f;
    vx::MaterialPtr glowMaterial = vx::Material::Create(name + "Glow", tint);
    // Copied out so that the lambda carries these two values rather than a copy of the whole
    // design.
    const int layer = design.energyLayer;
    const float radius = design.colliderRadius;
    return vx::Prefab{name, [=](vx::World& world) -> vx::GameObject& {
                          vx::GameObject& orb = world.CreateObject(name);
                          orb.SetTag(IOTags::IOEatableObject);
                          orb.SetLayer(layer);
                          auto& collider = orb.AddComponent<vx::SphereCollider>();
                          collider.SetRadius(radius);
                          collider.SetIsTrigger(true);

                          // Art: the part the eating animation moves and the look tilts; its
                          // mesh and glow plane take the ground's orb look (EnergySkinModule).
                          vx::GameObject& art = world.CreateObject("Art", &orb.transform());
                          // Mesh and GlowPlane both hang under Art, so moving, tilting or scaling
                          // Art carries the two together while the collider on the root stays put.
                          vx::GameObject& mesh = world.CreateObject("Mesh", &art.transform());
                          auto& renderer =
                              mesh.AddComponent<vx::MeshRenderer>(vx::MeshKind::Sphere, material);
                          vx::GameObject& glow = world.CreateObject("GlowPlane", &art.transform());
                          glow.transform().SetLocalPosition({0, 0.03f, 0}); // just over the ground
                          // Only x and z are widened, which makes the disc spread past the sphere
                          // around it without changing its height scale.
                          glow.transform().SetLocalScale({1.6f, 1, 1.6f});
                          auto& glowRenderer =
                              glow.AddComponent<vx::MeshRenderer>(vx::MeshKind::Disc, glowMaterial);

                          auto& eatable = orb.AddComponent<IOEatableObject>();
                          eatable.colliderMine = &collider;
                          eatable.artTransform = &art.transform();
                          // This is the orb's root, not Art, so the collider and scripts are
                          // covered along with the visuals.
                          eatable.parentToDeactivate = &orb.transform();
                          eatable.autoDeactivateOnEat = false;
                          eatable.recyclable = true;
                          eatable.emitParticlesOnEaten = false;
                          auto& energy = orb.AddComponent<EnergyModule>();
                          energy.iOEatableObject = &eatable;
                          auto& skin = orb.AddComponent<EnergySkinModule>();
                          skin.energyModule = &energy;
                          // The same renderer fills both slots, because this component is given
                          // the mesh kind and the material together.
                          skin.energyMeshFilter = &renderer;
                          skin.energyRenderer = &renderer;
                          skin.meshTransform = &mesh.transform();
                          skin.artParentTransform = &art.transform();
                          skin.glowPlaneTransform = &glow.transform();
                          skin.glowPlaneRenderer = &glowRenderer;
                          // EnergyModule and EnergySkinModule point at each other, so this half of
                          // the link has to wait until the skin exists.
                          energy.energySkinModule = &skin;
                          return orb;
                      }};
}

} // namespace

const vx::Prefab& SmallEnergyTemplate(const EnergyDesign& design)
{
    // The static is initialised on the first call only. A later call with another smallColor still
    // returns the prefab in the first colour, at the same address.
    static const vx::Prefab prefab = MakeEnergyTemplate("EnergySmall", design, design.smallColor);
    return prefab;
}

const vx::Prefab& MediumEnergyTemplate(const EnergyDesign& design)
{
    static const vx::Prefab prefab = MakeEnergyTemplate("EnergyMedium", design, design.mediumColor);
    return prefab;
}

const vx::Prefab& LargeEnergyTemplate(const EnergyDesign& design)
{
    static const vx::Prefab prefab = MakeEnergyTemplate("EnergyLarge", design, design.largeColor);
    return prefab;
}

EnergySpawnManager& BuildEnergyObjects(vx::World& world, ManagersRefs& managersRefs,
                                       InstantiationManager& instantiationManager, const EnergyDesign& design)
{
    instantiationManager.snakeEnergyTemplate = &SmallEnergyTemplate(design);
    instantiationManager.snakeEnergyTemplateMedium = &MediumEnergyTemplate(design);
    instantiationManager.snakeEnergyTemplateLarge = &LargeEnergyTemplate(design);
    // Both registry entries are filled only when empty, so values set beforehand win. The
    // energyTemplate line reads snakeEnergyTemplate, so it must come after the assignments above.
    if (!managersRefs.instantiationManager) managersRefs.instantiationManager = &instantiationManager;
    if (!managersRefs.energyTemplate) managersRefs.energyTemplate = instantiationManager.snakeEnergyTemplate;

    vx::GameObject& holder = world.CreateObject("EnergySpawnManager");
    auto& spawner = holder.AddComponent<EnergySpawnManager>();
    spawner.managersRefs = &managersRefs;
    spawner.minimumEnergyCount = design.minimumEnergyCount;
    spawner.energySpawnDelay = design.energySpawnDelay;
    // Unlike the two entries above, this one is overwritten: the spawner built last is the
    // registered one.
    managersRefs.EnergySpawnManager = &spawner;
    return spawner;
}

} // namespace vexlo
