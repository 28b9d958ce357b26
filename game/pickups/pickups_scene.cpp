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
#include "game/pickups/energy_spawn_manager.h"
#include "game/pickups/io_eatable_object.h"

#include <string>

namespace vexlo {

namespace {

// Small, medium, large: the material each template's copies share, for palette changes.
vx::MaterialPtr templateMaterials[3];

vx::Prefab MakeEnergyTemplate(std::string name, const EnergyDesign& design, const vx::Color& color, int size)
{
    vx::MaterialPtr material = vx::Material::Create(name, color);
    material->glow = 1;
    templateMaterials[size] = material;
    const int layer = design.energyLayer;
    const float radius = design.colliderRadius;
    return vx::Prefab{name, [name, material, layer, radius](vx::World& world) -> vx::GameObject& {
                          vx::GameObject& orb = world.CreateObject(name);
                          orb.SetTag(IOTags::IOEatableObject);
                          orb.SetLayer(layer);
                          auto& collider = orb.AddComponent<vx::SphereCollider>();
                          collider.SetRadius(radius);
                          collider.SetIsTrigger(true);

                          vx::GameObject& art = world.CreateObject("Art", &orb.transform());
                          art.AddComponent<vx::MeshRenderer>(vx::MeshKind::Sphere, material);

                          auto& eatable = orb.AddComponent<IOEatableObject>();
                          eatable.colliderMine = &collider;
                          eatable.artTransform = &art.transform();
                          eatable.parentToDeactivate = &orb.transform();
                          eatable.autoDeactivateOnEat = false;
                          eatable.recyclable = true;
                          eatable.emitParticlesOnEaten = false;
                          auto& energy = orb.AddComponent<EnergyModule>();
                          energy.iOEatableObject = &eatable;
                          return orb;
                      }};
}

} // namespace

const vx::Prefab& SmallEnergyTemplate(const EnergyDesign& design)
{
    static const vx::Prefab prefab = MakeEnergyTemplate("EnergySmall", design, design.smallColor, 0);
    return prefab;
}

const vx::Prefab& MediumEnergyTemplate(const EnergyDesign& design)
{
    static const vx::Prefab prefab = MakeEnergyTemplate("EnergyMedium", design, design.mediumColor, 1);
    return prefab;
}

const vx::Prefab& LargeEnergyTemplate(const EnergyDesign& design)
{
    static const vx::Prefab prefab = MakeEnergyTemplate("EnergyLarge", design, design.largeColor, 2);
    return prefab;
}

const vx::MaterialPtr& EnergyTemplateMaterial(int size)
{
    static const vx::MaterialPtr none;
    return size >= 0 && size < 3 ? templateMaterials[size] : none;
}

EnergySpawnManager& BuildEnergyObjects(vx::World& world, ManagersRefs& managersRefs,
                                       InstantiationManager& instantiationManager, const EnergyDesign& design)
{
    instantiationManager.snakeEnergyTemplate = &SmallEnergyTemplate(design);
    instantiationManager.snakeEnergyTemplateMedium = &MediumEnergyTemplate(design);
    instantiationManager.snakeEnergyTemplateLarge = &LargeEnergyTemplate(design);
    if (!managersRefs.instantiationManager) managersRefs.instantiationManager = &instantiationManager;
    if (!managersRefs.energyTemplate) managersRefs.energyTemplate = instantiationManager.snakeEnergyTemplate;

    vx::GameObject& holder = world.CreateObject("EnergySpawnManager");
    auto& spawner = holder.AddComponent<EnergySpawnManager>();
    spawner.managersRefs = &managersRefs;
    spawner.minimumEnergyCount = design.minimumEnergyCount;
    spawner.energySpawnDelay = design.energySpawnDelay;
    managersRefs.EnergySpawnManager = &spawner;
    return spawner;
}

} // namespace vexlo
