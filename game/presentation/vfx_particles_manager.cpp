/*
 * Places particle emitters at a world position and fires a given number of particles from them.
 * Each burst method does nothing when its emitter is null, so callers need no check of their own.
 */
#include "game/presentation/vfx_particles_manager.h"

#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/transform.h"
#include "game/presentation/emit_particles_zarnik.h"

namespace vexlo {

void VFXParticlesManager::Awake()
{
    // The latest manager to wake replaces any earlier one. A camera that is already assigned is
    // kept.
    instance = this;
    if (!mainCamera) mainCamera = vx::Camera::main();
}

void VFXParticlesManager::EmitStarCollectionParticlesFromPool(const vx::Vector3& position)
{
    if (starCollectionParticles)
        starCollectionParticles->EmitFromPool(starCollectionParticles->particlesCount, position);
}

void VFXParticlesManager::EmitLossPoofClouds(const vx::Vector3& position)
{
    if (!poofClouds) return;
    poofClouds->transform().SetPosition(position);
    poofClouds->Emit(kLossPoofCount);
}

void VFXParticlesManager::EmitGroundPoofClouds(const vx::Vector3& position)
{
    if (!groundDustPoofClouds) return;
    groundDustPoofClouds->transform().SetPosition(position);
    groundDustPoofClouds->Emit(kGroundPoofCount);
}

void VFXParticlesManager::Emit(vx::ParticleEmitter* particleSystem, const vx::Vector3& position, int count)
{
    if (!particleSystem) return;
    particleSystem->transform().SetPosition(position);
    particleSystem->Emit(count);
}

void VFXParticlesManager::Emit(vx::ParticleEmitter* particleSystem, const vx::Vector3& position, int count,
                               bool attachToCamera)
{
    if (!particleSystem) return;
    vx::Transform& t = particleSystem->transform();
    t.SetPosition(position);
    // Without a main camera, attachToCamera falls back to this manager as the parent. Passing
    // false moves an emitter back from the camera, so one emitter can serve both kinds of call.
    vx::Transform* parent = attachToCamera && mainCamera ? &mainCamera->transform() : &transform();
    if (t.parent() != parent) t.SetParent(parent, true);
    particleSystem->Emit(count);
}

} // namespace vexlo
