#pragma once
// Something a snake can eat: an energy orb's worth, its eaten state, the fly-into-the-head
// animation and its return to the pool.

#include "engine/event/event.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

#include <cstdint>

namespace vx {
class Collider;
}

namespace vexlo {

/// The eatable part of an orb. Eating marks it eaten, runs OnEat, optionally hides it at once,
/// and turns its collider off; the fly-in animation then moves and shrinks the art and calls
/// DisableObject. A pooled orb is made fresh again by ResetStateFromPool on every spawn.
class IOEatableObject : public vx::Behaviour
{
public:
    static IOEatableObject* lastEnabled;

    int requiredSizeLevel = 0;
    int64_t points = 5;
    vx::Event<> OnEat;
    bool autoDeactivateOnEat = false;
    bool recyclable = true; // back to the pool rather than merely deactivated
    bool emitParticlesOnEaten = false;
    vx::Transform* parentToDeactivate = nullptr; // defaults to the orb's own transform
    vx::Transform* artTransform = nullptr;       // the visible orb
    int collectionParticlesEmittionCount = 10;
    bool autoRefs = true;
    vx::Collider* colliderMine = nullptr;
    bool isEaten = false;
    vx::Vector3 artTransformLocalScalAwake{1, 1, 1};

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    /// Marks the orb eaten and runs the eat actions; does nothing for an orb already eaten.
    void EatObjectActions();
    /// Collider off, then back to the pool (recyclable) or deactivated.
    void DisableObject();
    /// Fresh state for a new life from the pool: not eaten, collider on, art at rest.
    void ResetStateFromPool();
    /// The generic rules' test: the eater's size level reaches requiredSizeLevel.
    bool CanEatIt(int playerSizeLevel) const;

    /// Moves the art to `targetPosition` and scales it uniformly to `targetScale` over
    /// `duration` seconds of game time (two linear tweens), then calls DisableObject.
    void PlayEatenAnimation(const vx::Vector3& targetPosition, float targetScale, float duration);
    bool IsAnimating() const { return eatenScale.IsActive(); }

private:
    void StopEatenAnimation();

    vx::TweenHandle eatenMove, eatenScale; // the fly-in; the scale tween ends it
    int particlesCountAwake = 10;
};

} // namespace vexlo
