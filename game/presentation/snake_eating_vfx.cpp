/*
 * Plays a pulse that swells a snake's head and then its body parts in turn. The long PlayEatingVFX
 * first checks who holds the effect and how long ago the last pulse ran, records the new pulse,
 * and then starts the head and body tweens. The owner and time fields are shared by all callers,
 * so one caller's pulse can hold back another's. Both tweens start from a stored resting scale,
 * which keeps repeated pulses from adding up.
 */
#include "game/presentation/snake_eating_vfx.h"

#include "engine/math/mathf.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "game/presentation/mesh_scale_tween.h"
#include "game/skins/snake_skin_so.h"
#include "game/snake/snake_body_part.h"
#include "game/snake/snake_head_module.h"
#include "game/snake/snake_module.h"
#include "game/snake/snake_refs_core.h"

namespace vexlo {

void SnakeEatingVFX::PlayEatingVFX()
{
    // Passing no owner means this pulse is dropped while any component holds the effect.
    PlayEatingVFX(pulseBodyPartsCount, headScaleUpDuration, headScaleUpRelativeAddition, headEase, scaleUpDuration,
                  scaleUpMultiplier, ease, minTimeBetweenVFX, delayForNextBodyPart, nullptr, 1);
}

void SnakeEatingVFX::PlayEatingVFX(int partsCount, float headDuration, float headAddition, vx::Ease headCurve,
                                   float partDuration, float partMultiplier, vx::Ease partCurve, float minGap,
                                   float partDelay, const vx::Component* owner, float minOwnerDelay)
{
    if (currentOwner && currentOwner != owner) return;
    // Claimed before the time checks, so an owner turned away by them still holds the effect and
    // keeps others out.
    currentOwner = owner;
    const float now = vx::Time::timeSinceLevelLoad();
    // A new owner keeps the effect but lets the previous owner's last wave settle first.
    if (previousOwner != owner && now - previousOwnerTimeStamp < minOwnerDelay) return;
    // The longer gap wins: after a pulse with a gap of 0.8 s, one asking for 0.5 s still waits 0.8
    // s.
    if (now - vfxStartTime < vx::Mathf::Max(minGap, previousMinTimeBetweenVFX)) return;

    // Must be compared before previousOwner is overwritten below.
    didOwnerChange = previousOwner != currentOwner;
    vfxStartTime = now;
    previousMinTimeBetweenVFX = minGap;
    previousOwnerTimeStamp = now;
    previousOwner = currentOwner;

    PulseHead(headDuration, headAddition, headCurve);
    PulseBody(partsCount, partDuration, partMultiplier, partCurve, partDelay);
}

void SnakeEatingVFX::PulseHead(float duration, float addition, vx::Ease curve)
{
    SnakeHeadModule* head = snakeRefsCore ? snakeRefsCore->snakeHeadModule : nullptr;
    vx::Transform* target = head ? head->skinTransform : nullptr;
    if (!target) return;
    // A restarted pulse settles the running one first, so the scale measured is the resting one.
    headTweener.Complete();
    // An x of zero means not measured yet; another target means the model was swapped and the old
    // scale no longer applies.
    if (headStartScale.x == 0 || measuredHead != target) {
        headStartScale = target->localScale();
        measuredHead = target;
    }
    target->SetLocalScale(headStartScale);
    // The same swell on every axis keeps a wide or long head's proportions readable.
    const vx::Vector3 swollen = headStartScale + vx::Vector3::one() * addition;
    // Two yoyo loops go up and back, so the pulse lasts twice the duration: a resting scale of 1
    // with an addition of 0.3 reaches 1.3 after 0.2 s and is back at 1 after 0.4 s.
    headTweener = vx::Tweens::Scale(*target, swollen, duration).SetLoops(2, vx::LoopType::Yoyo).SetEase(curve);
}

void SnakeEatingVFX::PulseBody(int count, float duration, float multiplier, vx::Ease curve, float delay)
{
    SnakeModule* body = snakeRefsCore ? snakeRefsCore->snakeModule : nullptr;
    if (!body || body->snakeBodyParts.size() < 2) return;
    const std::vector<SnakeBodyPart*>& parts = body->snakeBodyParts;
    // Swell from the resting scale: a wave still running on the neck must not compound.
    const vx::Vector3 rest = BodyRestScale();
    const vx::Vector3 peak = rest * multiplier;
    // The count is an end index, not a number of pulsing parts: with 15 asked, 8 parts and a first
    // index of 1, parts 1 to 7 pulse.
    const int end = vx::Mathf::Min(int(parts.size()), count);
    for (int i = vx::Mathf::Max(firstBodyPartToPulseIndex, 0); i < end; ++i) {
        vx::MeshRenderer* mesh = parts[size_t(i)] ? parts[size_t(i)]->bodyMeshRenderer : nullptr;
        if (!mesh) continue;
        // A killed tween leaves the mesh at whatever scale it had reached, so the resting scale is
        // written back next.
        vx::Tweens::Kill(mesh);
        mesh->meshScale = rest;
        // The delay grows with the index, which makes the swell travel: at 0.1 s per part, part 1
        // starts after 0.1 s and part 5 after 0.5 s.
        TweenMeshScale(*mesh, rest, peak, duration)
            .SetLoops(2, vx::LoopType::Yoyo)
            .SetDelay(float(i) * delay)
            .SetEase(curve);
    }
}

void SnakeEatingVFX::ForceSetOwner(const vx::Component* newOwner)
{
    // The time stamps are left alone, so the new owner still has to sit out the gaps in
    // PlayEatingVFX.
    currentOwner = newOwner;
}

void SnakeEatingVFX::TryForceSetOwner(const vx::Component* callerScript, const vx::Component* newOwner)
{
    // A caller that has already lost the effect to another component cannot take it away by
    // releasing late.
    if (currentOwner == callerScript) currentOwner = newOwner;
}

void SnakeEatingVFX::FinishBodyPartTweens(vx::Transform& bodyPart)
{
    const SnakeBodyPart* part = bodyPart.gameObject().GetComponent<SnakeBodyPart>();
    if (part && part->bodyMeshRenderer) CompleteMeshScaleTweens(*part->bodyMeshRenderer);
}

void SnakeEatingVFX::ApplySkinParams(const SnakeSkinSO& skin)
{
    firstBodyPartToPulseIndex = skin.firstBodyPartToPulseIndex;
    // The model being replaced goes back to its pool at its resting scale.
    headTweener.Complete();
    // Forces a new measurement on the next pulse, even if the same transform comes back with
    // another scale.
    measuredHead = nullptr;
}

vx::Vector3 SnakeEatingVFX::BodyRestScale() const
{
    // Only x is tested, so a resting scale with x of zero counts as not set.
    return bodyStartScale.x != 0 ? bodyStartScale : vx::Vector3::one();
}

} // namespace vexlo
