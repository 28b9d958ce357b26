/*
 * Carries an orb from being eaten to its next life. EatObjectActions and PlayEatenAnimation are
 * separate steps called by the eater: the first flips the eaten state, the second ends in
 * DisableObject, at once or when the tween completes. Awake records the art's scale and the burst
 * count, and ResetStateFromPool puts both back, so Awake must run before anything shrinks the art.
 */
#include "game/pickups/io_eatable_object.h"

#include "engine/physics/collider.h"
#include "engine/pool/pool.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/presentation/emit_particles_zarnik.h"
#include "game/presentation/vfx_particles_manager.h"

namespace vexlo {

IOEatableObject* IOEatableObject::lastEnabled = nullptr;

void IOEatableObject::Awake()
{
    if (autoRefs && !colliderMine) colliderMine = GetComponent<vx::Collider>();
    // EatObjectActions, DisableObject and ResetStateFromPool dereference this pointer without a
    // test, so it must be set from here on.
    if (!parentToDeactivate) parentToDeactivate = &transform();
    if (artTransform) artTransformLocalScalAwake = artTransform->localScale();
    particlesCountAwake = collectionParticlesEmittionCount;
}

void IOEatableObject::OnEnable()
{
    lastEnabled = this;
}

void IOEatableObject::OnDestroy()
{
    // The static pointer would otherwise dangle once the last enabled orb is destroyed.
    if (lastEnabled == this) lastEnabled = nullptr;
    StopEatenAnimation(); // its completion would call into this object
}

void IOEatableObject::EatObjectActions()
{
    if (isEaten) return;
    // Set before OnEat is raised, so a listener that calls back into this method returns at the
    // guard.
    isEaten = true;
    OnEat.Raise();
    if (autoDeactivateOnEat) {
        if (recyclable)
            vx::Pool::Recycle(parentToDeactivate->gameObject());
        else
            parentToDeactivate->gameObject().SetActive(false);
    }
    if (emitParticlesOnEaten)
        if (VFXParticlesManager* particles = VFXParticlesManager::instance)
            if (particles->dustParticles_Vexlo) particles->dustParticles_Vexlo->EmitFromPool(transform().position());
    if (colliderMine) colliderMine->SetEnabled(false);
}

void IOEatableObject::DisableObject()
{
    if (colliderMine) colliderMine->SetEnabled(false);
    vx::GameObject& target = parentToDeactivate->gameObject();
    // An inactive target has already been put away, for instance by autoDeactivateOnEat, and must
    // not be recycled twice.
    if (!target.activeSelf()) return;
    if (recyclable)
        vx::Pool::Recycle(target);
    else
        target.SetActive(false);
}

void IOEatableObject::ResetStateFromPool()
{
    isEaten = false;
    // Stopped before the art is restored: a fly-in still running would go on shrinking the art and
    // then disable the newly spawned orb.
    StopEatenAnimation();
    if (colliderMine) colliderMine->SetEnabled(true);
    if (autoDeactivateOnEat && !parentToDeactivate->gameObject().activeSelf())
        parentToDeactivate->gameObject().SetActive(true);
    if (artTransform) {
        artTransform->SetLocalScale(artTransformLocalScalAwake);
        artTransform->SetLocalPosition(vx::Vector3::zero());
    }
    // A pooled orb may have been the last of a body drop: its burst goes back to normal.
    collectionParticlesEmittionCount = particlesCountAwake;
}

bool IOEatableObject::CanEatIt(int playerSizeLevel) const
{
    return playerSizeLevel >= requiredSizeLevel;
}

void IOEatableObject::PlayEatenAnimation(const vx::Vector3& targetPosition, float targetScale, float duration)
{
    // Written as a negation so that a NaN duration also takes the immediate route, as zero and
    // negative ones do.
    if (!artTransform || !(duration > 0)) {
        DisableObject();
        return;
    }
    StopEatenAnimation();
    eatenMove = vx::Tweens::Move(*artTransform, targetPosition, duration).SetEase(vx::Ease::Linear);
    // Both tweens last equally long, and only this one carries the completion, so DisableObject
    // runs once.
    eatenScale = vx::Tweens::Scale(*artTransform, targetScale, duration)
                     .SetEase(vx::Ease::Linear)
                     .OnComplete([this] { DisableObject(); });
}

void IOEatableObject::StopEatenAnimation()
{
    eatenMove.Kill();
    eatenScale.Kill();
}

} // namespace vexlo
