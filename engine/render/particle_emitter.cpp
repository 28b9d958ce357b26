/*
 * Emits, ages and removes particles in a fixed array whose first liveCount entries are the live
 * ones. Emit appends at that boundary, Simulate fills gaps from it, and Clear just moves it to
 * zero, leaving the pool allocated. Because removal reorders particles, an index does not identify
 * one across steps.
 */
#include "engine/render/particle_emitter.h"

#include "engine/render/render_system.h"
#include "engine/scene/game_object.h"

#include <cassert>
#include <cmath>

namespace vx {
namespace {
float Draw(RandomGenerator& random, const FloatRange& range)
{
    return random.Range(range.min, range.max);
}
} // namespace

void ParticleEmitter::Emit(int count)
{
    assert(count >= 0 && "negative particle count");
    if (count <= 0 || !isActiveAndEnabled()) return;
    SizePool();
    const size_t capacity = pool.size();
    const Transform& t = transform();
    const Vector3 origin = t.position();
    const Quaternion rotation = t.rotation();
    // Directions uniform over the spherical cap of the spread cone around forward.
    const float cosSpread = Mathf::Cos(Mathf::Clamp(spreadAngle, 0.0f, 180.0f) * Mathf::Deg2Rad);
    // Requests beyond the free room are dropped: with 990 of 1000 alive, Emit(50) adds 10.
    const int n = Mathf::Min(count, int(capacity) - liveCount);
    for (int i = 0; i < n; ++i) {
        // Equal steps in the cosine cover equal areas of a sphere; drawing the angle itself evenly
        // would crowd particles around forward. A spread of 180 gives cosines from 1 down to -1,
        // the whole sphere.
        const float cosTheta = 1.0f - random.Value() * (1.0f - cosSpread);
        const float sinTheta = std::sqrt(Mathf::Max(0.0f, 1.0f - cosTheta * cosTheta));
        const float phi = random.Value() * 2.0f * Mathf::PI;
        const Vector3 direction =
            rotation * Vector3(sinTheta * Mathf::Cos(phi), sinTheta * Mathf::Sin(phi), cosTheta);
        Particle& p = pool[size_t(liveCount++)];
        p.position = shapeRadius > 0 ? origin + random.InsideUnitSphere() * shapeRadius : origin;
        p.velocity = direction * Draw(random, startSpeed);
        p.startColor = p.color = startColor;
        p.startSize = p.size = Draw(random, startSize);
        p.age = 0;
        p.lifetime = Mathf::Max(Draw(random, startLifetime), 0.0f);
    }
}

void ParticleEmitter::Clear()
{
    liveCount = 0;
}

void ParticleEmitter::Simulate(float dt)
{
    const Vector3 gravity{0, -kGravity * gravityModifier * dt, 0};
    int i = 0;
    while (i < liveCount) {
        Particle& p = pool[size_t(i)];
        p.age += dt;
        // Testing with >= removes a zero lifetime here, before the division by lifetime below.
        if (p.age >= p.lifetime) {
            // Keep the live particles contiguous: the last one takes this slot.
            p = pool[size_t(--liveCount)];
            // The index stays put because the particle just moved into this slot has not been
            // stepped yet.
            continue;
        }
        p.velocity += gravity;
        p.position += p.velocity * dt;
        const float t = p.age / p.lifetime;
        // Fades start from the initial values, so they don't compound: start size 2 with end scale
        // 0 is 1 at half life.
        p.size = p.startSize * Mathf::LerpUnclamped(1.0f, endSizeScale, t);
        p.color = p.startColor.WithAlpha(p.startColor.a * Mathf::LerpUnclamped(1.0f, endAlpha, t));
        ++i;
    }
}

void ParticleEmitter::SetRandomSeed(uint32_t value)
{
    seed = value;
    random.Seed(value);
}

void ParticleEmitter::SizePool()
{
    const size_t capacity = size_t(Mathf::Max(maxParticles, 0));
    if (pool.size() == capacity) return;
    pool.resize(capacity);
    // Shrinking discards the particles past the new end, so the count must follow.
    liveCount = Mathf::Min(liveCount, int(capacity));
}

void ParticleEmitter::Awake()
{
    SizePool();
}

void ParticleEmitter::Start()
{
    SizePool();
}

void ParticleEmitter::OnEnable()
{
    RenderSystem::Current().Add(*this);
}

void ParticleEmitter::OnDisable()
{
    // Particles don't survive a disable; the emitter comes back empty.
    Clear();
    RenderSystem::Current().Remove(*this);
}

} // namespace vx
