#pragma once
// ItemModuleV2: the generic part of a power-up item: it lies on the ground until a head touches
// it, then rides on the carrier's body for `duration` seconds of game time while its specific
// component gives the effect; at the end it goes back to the pool and its spawner places a new
// one; when the carrier dies first it falls where the carrier's body part was.

#include "engine/event/event.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/timer/timer.h"

namespace vx {
class Collider;
class GameObject;
class Transform;
} // namespace vx

namespace vexlo {

class ISpecificItem;
class ItemRefs;
class OffScreenIndicatorZarnik;
class SnakeBodyPart;
class SnakeRefsCore;

/// Raised with the snake that takes or loses the item.
using ApplyItemEvent = vx::Event<SnakeRefsCore&>;
using CancelItemEvent = vx::Event<SnakeRefsCore&>;

/// States: on the ground (trigger on, no owner, no timer) -> carried (trigger off, owner and
/// carrier part set, timer running) -> expired (recycled; the spawner schedules a replacement)
/// or dropped (on the ground again, no timer until the next pickup).
///
/// A carried item follows its carrier part in LateUpdate, after the body has moved, at
/// `carriedLocalPosition` in the part's frame, rather than being parented to the part: a body
/// part keeps its pose in the snake's contiguous pose arrays only while it has no children.
class ItemModuleV2 : public vx::Behaviour
{
public:
    /// Set when any item is activated, cleared when any is deactivated; nothing reads it.
    static inline bool isSpawned = false;

    ItemRefs* itemRefs = nullptr;
    float duration = 30;
    vx::Collider* colliderMine = nullptr;
    vx::GameObject* gameObjectMine = nullptr;
    vx::Vector3 carriedLocalPosition{0, 2, 0};
    float artGroundY = 2;
    vx::Vector3 carriedArtScale{1, 1, 1};
    vx::Vector3 cancelledArtScale{1, 1, 1};
    ApplyItemEvent OnApplyItem;
    CancelItemEvent OnCancelItem;
    float itemTweenDuration = 0.1f;
    float scoreUpMovementDuration = 0.25f;
    float scoreUpStillDuration = 1;
    bool awakeDisableGUI = true;
    /// The timer display: a bar over the item that faces the camera. `timerCanvas` is its root
    /// (shown while carried), `timerImage` the bar that shrinks along x as the time runs out.
    vx::GameObject* timerCanvas = nullptr;
    vx::Transform* timerImage = nullptr;
    vx::Transform* canvasTransform = nullptr;
    /// The carrier; null while the item lies on the ground.
    SnakeRefsCore* owner = nullptr;
    OffScreenIndicatorZarnik* offscreenIndicatorZarnik = nullptr;
    SnakeBodyPart* carrierBodyPart = nullptr;
    ISpecificItem* specificItem = nullptr;
    vx::TimerHandle timer;
    /// The timer display's fill, 1 at pickup down to 0 at expiry.
    float timerFillAmount = 1;

    /// Run statistics for the state dump: pickups, drops and expiries since the scene loaded.
    int pickupCount = 0;
    int dropCount = 0;
    int expiryCount = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Follows the carrier and turns the timer display toward the camera.
    void LateUpdate() override;

    /// Pickup by `targetSnake`: the effect starts, the item rides on its body for `duration`.
    /// Ignored while the item is carried already (two heads reaching it in one physics step).
    void ApplyItem(SnakeRefsCore& targetSnake);
    /// The effect ends and the item leaves its carrier (it stays where it is).
    void CancelItem(SnakeRefsCore& targetSnake);
    /// The carrier died: the item falls to the ground under its carrier part, without a timer.
    void DropItem();
    /// The carried time ran out: back to the pool, and the spawner places a replacement.
    void ItemTimerCompleteActions();
    /// Aims the type's arrow at the freshly placed item and shows it.
    void ItemSpawnedActions();
    void TimerUpdate(float secondsElapsed);
    void ShowTimerGUI();
    void HideTimerGUI();

    /// Seconds left of the carried time; 0 on the ground.
    float TimeLeft() const;
    bool IsCarried() const { return owner != nullptr; }

private:
    void FetchIndicator();
    /// Puts the item at carriedOffset in its carrier part's frame.
    void FollowCarrier();
    /// Where the item sits relative to its carrier part (tweened toward carriedLocalPosition).
    vx::Vector3 carriedOffset;
};

} // namespace vexlo
