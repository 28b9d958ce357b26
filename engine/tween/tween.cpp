/*
 * Builds tween records and passes them to the TweenSystem of the current runtime, which owns them
 * from then on. The Tweens factories fill in a record and return a handle; the handle's setters
 * look the record up again, edit it in place and return the same handle for chaining. Sequence
 * calls forward a tween, a callback or an interval to the system together with its placement.
 * Handle calls do nothing without a current runtime, while the factories and Sequence calls need
 * one.
 */
#include "engine/tween/tween.h"

#include "engine/scene/transform.h"
#include "engine/tween/tween_system.h"

#include <algorithm>
#include <cmath>

namespace vx {

namespace {
using Kind = TweenSystem::Kind;
using Record = TweenSystem::Record;

// Fetched on each call and not cached, because the current runtime can change.
TweenSystem& TweenGlobals()
{
    return Runtime::Current().System<TweenSystem>();
}

// NaN, infinite and negative values become 0. SetDelay uses it too, so delays follow the same rule
// as durations.
float SafeDuration(float d)
{
    return std::isfinite(d) ? std::max(0.0f, d) : 0.0f;
}

// Common part of the tweens that act on a transform. The record keeps a plain pointer to the
// transform and does not own it.
Record TransformRecord(Kind kind, Transform& t, float duration)
{
    Record r;
    r.kind = kind;
    r.transform = &t;
    // The transform is also the initial target, so calls that take a target can name the tween by
    // its transform until SetTarget replaces it.
    r.target = &t;
    r.duration = SafeDuration(duration);
    return r;
}

// Stores the goal but no start value: unlike FloatTo, VectorTo and ColorTo, the caller does not
// supply one.
TweenHandle VectorTween(Kind kind, Transform& t, const Vector3& to, float duration, int axis = -1)
{
    Record r = TransformRecord(kind, t, duration);
    r.to[0] = to.x;
    r.to[1] = to.y;
    r.to[2] = to.z;
    // -1 stands for the whole vector; 0, 1 or 2 selects x, y or z.
    r.axis = int8_t(axis);
    return TweenGlobals().Create(std::move(r));
}

// Puts the goal into the one component asked for and passes the axis along. MoveY to 3 sets v[1] =
// 3 with axis 1, and the axis tells the system which component counts.
TweenHandle AxisTween(Kind kind, Transform& t, int axis, float to, float duration)
{
    Vector3 v;
    v[axis] = to;
    return VectorTween(kind, t, v, duration, axis);
}

TweenHandle RotationTween(Kind kind, Transform& t, const Quaternion& to, float duration)
{
    Record r = TransformRecord(kind, t, duration);
    // Quaternion goals use all four slots, in the order x, y, z, w.
    r.to[0] = to.x;
    r.to[1] = to.y;
    r.to[2] = to.z;
    r.to[3] = to.w;
    return TweenGlobals().Create(std::move(r));
}

// Shared by punches and shakes, which move around a start value instead of towards a goal; the
// strength goes into amount and `to` is not set.
TweenHandle OffsetTween(Kind kind, Transform& t, const Vector3& amount, float duration, int vibrato,
                        float elasticity, float randomness, bool fadeOut)
{
    Record r = TransformRecord(kind, t, duration);
    // Punch and shake curves have their own shape over time, so the default ease would distort it.
    r.ease = Ease::Linear;
    r.amount = amount;
    r.vibrato = vibrato;
    r.elasticity = elasticity;
    r.randomness = randomness;
    r.fadeOut = fadeOut;
    TweenSystem& s = TweenGlobals();
    // Each tween draws a seed when it is created, so its shake can be recomputed identically on
    // every frame. Punches draw one as well, although PunchCurve takes no seed.
    r.seed = s.NextSeed();
    return s.Create(std::move(r));
}

// Applies an edit to the record behind a handle and returns the handle unchanged. A stale handle,
// or no current runtime, makes it a no-op, so chained setters need no checks. The edit runs before
// this returns, which is why the callers' lambdas may capture their parameters by reference.
template <class F> TweenHandle With(TweenHandle h, F&& f)
{
    if (!Runtime::HasCurrent()) return h;
    if (Record* r = TweenGlobals().Find(h)) f(*r);
    return h;
}
} // namespace

// ---- TweenHandle -----------------------------------------------------------------------------

TweenHandle TweenHandle::SetEase(Ease ease) const
{
    return With(*this, [ease](Record& r) { r.ease = ease; });
}

TweenHandle TweenHandle::SetDelay(float seconds) const
{
    return With(*this, [seconds](Record& r) { r.delay = SafeDuration(seconds); });
}

TweenHandle TweenHandle::SetLoops(int loops, LoopType type) const
{
    return With(*this, [loops, type](Record& r) {
        // Any negative count is stored as -1, and 0 becomes 1: -5 gives -1, 0 gives 1, 3 stays 3.
        r.loops = loops < 0 ? -1 : std::max(1, loops);
        r.loopType = type;
    });
}

TweenHandle TweenHandle::SetUpdate(bool unscaledTime) const
{
    return With(*this, [unscaledTime](Record& r) { r.realTime = unscaledTime; });
}

TweenHandle TweenHandle::SetTarget(const void* target) const
{
    // Changes the target but not r.transform, so the tween keeps its transform while being
    // addressed by another pointer.
    return With(*this, [target](Record& r) { r.target = target; });
}

TweenHandle TweenHandle::OnUpdate(std::function<void()> callback) const
{
    // Replaces an earlier callback instead of adding to it; the same holds for OnComplete and
    // OnKill. With a stale handle the callback is dropped.
    return With(*this, [&callback](Record& r) { r.onUpdate = std::move(callback); });
}

TweenHandle TweenHandle::OnComplete(std::function<void()> callback) const
{
    return With(*this, [&callback](Record& r) { r.onComplete = std::move(callback); });
}

TweenHandle TweenHandle::OnKill(std::function<void()> callback) const
{
    return With(*this, [&callback](Record& r) { r.onKill = std::move(callback); });
}

void TweenHandle::Kill(bool complete) const
{
    // The runtime is checked first, so a handle that outlives its runtime can still be killed
    // without effect.
    if (Runtime::HasCurrent()) TweenGlobals().Kill(*this, complete);
}

void TweenHandle::Complete() const
{
    if (Runtime::HasCurrent()) TweenGlobals().Complete(*this);
}

void TweenHandle::Rewind() const
{
    if (Runtime::HasCurrent()) TweenGlobals().Rewind(*this);
}

void TweenHandle::Pause() const
{
    // Sets a flag and leaves the rest of the record alone, so Play continues from the same state.
    With(*this, [](Record& r) { r.paused = true; });
}

void TweenHandle::Play() const
{
    With(*this, [](Record& r) { r.paused = false; });
}

bool TweenHandle::IsActive() const
{
    return Runtime::HasCurrent() && TweenGlobals().Find(*this) != nullptr;
}

bool TweenHandle::IsPlaying() const
{
    if (!Runtime::HasCurrent()) return false;
    const Record* r = TweenGlobals().Find(*this);
    // Looks at the paused flag alone, so a tween still waiting out its delay counts as playing.
    return r && !r->paused;
}

float TweenHandle::Duration() const
{
    if (!Runtime::HasCurrent()) return 0;
    const Record* r = TweenGlobals().Find(*this);
    // SetDelay and SetLoops write other fields, so neither is included in this value.
    return r ? r->duration : 0.0f;
}

// ---- Sequence --------------------------------------------------------------------------------

Sequence Sequence::Append(TweenHandle tween) const
{
    // -1 means that no time was given. Insert and InsertCallback clamp their times to 0 or more,
    // so an explicit time cannot be mistaken for an append.
    TweenGlobals().AddToSequence(*this, tween, {}, -1, false);
    return *this;
}

Sequence Sequence::Join(TweenHandle tween) const
{
    // The final flag is what sets a join apart from an insert at time 0.
    TweenGlobals().AddToSequence(*this, tween, {}, 0, true);
    return *this;
}

Sequence Sequence::Insert(float atSeconds, TweenHandle tween) const
{
    // A negative or NaN time becomes 0, because std::max returns its first argument when the
    // comparison fails.
    TweenGlobals().AddToSequence(*this, tween, {}, std::max(0.0f, atSeconds), false);
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const
{
    // An empty handle goes with a callback, and an empty callback with a tween: an entry carries
    // one or the other.
    TweenGlobals().AddToSequence(*this, {}, std::move(callback), -1, false);
    return *this;
}

Sequence Sequence::InsertCallback(float atSeconds, std::function<void()> callback) const
{
    TweenGlobals().AddToSequence(*this, {}, std::move(callback), std::max(0.0f, atSeconds), false);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const
{
    TweenGlobals().AppendInterval(*this, double(seconds), false);
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) const
{
    // The flag selects the front of the sequence; AppendInterval passes false for the end.
    TweenGlobals().AppendInterval(*this, double(seconds), true);
    return *this;
}

// ---- Tweens ----------------------------------------------------------------------------------

TweenHandle Tweens::Move(Transform& t, const Vector3& to, float d)
{
    return VectorTween(Kind::Position, t, to, d);
}
TweenHandle Tweens::MoveX(Transform& t, float to, float d)
{
    return AxisTween(Kind::Position, t, 0, to, d);
}
TweenHandle Tweens::MoveY(Transform& t, float to, float d)
{
    return AxisTween(Kind::Position, t, 1, to, d);
}
TweenHandle Tweens::MoveZ(Transform& t, float to, float d)
{
    return AxisTween(Kind::Position, t, 2, to, d);
}
TweenHandle Tweens::LocalMove(Transform& t, const Vector3& to, float d)
{
    return VectorTween(Kind::LocalPosition, t, to, d);
}
TweenHandle Tweens::LocalMoveX(Transform& t, float to, float d)
{
    return AxisTween(Kind::LocalPosition, t, 0, to, d);
}
TweenHandle Tweens::LocalMoveY(Transform& t, float to, float d)
{
    return AxisTween(Kind::LocalPosition, t, 1, to, d);
}
TweenHandle Tweens::LocalMoveZ(Transform& t, float to, float d)
{
    return AxisTween(Kind::LocalPosition, t, 2, to, d);
}

TweenHandle Tweens::Rotate(Transform& t, const Quaternion& to, float d)
{
    return RotationTween(Kind::Rotation, t, to, d);
}
TweenHandle Tweens::Rotate(Transform& t, const Vector3& toEulerDegrees, float d)
{
    // The angles become an orientation before the tween starts, so whole turns are lost: a goal of
    // 360 degrees about one axis is the same orientation as 0.
    return RotationTween(Kind::Rotation, t, Quaternion::Euler(toEulerDegrees), d);
}
TweenHandle Tweens::LocalRotate(Transform& t, const Quaternion& to, float d)
{
    return RotationTween(Kind::LocalRotation, t, to, d);
}
TweenHandle Tweens::LocalRotate(Transform& t, const Vector3& toEulerDegrees, float d)
{
    return RotationTween(Kind::LocalRotation, t, Quaternion::Euler(toEulerDegrees), d);
}

TweenHandle Tweens::Scale(Transform& t, const Vector3& to, float d)
{
    return VectorTween(Kind::Scale, t, to, d);
}
TweenHandle Tweens::Scale(Transform& t, float to, float d)
{
    // Uniform scale is a vector tween with three equal goals, not an axis tween.
    return VectorTween(Kind::Scale, t, Vector3(to, to, to), d);
}

// The start value is fixed at creation and the result goes out through the setter. No target is
// assigned here, so use SetTarget if the tween has to be reached by target later.
TweenHandle Tweens::FloatTo(float from, float to, float duration, std::function<void(float)> setter)
{
    Record r;
    r.kind = Kind::Float;
    r.duration = SafeDuration(duration);
    r.from[0] = from;
    r.to[0] = to;
    r.setFloat = std::move(setter);
    return TweenGlobals().Create(std::move(r));
}

TweenHandle Tweens::VectorTo(const Vector3& from, const Vector3& to, float duration,
                             std::function<void(Vector3)> setter)
{
    Record r;
    r.kind = Kind::Vector;
    r.duration = SafeDuration(duration);
    r.from[0] = from.x;
    r.from[1] = from.y;
    r.from[2] = from.z;
    r.to[0] = to.x;
    r.to[1] = to.y;
    r.to[2] = to.z;
    r.setVector = std::move(setter);
    return TweenGlobals().Create(std::move(r));
}

TweenHandle Tweens::ColorTo(const Color& from, const Color& to, float duration,
                            std::function<void(Color)> setter)
{
    Record r;
    r.kind = Kind::Color;
    r.duration = SafeDuration(duration);
    // Both arrays must keep the same r, g, b, a order, since from and to are paired slot by slot.
    const float f[4] = {from.r, from.g, from.b, from.a};
    const float e[4] = {to.r, to.g, to.b, to.a};
    std::copy(f, f + 4, r.from);
    std::copy(e, e + 4, r.to);
    r.setColor = std::move(setter);
    return TweenGlobals().Create(std::move(r));
}

TweenHandle Tweens::PunchPosition(Transform& t, const Vector3& punch, float d, int vibrato, float elasticity)
{
    // Randomness 0 and no fade-out fill the shake parameters, which PunchCurve does not take; the
    // shakes below pass elasticity 0 for the same reason.
    return OffsetTween(Kind::PunchPosition, t, punch, d, vibrato, elasticity, 0, false);
}
TweenHandle Tweens::PunchRotation(Transform& t, const Vector3& punch, float d, int vibrato, float elasticity)
{
    return OffsetTween(Kind::PunchRotation, t, punch, d, vibrato, elasticity, 0, false);
}
TweenHandle Tweens::PunchScale(Transform& t, const Vector3& punch, float d, int vibrato, float elasticity)
{
    return OffsetTween(Kind::PunchScale, t, punch, d, vibrato, elasticity, 0, false);
}
TweenHandle Tweens::ShakePosition(Transform& t, float d, const Vector3& strength, int vibrato,
                                  float randomness, bool fadeOut)
{
    return OffsetTween(Kind::ShakePosition, t, strength, d, vibrato, 0, randomness, fadeOut);
}
TweenHandle Tweens::ShakeRotation(Transform& t, float d, const Vector3& strength, int vibrato,
                                  float randomness, bool fadeOut)
{
    return OffsetTween(Kind::ShakeRotation, t, strength, d, vibrato, 0, randomness, fadeOut);
}
TweenHandle Tweens::ShakeScale(Transform& t, float d, const Vector3& strength, int vibrato, float randomness,
                               bool fadeOut)
{
    return OffsetTween(Kind::ShakeScale, t, strength, d, vibrato, 0, randomness, fadeOut);
}

Sequence Tweens::NewSequence()
{
    Record r;
    r.kind = Kind::Sequence;
    // Keeps the sequence's own time even; the default ease would speed up and slow down the tweens
    // inside it, on top of their own curves.
    r.ease = Ease::Linear;
    const TweenHandle h = TweenGlobals().Create(std::move(r));
    // Carries the same index and generation as the handle, so both name one record.
    return Sequence(h.index(), h.generation());
}

int Tweens::Kill(const void* target, bool complete)
{
    // Matches by pointer value, so pass the same address the record holds: the transform, or
    // whatever SetTarget was given.
    return TweenGlobals().KillTarget(target, complete);
}
int Tweens::Complete(const void* target)
{
    return TweenGlobals().CompleteTarget(target);
}
int Tweens::Rewind(const void* target)
{
    return TweenGlobals().RewindTarget(target);
}
bool Tweens::IsTweening(const void* target, bool onlyPlaying)
{
    return TweenGlobals().IsTweening(target, onlyPlaying);
}
int Tweens::KillAll(bool complete)
{
    return TweenGlobals().KillAll(complete);
}
int Tweens::Count()
{
    return TweenGlobals().Count();
}

} // namespace vx
