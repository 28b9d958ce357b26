#pragma once
// SnakeEatingVFX: the pulse that runs along a snake's body when it eats, and the waves fever and
// the speed boost ask for. The head's model swells and settles, then the body's meshes swell one
// after the other from the neck backwards. Only meshes are scaled: the parts' colliders, and so
// the game itself, never see an effect.

#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace vx {
class MeshRenderer;
class Transform;
} // namespace vx

namespace vexlo {

class SnakeRefsCore;
class SnakeSkinSO;

/// One per snake (SnakeRefsCore::snakeEatingVFX). Who may start a pulse: an owner (fever, the
/// speed boost) holds the effect while it lasts and other callers are ignored; a pulse starts at
/// most once per max(minTimeBetweenVFX, the previous pulse's own gap); a new owner waits
/// minOwnerDelay after the previous owner's last pulse.
class SnakeEatingVFX : public vx::Behaviour
{
public:
    SnakeRefsCore* snakeRefsCore = nullptr;
    /// Parts below this index pulse.
    int pulseBodyPartsCount = 15;
    float headScaleUpDuration = 0.2f;
    float headScaleUpRelativeAddition = 0.3f;
    vx::Ease headEase = vx::Ease::OutSine;
    float scaleUpDuration = 0.2f;
    float scaleUpMultiplier = 2;
    vx::Ease ease = vx::Ease::InOutSine;
    float minTimeBetweenVFX = 0.5f;
    float delayForNextBodyPart = 0.1f;
    /// Who holds the effect; none for the ordinary eating pulse.
    const vx::Component* currentOwner = nullptr;
    const vx::Component* previousOwner = nullptr;
    float previousMinTimeBetweenVFX = 0;
    /// Level time of the last pulse; far in the past so the first pulse of a level plays.
    float previousOwnerTimeStamp = -1000;
    bool didOwnerChange = false;
    float vfxStartTime = -1000;
    /// The head model's resting scale; zero until first captured.
    vx::Vector3 headStartScale = vx::Vector3::zero();
    vx::TweenHandle headTweener;
    int firstBodyPartToPulseIndex = 1;
    /// The resting local scale of a body part's mesh, set when a skin is applied.
    vx::Vector3 bodyStartScale = vx::Vector3::zero();

    /// The ordinary pulse: this component's own settings, no owner, a 1 s wait after an owner.
    void PlayEatingVFX();
    /// The full form; see the class comment for who may start it.
    void PlayEatingVFX(int pulseBodyPartsCount, float headScaleUpDuration, float headScaleUpRelativeAddition,
                       vx::Ease headEase, float scaleUpDuration, float scaleUpMultiplier, vx::Ease ease,
                       float minTimeBetweenVFX, float delayForNextBodyPart, const vx::Component* owner,
                       float minOwnerDelay);

    /// Hands the effect to `newOwner` (none frees it).
    void ForceSetOwner(const vx::Component* newOwner);
    /// Hands the effect over only when `callerScript` holds it.
    void TryForceSetOwner(const vx::Component* callerScript, const vx::Component* newOwner);

    /// Completes the pulse tweens on a body part's mesh, chained ones included (the head-only
    /// movement moves the tail to the neck and it must arrive at its resting scale).
    void FinishBodyPartTweens(vx::Transform& bodyPart);
    /// Takes the skin's first pulsing part; the head model it brings is measured afresh.
    void ApplySkinParams(const SnakeSkinSO& skin);

    /// The body meshes' resting scale: bodyStartScale once a skin set it, else unit scale.
    vx::Vector3 BodyRestScale() const;

private:
    void PulseHead(float duration, float addition, vx::Ease headEase);
    void PulseBody(int count, float duration, float multiplier, vx::Ease ease, float delay);
    /// The head model headStartScale was measured on: a skin's new model is measured again.
    const vx::Transform* measuredHead = nullptr;
};

} // namespace vexlo
