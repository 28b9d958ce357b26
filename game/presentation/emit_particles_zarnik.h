#pragma once
// EmitParticlesZarnik: a particle emitter with the game's ways of firing it: at a point, with a
// count, in a colour, or from a pool of copies of itself that go back to the pool once their
// particles have died out (so overlapping bursts each keep their own particles).

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/timer/timer.h"

#include <cstdint>

namespace vx {
class ParticleEmitter;
struct Prefab;
} // namespace vx

namespace vexlo {

/// On the object of a particle emitter. Pooled copies (made from `templateRef`) register
/// themselves in `lastEnabled` when they activate, which is how EmitFromPool finds the copy it
/// just spawned; with `autoRecycle` a copy returns to the pool after its particles' lifetime.
class EmitParticlesZarnik : public vx::Behaviour
{
public:
    static inline EmitParticlesZarnik* lastEnabled = nullptr;
    /// Counts the pooled copies made, so each draws its own random sequence (reset per runtime,
    /// so a replayed game bursts the same).
    static inline uint32_t copiesMade = 0;

    /// Takes `particleSystemMine` from the same object when it is not set.
    bool autoGetComponents = true;
    vx::ParticleEmitter* particleSystemMine = nullptr;
    int particlesCount = 10;
    /// The template of the pooled copies.
    const vx::Prefab* templateRef = nullptr;
    bool autoRecycle = false;
    vx::TimerHandle _timerRef;

    void Awake() override;
    void OnEnable() override;

    void Emit(const vx::Vector3& position);
    void Emit(int count, const vx::Vector3& position);
    /// At the emitter's own position.
    void Emit();
    void Emit(const vx::Vector3& position, const vx::Color& startColor);
    void Emit(int count, const vx::Vector3& position, const vx::Color& startColor);
    /// Spawns a copy of `templateRef` and emits from it at the position.
    void EmitFromPool(const vx::Vector3& position);
    void EmitFromPool(int count, const vx::Vector3& position);
    void EmitFromPool();
    /// Returns this copy to its pool once its particles have died out (checked every particle
    /// lifetime, in game time).
    void TryRecycle();

private:
    bool reportedMissingTemplate = false;
};

} // namespace vexlo
