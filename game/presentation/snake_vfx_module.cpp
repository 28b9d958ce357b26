/*
 * Turns a body's list of transforms into a staggered run of scale tweens plus a queue of timed
 * particle bursts. KillPulseBodyParts picks the spacing, KillPulseBodyPart starts the delayed
 * tween and queues the burst for one part, and Update later emits the bursts that have come due.
 * ArtOf picks the object a tween is attached to, so starting and resetting act on the same target.
 * ResetTweensAndScale must run before the body is used again, or leftover bursts would still fire
 * and the art would stay shrunk.
 */
#include "game/presentation/snake_vfx_module.h"

#include "engine/math/mathf.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "game/presentation/emit_particles_zarnik.h"
#include "game/presentation/mesh_scale_tween.h"
#include "game/presentation/snake_eating_vfx.h"
#include "game/presentation/snake_head_vfx.h"
#include "game/presentation/vfx_particles_manager.h"
#include "game/skins/snake_skin_module.h"
#include "game/skins/snake_skin_so.h"
#include "game/snake/io_player_data.h"
#include "game/snake/snake_body_part.h"
#include "game/snake/snake_destroyer_module.h"
#include "game/snake/snake_head_module.h"
#include "game/snake/snake_module.h"
#include "game/snake/snake_refs_core.h"

namespace vexlo {
namespace {

// What a body transform draws: the head's art (both jaws and the model), or a part's mesh.
struct PartArt
{
    vx::Transform* head = nullptr;
    vx::MeshRenderer* mesh = nullptr;
};

// At most one of the two pointers is set. A head with neither headArt nor skinParent gives an
// empty PartArt and does not fall back to its mesh, and so does a transform without a
// SnakeBodyPart; callers then animate nothing for it.
PartArt ArtOf(vx::Transform& bodyPart)
{
    PartArt art;
    const SnakeBodyPart* part = bodyPart.gameObject().GetComponent<SnakeBodyPart>();
    if (part && part->isHead) {
        const SnakeRefsCore* core = part->snakeRefsCore;
        const SnakeHeadVFX* mouth = core ? core->snakeHeadVFX : nullptr;
        const SnakeHeadModule* head = core ? core->snakeHeadModule : nullptr;
        if (mouth && mouth->headArt)
            art.head = mouth->headArt;
        else if (head && head->skinParent)
            art.head = head->skinParent;
        return art;
    }
    if (part) art.mesh = part->bodyMeshRenderer;
    return art;
}

void CompleteAll(vx::Transform& t)
{
    // The count of 8 bounds the loop, so a target that still reports a tween after being completed
    // cannot hang the frame.
    for (int i = 0; i < 8 && vx::Tweens::IsTweening(&t); ++i)
        vx::Tweens::Complete(&t);
}

EmitParticlesZarnik* ExplodeEmitter()
{
    VFXParticlesManager* particles = VFXParticlesManager::instance;
    return particles ? particles->Vexlo_ExplodeBodyPart : nullptr;
}

} // namespace

void SnakeVFXModule::KillPulseBodyParts()
{
    if (snakeRefsCore && snakeRefsCore->snakeModule) KillPulseBodyParts(snakeRefsCore->snakeModule->bodyParts);
}

void SnakeVFXModule::KillPulseBodyParts(const std::vector<vx::Transform*>& bodyParts)
{
    const int n = int(bodyParts.size());
    float spacing = killDelay;
    // A long body would still be shrinking when the snake comes back: its wave runs faster.
    const SnakeDestroyerModule* destroyer = snakeRefsCore ? snakeRefsCore->SnakeDestroyerModule : nullptr;
    if (destroyer && n > 1) {
        // The last part starts at spacing * (n - 1) and still needs its own shrink time, hence the
        // subtraction. If respawnAIAfter were 5 s, the budget would be 5 * 0.8 - 0.15 = 3.85 s;
        // 201 parts at 0.03 s need 6 s, so the spacing drops to 3.85 / 200, about 0.019 s. A
        // budget of zero or less leaves killDelay as it is.
        const float budget = destroyer->respawnAIAfter * killWaveShareOfRespawn - killScaleDownDuration;
        if (budget > 0 && spacing * float(n - 1) > budget) spacing = budget / float(n - 1);
    }
    for (int i = 0; i < n; ++i)
        if (bodyParts[size_t(i)]) KillPulseBodyPart(*bodyParts[size_t(i)], spacing * float(i));
}

void SnakeVFXModule::KillPulseBodyPart(vx::Transform& bodyPart, float delay)
{
    const PartArt art = ArtOf(bodyPart);
    if (art.head) {
        // Running tweens are finished before localScale is read, because the target is a fraction
        // of that value: a scale caught in mid-tween would give a wrong end size.
        CompleteAll(*art.head);
        if (SnakeHeadModule* head = snakeRefsCore ? snakeRefsCore->snakeHeadModule : nullptr)
            if (head->skinTransform) CompleteAll(*head->skinTransform);
        vx::Tweens::Scale(*art.head, art.head->localScale() * killTargetScale, killScaleDownDuration)
            .SetDelay(delay)
            .SetEase(killEase);
    } else if (art.mesh) {
        CompleteMeshScaleTweens(*art.mesh, 8);
        const vx::Vector3 rest = art.mesh->meshScale;
        TweenMeshScale(*art.mesh, rest, rest * killTargetScale, killScaleDownDuration)
            .SetDelay(delay)
            .SetEase(killEase);
    }
    // Queued even when the part has no art to shrink. The entry keeps a plain pointer that Update
    // dereferences, so the transform must outlive its burst or the queue must be cleared first.
    pendingBursts.push_back({&bodyPart, vx::Time::time() + delay});
}

void SnakeVFXModule::Update()
{
    if (pendingBursts.empty()) return;
    // A tween begins counting in the frame after it was made: a burst is due once that frame
    // has passed the part's delay.
    const float now = vx::Time::time() - vx::Time::deltaTime();
    EmitParticlesZarnik* emitter = ExplodeEmitter();
    size_t kept = 0;
    for (size_t i = 0; i < pendingBursts.size(); ++i) {
        const PendingBurst burst = pendingBursts[i];
        if (burst.due > now) {
            // Compacts the queue in place and in order. kept never exceeds i, so this write cannot
            // overwrite an entry that has not been read yet.
            pendingBursts[kept++] = burst;
            continue;
        }
        // A due burst leaves the queue whether or not it is emitted, so a part that is inactive
        // now does not burst later.
        if (emitter && burst.part->gameObject().activeInHierarchy())
            emitter->Emit(explodeParticlesCount, burst.part->position(), kKillBurstColor);
    }
    pendingBursts.resize(kept);
}

void SnakeVFXModule::ExplodeBodyPartsVFX()
{
    if (!snakeRefsCore || !snakeRefsCore->snakeModule) return;
    // The selected skin's colour wins, then the player's colour, then the red of the kill burst.
    // Unlike the kill wave, these bursts all go out at once, without the queue.
    vx::Color color = snakeRefsCore->ioPlayerData ? snakeRefsCore->ioPlayerData->playerColor : kKillBurstColor;
    if (const SnakeSkinModule* skins = snakeRefsCore->snakeSkinModule)
        if (skins->selectedSkin) color = skins->selectedSkin->color;
    for (vx::Transform* part : snakeRefsCore->snakeModule->bodyParts)
        if (part) ExplodeBodyPartsVFX(*part, color);
}

void SnakeVFXModule::ExplodeBodyPartsVFX(vx::Transform& targetBodyPart, const vx::Color& color)
{
    if (EmitParticlesZarnik* emitter = ExplodeEmitter())
        emitter->Emit(explodeParticlesCount, targetBodyPart.position(), color);
}

void SnakeVFXModule::ResetTweensAndScale()
{
    // Cleared ahead of the early return, so queued bursts are dropped even when there is no body
    // to reset.
    pendingBursts.clear();
    if (!snakeRefsCore || !snakeRefsCore->snakeModule) return;
    const SnakeEatingVFX* pulse = snakeRefsCore->snakeEatingVFX;
    const vx::Vector3 bodyRest = pulse ? pulse->BodyRestScale() : vx::Vector3::one();
    for (vx::Transform* part : snakeRefsCore->snakeModule->bodyParts) {
        if (!part) continue;
        const PartArt art = ArtOf(*part);
        if (art.head) {
            vx::Tweens::Rewind(art.head);
            vx::Tweens::Kill(art.head);
            // The resting scale is written outright after the kill, so the result does not depend
            // on where the tween had got to.
            art.head->SetLocalScale(vx::Vector3::one());
            if (SnakeHeadModule* head = snakeRefsCore->snakeHeadModule)
                if (head->skinTransform) CompleteAll(*head->skinTransform);
        } else if (art.mesh) {
            vx::Tweens::Kill(art.mesh);
            art.mesh->meshScale = bodyRest;
        }
    }
}

} // namespace vexlo
