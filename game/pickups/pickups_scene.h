#pragma once
// The game scene's energy-orb pieces: the three orb templates and the spawner object.

#include "engine/math/color.h"

namespace vx {
class World;
struct Prefab;
} // namespace vx

namespace vexlo {

class EnergySpawnManager;
class InstantiationManager;
class ManagersRefs;

/// Designer values of the orbs and their spawner.
struct EnergyDesign
{
    int energyLayer = 0;         // the layer the heads' eating triggers and the AI's orb search see
    float colliderRadius = 0.5f; // before the level's scale (1.2 .. 2)
    int minimumEnergyCount = 100;
    float energySpawnDelay = 0.016f;
    vx::Color smallColor{1, 0.85f, 0.2f, 1};
    vx::Color mediumColor{0.3f, 0.9f, 1, 1};
    vx::Color largeColor{1, 0.35f, 0.8f, 1};
};

/// The small, medium and large orb templates: a trigger sphere tagged "IOEatableObject" on
/// `design.energyLayer` with EnergyModule, IOEatableObject and EnergySkinModule, and a child
/// /// "Art" holding a glowing sphere ("Mesh") and a translucent glow disc under it ("GlowPlane").
/// The templates live for the whole process (pools are keyed by their address); the first call
/// fixes their design.
const vx::Prefab& SmallEnergyTemplate(const EnergyDesign& design);
const vx::Prefab& MediumEnergyTemplate(const EnergyDesign& design);
const vx::Prefab& LargeEnergyTemplate(const EnergyDesign& design);

/// Builds the "EnergySpawnManager" object, gives the instantiation manager the three orb
/// templates and registers the spawner in the registry. Call inside the scene's build batch,
/// after the registry and the instantiation manager exist.
EnergySpawnManager& BuildEnergyObjects(vx::World& world, ManagersRefs& managersRefs,
                                       InstantiationManager& instantiationManager,
                                       const EnergyDesign& design);

} // namespace vexlo
