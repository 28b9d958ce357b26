/*
 * Fires particle bursts from this object's own emitter or from a pooled copy spawned for the
 * burst. The shorter overloads fill in the count and position and end in the forms that take both.
 * A spawned copy is found through the static lastEnabled slot, which OnEnable writes. With
 * autoRecycle, each activation also starts a timer that hands the object back to its pool.
 */
#include "game/presentation/emit_particles_zarnik.h"

#include "engine/log/log.h"
#include "engine/pool/pool.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace vexlo {

void EmitParticlesZarnik::Awake()
{
    if (autoGetComponents && !particleSystemMine) particleSystemMine = GetComponent<vx::ParticleEmitter>();
}

void EmitParticlesZarnik::OnEnable()
{
    lastEnabled = this;
    if (autoRecycle) TryRecycle();
}

void EmitParticlesZarnik::Emit(const vx::Vector3& position)
{
    Emit(particlesCount, position);
}

void EmitParticlesZarnik::Emit(int count, const vx::Vector3& position)
{
    if (!particleSystemMine) return;
    particleSystemMine->transform().SetPosition(position);
    particleSystemMine->Emit(count);
}

void EmitParticlesZarnik::Emit()
{
    Emit(particlesCount, transform().position());
}

void EmitParticlesZarnik::Emit(const vx::Vector3& position, const vx::Color& startColor)
{
    Emit(particlesCount, position, startColor);
}

void EmitParticlesZarnik::Emit(int count, const vx::Vector3& position, const vx::Color& startColor)
{
    // The colour stays on the emitter, so later bursts that name no colour use it too.
    if (particleSystemMine) particleSystemMine->startColor = startColor;
    Emit(count, position);
}

void EmitParticlesZarnik::EmitFromPool(const vx::Vector3& position)
{
    EmitFromPool(particlesCount, position);
}

void EmitParticlesZarnik::EmitFromPool(int count, const vx::Vector3& position)
{
    if (!templateRef) {
        // The flag is not cleared afterwards, so a spawner asked on every hit logs the error once.
        if (!reportedMissingTemplate)
            vx::Log::Error("EmitFromPool: no template of the pooled particles is set on " + gameObject().name());
        reportedMissingTemplate = true;
        return;
    }
    // Emptied first, so that a spawn which activates no copy leaves null here instead of a copy
    // from an earlier burst. This relies on OnEnable having run by the time Spawn returns.
    lastEnabled = nullptr;
    // Copies face the way this spawner faces.
    vx::Pool::Spawn(*templateRef, position, transform().rotation());
    if (lastEnabled) lastEnabled->Emit(count, position);
}

void EmitParticlesZarnik::EmitFromPool()
{
    EmitFromPool(particlesCount, transform().position());
}

void EmitParticlesZarnik::TryRecycle()
{
    // A copy reused while its old timer is pending must not be recycled early by it.
    vx::Timer::Cancel(_timerRef);
    // Waits for the longest lifetime a particle can start with, or 1 s without an emitter.
    const float lifetime = particleSystemMine ? particleSystemMine->startLifetime.max : 1.0f;
    _timerRef = vx::Timer::Register(
        lifetime,
        [this] {
            _timerRef = {};
            // While the emitter still plays, another full lifetime is waited: with 2 s, the checks
            // come at 2, 4, 6 s. An object that is not pooled is left as it is.
            if (particleSystemMine && particleSystemMine->isPlaying())
                TryRecycle();
            else if (vx::Pool::IsPooled(gameObject()))
                vx::Pool::Recycle(gameObject());
        },
        {}, false, false, this);
}

} // namespace vexlo
