#pragma once
// VFXParticlesManager: the scene's named particle bursts (pickups, dust, stars, poofs, the
// dying snakes' bursts), so the game's rules ask for a burst by what it is, not by emitter.

#include "engine/math/vector3.h"
#include "engine/scene/component.h"

namespace vx {
class Camera;
class ParticleEmitter;
class Transform;
} // namespace vx

namespace vexlo {

class EmitParticlesZarnik;

/// Scene component (ManagersRefs::vFXParticlesManager); `instance` is set when it is created.
/// Any emitter left unset is skipped silently.
class VFXParticlesManager : public vx::Behaviour
{
public:
    static inline VFXParticlesManager* instance = nullptr;

    vx::ParticleEmitter* poofClouds = nullptr;
    vx::ParticleEmitter* groundDustPoofClouds = nullptr;
    vx::ParticleEmitter* fireWorks_lightBurst = nullptr;
    EmitParticlesZarnik* starCollectionParticles = nullptr;
    EmitParticlesZarnik* dustParticles_Vexlo = nullptr;
    EmitParticlesZarnik* Vexlo_CollectEnergy = nullptr;
    EmitParticlesZarnik* Vexlo_ExplodeBodyPart = nullptr;
    EmitParticlesZarnik* Vexlo_SpeedItemParticles = nullptr;
    int testParticlesCount = 35;
    vx::Transform* testTranfsormPosition = nullptr;
    bool autoRefs = false;
    vx::Camera* mainCamera = nullptr;
    vx::ParticleEmitter* visitFlag1 = nullptr;
    vx::ParticleEmitter* visitFlag2 = nullptr;

    static constexpr int kLossPoofCount = 20;
    static constexpr int kGroundPoofCount = 8;

    /// Takes `instance` and the main camera.
    void Awake() override;

    /// A pooled star burst (its own count) at a collected coin.
    void EmitStarCollectionParticlesFromPool(const vx::Vector3& position);
    /// 20 clouds where the player's game was lost.
    void EmitLossPoofClouds(const vx::Vector3& position);
    /// 8 dust clouds on the ground.
    void EmitGroundPoofClouds(const vx::Vector3& position);
    void Emit(vx::ParticleEmitter* particleSystem, const vx::Vector3& position, int count);
    /// With attachToCamera the system rides under the main camera (keeping its world position),
    /// otherwise under this manager.
    void Emit(vx::ParticleEmitter* particleSystem, const vx::Vector3& position, int count, bool attachToCamera);
};

} // namespace vexlo
