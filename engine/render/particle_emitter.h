#pragma once
// ParticleEmitter: bursts of short-lived particles simulated on the CPU, in world space, in a
// fixed pool per emitter. The render system steps every enabled emitter once per frame after
// LateUpdate, so headless runs see the same particle counts as a window. Each emitter has its
// own seeded generator: particles never consume the game's shared random sequence, and the
// same seed and calls give the same particles.

#include "engine/math/math.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <vector>

namespace vx {

/// A value drawn uniformly from [min, max] per particle; one number makes it constant.
struct FloatRange
{
    float min = 0;
    float max = 0;
    constexpr FloatRange() = default;
    constexpr FloatRange(float constant) : min(constant), max(constant) {}
    constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
};

/// One live particle; colour and size are the current ones, after the lifetime fades.
struct Particle
{
    Vector3 position;
    Vector3 velocity;
    Color startColor;
    Color color;
    float startSize = 1;
    float size = 1;
    float age = 0;
    float lifetime = 1;
};

/// Emits bursts into a fixed pool; the live particles stay contiguous at the pool's front.
class ParticleEmitter : public Behaviour
{
public:
    static constexpr float kGravity = 9.81f;

    Color startColor = Color::white();
    FloatRange startLifetime{1};
    FloatRange startSpeed{5};
    FloatRange startSize{1};
    float gravityModifier = 0; // times kGravity, pulling along -y
    float spreadAngle = 25;    // degrees: directions within this cone around forward; 180 = all
    float shapeRadius = 0;     // particles start within this sphere around the emitter
    float endSizeScale = 1;    // size at the end of life, times the start size (linear)
    float endAlpha = 1;        // alpha at the end of life, times the start alpha (linear)
    int maxParticles = 1000;   // the pool: particles beyond it are not emitted
    bool useUnscaledTime = false;

    /// Emits `count` particles at once from the emitter's current pose. Only an enabled
    /// emitter on an active object emits. The pool is sized at start (and again here if
    /// maxParticles changed since), so bursts in play allocate nothing.
    void Emit(int count);
    /// Removes every live particle.
    void Clear();
    /// Advances every particle by dt seconds and removes those past their lifetime.
    void Simulate(float dt);

    int particleCount() const { return liveCount; }
    /// True while any particle is alive.
    bool isPlaying() const { return liveCount > 0; }
    /// The live particles, contiguous: particles()[0 .. particleCount()).
    const Particle* particles() const { return pool.data(); }

    /// Restarts the emitter's random sequence (default seed 1).
    void SetRandomSeed(uint32_t seed);
    uint32_t randomSeed() const { return seed; }

    /// The pool is sized when the emitter wakes (a pooled copy may be woken and put back
    /// before it ever starts) and again at start, should maxParticles have changed.
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;
    void SizePool();
    std::vector<Particle> pool;
    int liveCount = 0;
    uint32_t seed = 1;
    RandomGenerator random{1};
    int registryIndex = -1;
};

} // namespace vx
