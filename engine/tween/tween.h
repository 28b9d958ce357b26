#pragma once
// Tweens: a property animated from a start value to an end value over a duration, with an
// easing curve, a delay, loops, and callbacks. Created through Tweens, controlled through
// the TweenHandle it returns (or by target); the TweenSystem advances them at
// OnAfterLateUpdate, in creation order, so the newest of two tweens on one property wins.
//
// Timing contract:
// - A tween starts counting in the frame after it was created; it first waits its delay, then
//   captures its start value (a transform's pose at that moment) and plays. Values given
//   explicitly (FloatTo, VectorTo, ColorTo) are used as they are.
// - Each playing frame it writes the value for its time, then calls OnUpdate. At its end it
//   writes the exact end value, calls OnComplete, is killed, then calls OnKill.
// - Loops: SetLoops(n) plays n times, -1 forever. Restart jumps back to the start value,
//   Yoyo plays every second loop backwards (2 loops end at the start value), Incremental
//   adds the change once more per loop (rotations loop as Restart instead).
// - The default ease is OutQuad (kDefaultEase); punches, shakes and sequences use Linear.
// - A tween whose Transform is destroyed is killed without any callback.
// - Every handle carries a generation: once its tween was killed or completed, the handle is
//   inert (setters do nothing, queries say inactive).

#include "engine/math/math.h"
#include "engine/tween/ease.h"

#include <cstdint>
#include <functional>

namespace vx {

class Transform;

enum class LoopType : uint8_t {
    Restart,
    Yoyo,
    Incremental,
};

/// Names a tween; see the contract above. Setters return the handle for chaining.
class TweenHandle
{
public:
    TweenHandle() = default;
    TweenHandle(uint32_t index, uint32_t generation) : slotIndex(index), slotGeneration(generation) {}

    TweenHandle SetEase(Ease ease) const;
    TweenHandle SetDelay(float seconds) const;
    /// `loops` -1 plays forever; 0 is taken as 1.
    TweenHandle SetLoops(int loops, LoopType type = LoopType::Restart) const;
    /// true: counts unscaled (real) time, so it runs while timeScale is 0.
    TweenHandle SetUpdate(bool unscaledTime) const;
    /// What Tweens::Kill / Complete / Rewind / IsTweening match; a transform tween's is its
    /// Transform, others have none unless set.
    TweenHandle SetTarget(const void* target) const;
    TweenHandle OnUpdate(std::function<void()> callback) const;
    TweenHandle OnComplete(std::function<void()> callback) const;
    TweenHandle OnKill(std::function<void()> callback) const;

    /// Kills the tween; with `complete` it first jumps to its end (as Complete does).
    void Kill(bool complete = false) const;
    /// Writes the end value, calls OnComplete and kills it. A forever-looping tween ends at
    /// the end of one forward loop.
    void Complete() const;
    /// Writes the start value (if it had started) and goes back to before its delay, paused.
    void Rewind() const;
    void Pause() const;
    void Play() const;

    /// Alive: not yet killed or completed.
    bool IsActive() const;
    /// Alive and not paused (also while it waits its delay).
    bool IsPlaying() const;
    /// Seconds of one loop.
    float Duration() const;

    uint32_t index() const { return slotIndex; }
    uint32_t generation() const { return slotGeneration; }
    explicit operator bool() const { return slotGeneration != 0; }
    bool operator==(const TweenHandle&) const = default;

private:
    uint32_t slotIndex = 0;
    uint32_t slotGeneration = 0;
};

/// A tween that plays other tweens and callbacks on one timeline. Tweens added to a sequence
/// are driven by it (set their ease, delay and loops before adding them; forever-looping ones
/// play once); a sequence can only be built before it starts playing. Callbacks fire when the
/// timeline passes them going forward.
class Sequence : public TweenHandle
{
public:
    using TweenHandle::TweenHandle;

    /// Adds `tween` at the end of the timeline.
    Sequence Append(TweenHandle tween) const;
    /// Adds `tween` where the previously added tween or callback starts.
    Sequence Join(TweenHandle tween) const;
    /// Adds `tween` at `atSeconds` from the start.
    Sequence Insert(float atSeconds, TweenHandle tween) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float atSeconds, std::function<void()> callback) const;
    /// Lengthens the timeline by an empty stretch at the end.
    Sequence AppendInterval(float seconds) const;
    /// Shifts everything added so far later by an empty stretch at the start.
    Sequence PrependInterval(float seconds) const;
};

/// Creates tweens in the current runtime and controls them by target.
class Tweens
{
public:
    static TweenHandle Move(Transform& transform, const Vector3& to, float duration);
    static TweenHandle MoveX(Transform& transform, float to, float duration);
    static TweenHandle MoveY(Transform& transform, float to, float duration);
    static TweenHandle MoveZ(Transform& transform, float to, float duration);
    static TweenHandle LocalMove(Transform& transform, const Vector3& to, float duration);
    static TweenHandle LocalMoveX(Transform& transform, float to, float duration);
    static TweenHandle LocalMoveY(Transform& transform, float to, float duration);
    static TweenHandle LocalMoveZ(Transform& transform, float to, float duration);
    /// Rotations take the shortest way (spherical interpolation), also from Euler angles.
    static TweenHandle Rotate(Transform& transform, const Quaternion& to, float duration);
    static TweenHandle Rotate(Transform& transform, const Vector3& toEulerDegrees, float duration);
    static TweenHandle LocalRotate(Transform& transform, const Quaternion& to, float duration);
    static TweenHandle LocalRotate(Transform& transform, const Vector3& toEulerDegrees, float duration);
    /// Local scale.
    static TweenHandle Scale(Transform& transform, const Vector3& to, float duration);
    static TweenHandle Scale(Transform& transform, float to, float duration);

    static TweenHandle FloatTo(float from, float to, float duration, std::function<void(float)> setter);
    static TweenHandle VectorTo(const Vector3& from, const Vector3& to, float duration,
                                std::function<void(Vector3)> setter);
    static TweenHandle ColorTo(const Color& from, const Color& to, float duration,
                               std::function<void(Color)> setter);

    /// Punches move the local position / local rotation (Euler degrees) / local scale by
    /// `punch` and swing back to the start (see PunchCurve).
    static TweenHandle PunchPosition(Transform& transform, const Vector3& punch, float duration,
                                     int vibrato = 10, float elasticity = 1.0f);
    static TweenHandle PunchRotation(Transform& transform, const Vector3& punch, float duration,
                                     int vibrato = 10, float elasticity = 1.0f);
    static TweenHandle PunchScale(Transform& transform, const Vector3& punch, float duration,
                                  int vibrato = 10, float elasticity = 1.0f);
    /// Shakes offset the local position / local rotation (Euler degrees) / local scale by
    /// `strength` per axis and end at the start (see ShakeOffset). Shakes are seeded in
    /// creation order, so a replayed run shakes the same.
    static TweenHandle ShakePosition(Transform& transform, float duration, const Vector3& strength,
                                     int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    static TweenHandle ShakeRotation(Transform& transform, float duration, const Vector3& strength,
                                     int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    static TweenHandle ShakeScale(Transform& transform, float duration, const Vector3& strength,
                                  int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);

    static Sequence NewSequence();

    /// Matching is by target: a tween whose target is `target`, or a sequence holding one (the
    /// whole sequence is affected). Each returns the number of tweens it acted on.
    static int Kill(const void* target, bool complete = false);
    static int Complete(const void* target);
    static int Rewind(const void* target);
    /// True while a tween of the target is alive (paused ones count unless `onlyPlaying`).
    static bool IsTweening(const void* target, bool onlyPlaying = false);
    static int KillAll(bool complete = false);
    /// Live tweens, sequences and the tweens inside them included.
    static int Count();
};

} // namespace vx
