#pragma once
// InstantiationManager: spawns energy orbs from the object pool.

#include "engine/math/vector3.h"
#include "engine/scene/component.h"

namespace vx {
class GameObject;
class Transform;
struct Prefab;
} // namespace vx

namespace vexlo {

/// Orbs come from the pool, placed under `energyParent` with identity rotation.
class InstantiationManager : public vx::Behaviour {
public:
    vx::Transform* energyParent = nullptr;
    /// Templates of the small, medium and large orb.
    const vx::Prefab* snakeEnergyTemplate = nullptr;
    const vx::Prefab* snakeEnergyTemplateMedium = nullptr;
    const vx::Prefab* snakeEnergyTemplateLarge = nullptr;

    /// Spawns `energyTemplate` at `position` and resets the orb that has just become active.
    /// Null when there is no template.
    vx::GameObject* SpawnEnergy(const vx::Prefab* energyTemplate, const vx::Vector3& position);
    /// SpawnEnergy with the small orb template.
    vx::GameObject* SpawnEnergy_DEPRICATED(const vx::Vector3& position);
    /// A small orb at (1, 1, 1).
    void TestInstantiateEnergy();
};

} // namespace vexlo
