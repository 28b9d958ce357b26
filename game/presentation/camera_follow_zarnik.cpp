/*
 * Each LateUpdate puts the rig at the target plus an offset, with shake and smoothing applied on
 * the way, and then advances any pending zoom. A zoom moves the rig itself and reads the offset
 * back from where it ended up, so the next follow step keeps the new distance. StartMine has to
 * supply the target and first offset before this means anything. A separate ledger of tweened
 * zooms removes the rounding left by many small steps.
 */
#include "game/presentation/camera_follow_zarnik.h"

#include "engine/math/math.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/runtime.h"
#include "engine/time/time.h"
#include "game/options/player_options.h"

namespace vexlo {

using vx::Vector3;

vx::Transform& CameraFollowZarnik::Rig() const { return cameraTransform ? *cameraTransform : transform(); }

void CameraFollowZarnik::Awake()
{
    if (isSimpleSingleton) instance = this;
}

void CameraFollowZarnik::OnDestroy()
{
    if (instance == this) instance = nullptr;
}

void CameraFollowZarnik::Start()
{
    if (!manualCallStart) StartMine();
}

void CameraFollowZarnik::StartMine()
{
    if (autoFindTarget) {
        // The search replaces a target assigned earlier, and a failed search leaves null, on which
        // LateUpdate does nothing.
        vx::GameObject* found = vx::CurrentWorld().FindWithTag(targetTag);
        target = found ? &found->transform() : nullptr;
    }
    if (autoSetOffset) TryUpdateOffset();
    offsetStartMine = offset;
}

void CameraFollowZarnik::TryUpdateOffset()
{
    if (!offsetUpdatesEnabled || !target) return;
    offset = Rig().position() - target->position();
    // LateUpdate sets the flag and the force before it advances a zoom, so a capture in a shaken
    // frame does not keep the jolt as part of the distance.
    if (cameraWasShaked) offset = offset - previousShakeForce;
}

void CameraFollowZarnik::ResetOffsetAndReposition()
{
    // The pending tween and its ledger go first; a leftover remainder would move the camera off
    // the start offset again in the next LateUpdate.
    additionalOffsetTweenActive = false;
    additionalOffsetToTween = Vector3::zero();
    tweenLedgerOpen = false;
    tweenLedger = Vector3::zero();
    offset = offsetStartMine;
    if (target) Rig().SetPosition(target->position() + offset);
}

void CameraFollowZarnik::MoveInLocalSpace(const Vector3& v)
{
    // The move follows the camera's own axes but the offset is in world space, so it is measured
    // again. Without that, the next follow step would pull the camera back.
    Rig().Translate(v, vx::Space::Self);
    TryUpdateOffset();
}

void CameraFollowZarnik::TranslateInLocalSpace(float x, float y, float z)
{
    const Vector3 before = offset;
    MoveInLocalSpace(Vector3(x, y, z));
    // A direct zoom (growth) during a tweened one moves the ledger's base along with it.
    if (tweenLedgerOpen) tweenBaseOffset = tweenBaseOffset + (offset - before);
}

void CameraFollowZarnik::TranslateInLocalSpaceTween(const Vector3& additionalOffset, float smoothingRate)
{
    if (!tweenLedgerOpen) {
        tweenLedgerOpen = true;
        tweenBaseOffset = offset;
        tweenLedger = Vector3::zero();
    }
    // The ledger sums what was requested, while additionalOffsetToTween holds what is still to be
    // moved. After a request of -4 on z and a step of a quarter, the ledger still says -4 and the
    // remainder is -3.
    tweenLedger = tweenLedger + additionalOffset;
    additionalOffsetToTween = additionalOffsetToTween + additionalOffset;
    // The newest rate applies to the whole remainder, including what earlier calls left.
    offsetTweenSmoothing = smoothingRate;
    additionalOffsetTweenActive = true;
}

void CameraFollowZarnik::ShakeCamera(float scaler, float duration)
{
    shakeScaler = scaler;
    shakeDuration = duration;
    shakeCamera = true;
    shakeStartTime = vx::Time::timeSinceLevelLoad();
}

void CameraFollowZarnik::EndTweenLedger()
{
    // The ledger stays open across movements (a fever zoom out ends long before its zoom
    // back) until what was asked for nets to nothing: then the camera is back on the distance
    // the zooms started from, exactly.
    if (!tweenLedgerOpen || !(tweenLedger == Vector3::zero())) return;
    tweenLedgerOpen = false;
    if (offsetUpdatesEnabled && target) {
        offset = tweenBaseOffset;
        Rig().SetPosition(target->position() + offset);
    }
}

bool CameraFollowZarnik::IsPositionVisible(const Vector3& position) const
{
    if (!cameraMine) return false;
    const Vector3 v = cameraMine->WorldToViewportPoint(position);
    return v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1 && v.z >= 0;
}

void CameraFollowZarnik::LateUpdate()
{
    if (!target) return;
    vx::Transform& rig = Rig();
    const Vector3 current = rig.position();
    const Vector3 goal = target->position() + offset;
    Vector3 desired(followX ? goal.x : current.x, followY ? goal.y : current.y, followZ ? goal.z : current.z);

    bool shaken = false;
    if (shakeCamera) {
        if (vx::Time::timeSinceLevelLoad() - shakeStartTime < shakeDuration) {
            Vector3 force = vx::Random::InsideUnitSphere() * shakeScaler;
            // Reduced motion keeps the camera still but still draws the shake, so the rest of
            // the game's random sequence is the same with the option on or off.
            if (PlayerOptionsStore::Current().reducedMotion) force = Vector3::zero();
            // An axis that is not followed starts from its current position each frame, so shake
            // added there would pile up with nothing to bring it back.
            if (!followX) force.x = 0;
            if (!followY) force.y = 0;
            if (!followZ) force.z = 0;
            previousShakeForce = force;
            desired = desired + force;
            shaken = true;
        } else {
            shakeCamera = false;
        }
    }
    cameraWasShaked = shaken;

    if (lerpMovement) {
        // The clamp stops a long frame from overshooting the goal. At smoothing 5, a 0.02 s frame
        // covers 0.1 of the gap.
        const float t = vx::Mathf::Clamp01(vx::Time::deltaTime() * smoothing);
        desired = current + (desired - current) * t;
    }
    rig.SetPosition(desired);

    // This comes after the follow step because the offset is read from the rig: before it, the
    // target's movement since the last frame would leak into the offset.
    if (additionalOffsetTweenActive) {
        const float t = vx::Mathf::Clamp01(vx::Time::deltaTime() * offsetTweenSmoothing);
        const Vector3 step = additionalOffsetToTween * t;
        MoveInLocalSpace(step);
        additionalOffsetToTween = additionalOffsetToTween - step;
        // Steps that take a fraction of the remainder never quite finish, so a short rest is
        // applied at once. The limit is on the squared length: 0.4 gives 0.16 and ends the tween,
        // 0.5 gives 0.25 and goes on.
        if (additionalOffsetToTween.sqrMagnitude() < 0.2f) {
            MoveInLocalSpace(additionalOffsetToTween);
            additionalOffsetToTween = Vector3::zero();
            additionalOffsetTweenActive = false;
            EndTweenLedger();
        }
    }
}

} // namespace vexlo
