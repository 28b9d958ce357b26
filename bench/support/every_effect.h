#pragma once
// The default scene with every visual effect running at once, for the frame benchmarks and the
// steady-play allocation test: fever on with the player's beam and its waves, every snake
// pulsing as it eats, the computer snakes' deaths shrinking and bursting, and the star, dust and
// poof bursts going off. A driver object keeps them going every frame.

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/core/managers_refs.h"
#include "game/pickups/fever_mode_timer_module.h"
#include "game/presentation/emit_particles_zarnik.h"
#include "game/presentation/snake_eating_vfx.h"
#include "game/presentation/snake_vfx_module.h"
#include "game/presentation/vfx_particles_manager.h"
#include "game/scenes/fever_builder.h"
#include "game/snake/snake_destroyer_module.h"
#include "game/snake/snake_head_collision.h"
#include "game/snake/snake_head_module.h"
#include "game/snake/snake_module.h"
#include "game/snake/snake_refs_core.h"

namespace bench_support {

/// Every frame: all snakes ask for their eating pulse (each plays when its gap allows); every
/// half second a computer snake's death wave starts (the previous one is reset first, as a
/// respawn does) and the star, dust and poof bursts play at the player; the fever is topped up.
class EveryEffectDriver : public vx::Behaviour
{
public:
    vexlo::ManagersRefs* refs = nullptr;

    void Update() override
    {
        vexlo::ManagersRefs& r = *refs;
        for (vexlo::SnakeRefsCore* snake : r.snakesList)
            if (snake && snake->snakeEatingVFX) snake->snakeEatingVFX->PlayEatingVFX();
        if (r.feverModeTimerModule && frame % 60 == 0) r.feverModeTimerModule->AddSeconds(r.feverModeTimerModule->maxSeconds);
        if (frame++ % 30 != 0 || !r.localPlayer) return;
        const vx::Vector3 at = r.localPlayer->snakeModule->GetHead()->position();
        if (vexlo::VFXParticlesManager* p = r.vFXParticlesManager) {
            p->EmitStarCollectionParticlesFromPool(at);
            if (p->dustParticles_Vexlo) p->dustParticles_Vexlo->EmitFromPool(at);
            p->EmitGroundPoofClouds(at);
        }
        if (dying && dying->snakeVFXModule) dying->snakeVFXModule->ResetTweensAndScale();
        dying = nullptr;
        for (size_t k = 0; k < r.snakesList.size() && !dying; ++k) {
            vexlo::SnakeRefsCore* s = r.snakesList[(next + k) % r.snakesList.size()];
            if (s && s->IsAI() && s->snakeVFXModule) dying = s;
        }
        ++next;
        if (dying) dying->snakeVFXModule->KillPulseBodyParts();
    }

private:
    int frame = 0;
    size_t next = 0;
    vexlo::SnakeRefsCore* dying = nullptr;
};

/// Switches every effect on in a loaded game scene that is in play (fever built if no cohort
/// built it, the player shielded so play stays steady, every snake pulsing and bursting).
inline void StartEveryEffect(vx::World& world, vexlo::ManagersRefs& refs)
{
    vexlo::FeverBuilder::SwitchOnFeverMode(world, refs);
    for (vexlo::SnakeRefsCore* snake : refs.snakesList) {
        if (!snake) continue;
        if (snake->IsLocalPlayer()) snake->SnakeDestroyerModule->isInvincible = true;
        if (snake->SnakeDestroyerModule) snake->SnakeDestroyerModule->tweenAllKills = true;
        if (snake->snakeHeadModule && snake->snakeHeadModule->snakeHeadCollision) {
            snake->snakeHeadModule->snakeHeadCollision->eatingEnergyPulseOnlyLocalPlayer = false;
            snake->snakeHeadModule->snakeHeadCollision->emitCollectEnergyParticlersOnlyLocalPlayer = false;
        }
    }
    world.CreateObject("EveryEffectDriver").AddComponent<EveryEffectDriver>().refs = &refs;
}

} // namespace bench_support
