#pragma once
// CameraFollowZarnik: the game camera follows the player's head at an offset captured from the
// scene layout, optionally smoothed, can be shaken, and zooms by moving along its own axes (at
// once, or gradually through a tweened extra offset). Every zoom re-captures the offset, so the
// camera keeps its new distance while it follows.

#include "engine/math/vector3.h"
#include "engine/scene/component.h"

#include <string>

namespace vx {
class Camera;
class Transform;
} // namespace vx

namespace vexlo {

class CameraFollowZarnik : public vx::Behaviour {
public:
    static inline CameraFollowZarnik* instance = nullptr;
    bool isSimpleSingleton = true;
    /// When true, set-up waits for an explicit StartMine().
    bool manualCallStart = false;
    bool followX = true;
    bool followY = true;
    bool followZ = true;
    vx::Transform* cameraTransform = nullptr;
    vx::Camera* cameraMine = nullptr;
    bool autoFindTarget = true;
    std::string targetTag = "Player";
    vx::Transform* target = nullptr;
    bool autoSetOffset = true;
    vx::Vector3 offset;
    bool lerpMovement = false;
    float smoothing = 5;
    vx::Vector3 offsetStartMine;
    vx::Vector3 additionalOffsetToTween;
    float offsetTweenSmoothing = 0;
    bool additionalOffsetTweenActive = false;
    bool offsetUpdatesEnabled = true;
    bool shakeCamera = false;
    bool cameraWasShaked = false;
    float shakeStartTime = 0;
    float shakeDuration = 0.2f;
    float shakeScaler = 10;
    vx::Vector3 previousShakeForce;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    /// Finds the target (when asked to), captures the offset and remembers it as the start offset.
    void StartMine();
    /// offset = camera - target (minus this frame's shake); nothing while updates are disabled.
    void TryUpdateOffset();
    /// Back to the start offset, the extra movement cancelled, the camera on the target.
    void ResetOffsetAndReposition();
    /// Moves at once along the camera's own axes, then re-captures the offset.
    void TranslateInLocalSpace(float additionalX, float additionalY, float additionalZ);
    void TranslateInLocalSpace(const vx::Vector3& v) { TranslateInLocalSpace(v.x, v.y, v.z); }
    /// Adds a gradual camera-space movement; calls add up.
    void TranslateInLocalSpaceTween(const vx::Vector3& additionalOffset, float smoothingRate);
    void ShakeCamera(float scaler, float duration);
    /// False without a camera; otherwise inside the viewport and not behind the camera.
    bool IsPositionVisible(const vx::Vector3& position) const;
    void DisableOffsetUpdates() { offsetUpdatesEnabled = false; }
    void EnableOffsetUpdates() { offsetUpdatesEnabled = true; }

private:
    vx::Transform& Rig() const;
    /// Moves along the camera's axes and re-captures the offset (no ledger bookkeeping).
    void MoveInLocalSpace(const vx::Vector3& v);
    void EndTweenLedger();

    // The tweened zooms' ledger: the offset before the first of them and the sum of what they
    // asked for. When they net to zero (a zoom out and, later, its zoom back) the movement ends
    // on that offset exactly, so float steps never leave the camera a hair off its distance.
    vx::Vector3 tweenBaseOffset;
    vx::Vector3 tweenLedger;
    bool tweenLedgerOpen = false;
};

} // namespace vexlo
