#include "game/scenes/effects_builder.h"

#include "engine/physics/physics.h"
#include "engine/pool/pool.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/core/managers_refs.h"
#include "game/presentation/emit_particles_zarnik.h"
#include "game/presentation/snake_eating_vfx.h"
#include "game/presentation/snake_head_vfx_trigger.h"
#include "game/presentation/snake_vfx_module.h"
#include "game/presentation/vfx_manager.h"
#include "game/presentation/vfx_particles_manager.h"
#include "game/scenes/game_layers.h"
#include "game/scenes/game_scene_values.h"
#include "game/snake/snake_refs_core.h"

namespace vexlo {

using vx::Color;
using vx::FloatRange;
using vx::GameObject;
using vx::ParticleEmitter;

namespace {

// The look of one burst: what every emitter of the effects is set from.
struct BurstLook
{
    const char* name;
    Color color;
    FloatRange lifetime;
    FloatRange speed;
    FloatRange size;
    float gravity;
    float spread; // degrees around the emitter's forward; 180 = every way
    float radius;
    float endSize;
    float endAlpha;
    int maxParticles;
    int count; // particles per burst unless the caller says
};

// Bursts fly up (the emitter faces up) and fall back, shrinking or fading as they go.
constexpr BurstLook kStars{"StarCollectionParticles", {1, 0.86f, 0.2f, 1}, {0.45f, 0.8f}, {4, 7}, {0.18f, 0.34f},
                           1.2f, 55, 0.2f, 0, 1, 40, 14};
constexpr BurstLook kDust{"DustParticles_Vexlo", {0.93f, 0.9f, 0.82f, 0.9f}, {0.3f, 0.55f}, {1.5f, 3.5f},
                          {0.2f, 0.4f}, 0, 180, 0.3f, 1.8f, 0, 40, 8};
constexpr BurstLook kCollectEnergy{"Vexlo_CollectEnergy", {1, 0.92f, 0.02f, 1}, {0.3f, 0.6f}, {2, 5},
                                   {0.15f, 0.3f}, 0, 180, 0, 0, 1, 300, 10};
constexpr BurstLook kExplode{"Vexlo_ExplodeBodyPart", {1, 0, 0, 1}, {0.35f, 0.7f}, {3, 6}, {0.25f, 0.45f}, 0.6f,
                             180, 0.3f, 0.2f, 0.6f, 2400, 6};
constexpr BurstLook kSpeedItem{"Vexlo_SpeedItemParticles", {0.35f, 0.95f, 1, 1}, {0.4f, 0.7f}, {4, 8},
                               {0.2f, 0.4f}, 0.8f, 70, 0.4f, 0, 0.3f, 200, 24};
constexpr BurstLook kPoof{"PoofClouds", {0.96f, 0.96f, 1, 0.85f}, {0.6f, 1.0f}, {1.5f, 3.5f}, {0.7f, 1.3f}, -0.05f,
                          180, 0.5f, 1.8f, 0, 60, 20};
constexpr BurstLook kGroundPoof{"GroundDustPoofClouds", {0.78f, 0.7f, 0.58f, 0.8f}, {0.5f, 0.8f}, {1, 2.5f},
                                {0.5f, 0.9f}, 0, 80, 0.4f, 1.6f, 0, 40, 8};
constexpr BurstLook kLightBurst{"FireWorks_LightBurst", {1, 0.97f, 0.75f, 1}, {0.5f, 0.9f}, {6, 10},
                                {0.2f, 0.35f}, 0.5f, 180, 0, 0, 0, 200, 40};

// Pooled copies are recycled one particle lifetime after their burst.
constexpr int kPooledCopies = 8;

ParticleEmitter& AddEmitter(GameObject& object, const BurstLook& look)
{
    auto& e = object.AddComponent<ParticleEmitter>();
    e.startColor = look.color;
    e.startLifetime = look.lifetime;
    e.startSpeed = look.speed;
    e.startSize = look.size;
    e.gravityModifier = look.gravity;
    e.spreadAngle = look.spread;
    e.shapeRadius = look.radius;
    e.endSizeScale = look.endSize;
    e.endAlpha = look.endAlpha;
    e.maxParticles = look.maxParticles;
    // Facing up: a cone of particles rises from the ground.
    object.transform().SetRotation(vx::Quaternion::Euler(-90, 0, 0));
    return e;
}

EmitParticlesZarnik& AddNamedBurst(GameObject& object, const BurstLook& look)
{
    AddEmitter(object, look);
    auto& emitter = object.AddComponent<EmitParticlesZarnik>();
    emitter.particlesCount = look.count;
    return emitter;
}

// A template of a pooled burst: each copy recycles itself once its particles are gone, and
// draws from its own random sequence so overlapping bursts differ.
vx::Prefab PooledBurstTemplate(const BurstLook& look)
{
    return vx::Prefab{look.name, [look](vx::World& world) -> GameObject& {
                          GameObject& object = world.CreateObject(look.name);
                          AddEmitter(object, look).SetRandomSeed(++EmitParticlesZarnik::copiesMade * 2654435761u);
                          auto& emitter = object.AddComponent<EmitParticlesZarnik>();
                          emitter.particlesCount = look.count;
                          emitter.autoRecycle = true;
                          return object;
                      }};
}

const vx::Prefab& StarsTemplate()
{
    static const vx::Prefab prefab = PooledBurstTemplate(kStars);
    return prefab;
}

const vx::Prefab& DustTemplate()
{
    static const vx::Prefab prefab = PooledBurstTemplate(kDust);
    return prefab;
}

// The spawner of a pooled burst: not drawn itself, it hands out copies of its template.
EmitParticlesZarnik& AddPooledBurst(vx::World& world, GameObject& parent, const BurstLook& look,
                                    const vx::Prefab& prefab)
{
    GameObject& object = world.CreateObject(look.name, &parent.transform());
    object.transform().SetRotation(vx::Quaternion::Euler(-90, 0, 0));
    auto& emitter = object.AddComponent<EmitParticlesZarnik>();
    emitter.particlesCount = look.count;
    emitter.templateRef = &prefab;
    vx::Pool::Prewarm(prefab, kPooledCopies);
    return emitter;
}

} // namespace

void EffectsBuilder::Build(vx::World& world, ManagersRefs& refs)
{
    GameObject& holder = world.CreateObject("VFX");
    auto& recipes = holder.AddComponent<VFXManager>();
    refs.vFXManager = &recipes;

    auto& particles = holder.AddComponent<VFXParticlesManager>();
    refs.vFXParticlesManager = &particles;
    const auto child = [&world, &holder](const char* name) -> GameObject& {
        return world.CreateObject(name, &holder.transform());
    };
    particles.poofClouds = &AddEmitter(child(kPoof.name), kPoof);
    particles.groundDustPoofClouds = &AddEmitter(child(kGroundPoof.name), kGroundPoof);
    particles.fireWorks_lightBurst = &AddEmitter(child(kLightBurst.name), kLightBurst);
    particles.Vexlo_CollectEnergy = &AddNamedBurst(child(kCollectEnergy.name), kCollectEnergy);
    particles.Vexlo_ExplodeBodyPart = &AddNamedBurst(child(kExplode.name), kExplode);
    particles.Vexlo_SpeedItemParticles = &AddNamedBurst(child(kSpeedItem.name), kSpeedItem);
    particles.starCollectionParticles = &AddPooledBurst(world, holder, kStars, StarsTemplate());
    particles.dustParticles_Vexlo = &AddPooledBurst(world, holder, kDust, DustTemplate());
}

void EffectsBuilder::AddSnakeEffects(vx::World& world, SnakeRefsCore& snake, const GameSceneValues& v)
{
    GameObject& root = snake.gameObject();
    auto& pulse = root.AddComponent<SnakeEatingVFX>();
    pulse.snakeRefsCore = &snake;
    snake.snakeEatingVFX = &pulse;
    auto& death = root.AddComponent<SnakeVFXModule>();
    death.snakeRefsCore = &snake;
    snake.snakeVFXModule = &death;

    // The mouth's volume reaches a little past the eating sphere, so the mouth is open as the
    // orb arrives. It has its own body: its contacts are heard by its own object only.
    GameObject& mouth = world.CreateObject("OpenHeadTrigger", &root.transform());
    mouth.SetLayer(GameLayers::HeadTrigger);
    auto& body = mouth.AddComponent<vx::Rigidbody>();
    body.useGravity = false;
    body.SetIsKinematic(true);
    auto& volume = mouth.AddComponent<vx::SphereCollider>();
    volume.SetRadius(v.energyEatingRadius);
    volume.SetCenter(vx::Vector3(0, 0, 0.6f * v.energyEatingRadius));
    volume.SetIsTrigger(true);
    auto& trigger = mouth.AddComponent<SnakeHeadVFXTrigger>();
    trigger.snakeRefsCore = &snake;
    snake.openHeadTriggerTransform = &mouth.transform();
}

} // namespace vexlo
