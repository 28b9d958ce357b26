#include "game/pickups/io_eatable_object.h"

#include "engine/physics/collider.h"
#include "engine/pool/pool.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"

namespace vexlo {

IOEatableObject* IOEatableObject::lastEnabled = nullptr;

void IOEatableObject::Awake()
{
    if (autoRefs && !colliderMine) colliderMine = GetComponent<vx::Collider>();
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
    if (lastEnabled == this) lastEnabled = nullptr;
}

void IOEatableObject::EatObjectActions()
{
    if (isEaten) return;
    isEaten = true;
    OnEat.Raise();
    if (autoDeactivateOnEat) {
        if (recyclable)
            vx::Pool::Recycle(parentToDeactivate->gameObject());
        else
            parentToDeactivate->gameObject().SetActive(false);
    }
    // With emitParticlesOnEaten the particles manager's dust burst plays at the orb here once
    // the visual effects exist.
    if (colliderMine) colliderMine->SetEnabled(false);
}

void IOEatableObject::DisableObject()
{
    animating = false;
    if (colliderMine) colliderMine->SetEnabled(false);
    vx::GameObject& target = parentToDeactivate->gameObject();
    if (!target.activeSelf()) return;
    if (recyclable)
        vx::Pool::Recycle(target);
    else
        target.SetActive(false);
}

void IOEatableObject::ResetStateFromPool()
{
    isEaten = false;
    animating = false;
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
    if (!artTransform || !(duration > 0)) {
        DisableObject();
        return;
    }
    animating = true;
    animationTime = 0;
    animationDuration = duration;
    animationFrom = artTransform->position();
    animationTo = targetPosition;
    scaleFrom = artTransform->localScale();
    scaleTo = targetScale;
}

void IOEatableObject::Update()
{
    if (!animating) return;
    animationTime += vx::Time::deltaTime();
    const float t = animationTime >= animationDuration ? 1.0f : animationTime / animationDuration;
    artTransform->SetPosition(vx::Vector3::LerpUnclamped(animationFrom, animationTo, t));
    artTransform->SetLocalScale(vx::Vector3::LerpUnclamped(scaleFrom, vx::Vector3::one() * scaleTo, t));
    if (t >= 1) DisableObject();
}

} // namespace vexlo
