/*
 * Turns elapsed time into written values. Each frame OnAfterLateUpdate adds the frame step to a
 * record's elapsed time, Goto splits that into delay, loop number and time within the loop, and
 * ApplyLoop eases it and writes the transform or calls the setter. A sequence takes the same path,
 * but its write is GotoTimeline, which calls Goto on its entries' records, so sequences can nest.
 * User callbacks run in the middle of this and may kill records, so ids are checked again with
 * Contains before work continues, and Kill, Complete and Rewind lock the records while they hold
 * pointers.
 */
#include "engine/tween/tween_system.h"

#include "engine/scene/transform.h"
#include "engine/tween/shake.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace vx {

namespace {
// Elapsed time is a sum of float frame steps; this absorbs their rounding.
constexpr double kTweenTimeSlack = 1e-6;

Vector3 V3(const float* f)
{
    return {f[0], f[1], f[2]};
}
Quaternion Q(const float* f)
{
    return {f[0], f[1], f[2], f[3]};
}
void Put(float* f, const Vector3& v)
{
    f[0] = v.x;
    f[1] = v.y;
    f[2] = v.z;
}
// Stores x, y, z, w, the order in which Q reads them back; from and to hold rotations in this
// layout.
void Put(float* f, const Quaternion& q)
{
    f[0] = q.x;
    f[1] = q.y;
    f[2] = q.z;
    f[3] = q.w;
}
} // namespace

TweenHandle TweenSystem::Create(Record record)
{
    record.createdFrame = runtime.time().frameCount;
    const SlotId id = records.Add(std::move(record));
    // The id exists only after Add. GotoTimeline needs it to notice that a callback has killed the
    // sequence it is walking.
    records.Find(id)->self = id;
    return ToHandle(id);
}

// ---- evaluation ------------------------------------------------------------------------------

void TweenSystem::Capture(Record& r)
{
    // Set for value tweens and sequences too, which have no pose to read: it also marks that the
    // delay is over and closes a sequence for building.
    r.started = true;
    if (!r.transform) return;
    const Transform& t = *r.transform;
    switch (r.kind) {
    case Kind::Position:
        Put(r.from, t.position());
        break;
    case Kind::LocalPosition:
    case Kind::PunchPosition:
    case Kind::ShakePosition:
        Put(r.from, t.localPosition());
        break;
    case Kind::Rotation:
        Put(r.from, t.rotation());
        break;
    case Kind::LocalRotation:
    case Kind::PunchRotation:
    case Kind::ShakeRotation:
        Put(r.from, t.localRotation());
        break;
    case Kind::Scale:
    case Kind::PunchScale:
    case Kind::ShakeScale:
        Put(r.from, t.localScale());
        break;
    default:
        break;
    }
}

// `position` counts from the start of the delay. It comes from the record's own elapsed time, or
// from the parent timeline for a tween in a sequence.
void TweenSystem::Goto(Record& r, double position)
{
    if (position < double(r.delay)) {
        // Reached when a parent timeline moves back into the delay of a tween that has already
        // played: its start value is put back. A tween that has not started leaves its target
        // alone.
        if (r.started) ApplyLoop(r, 0, 0.0);
        return;
    }
    if (!r.started) Capture(r);
    const double q = position - double(r.delay);
    const double d = double(r.duration);
    int64_t loop;
    double local;
    if (d <= 0) {
        // Without a duration there is nothing to divide by, so the last loop is taken directly;
        // ApplyLoop treats zero duration as fully played.
        loop = r.loops < 0 ? 0 : r.loops - 1;
        local = 0;
    } else if (r.loops >= 0 && q >= d * r.loops) {
        // At the end, stay in the last loop at its full length. With duration 2, 3 loops and q =
        // 6, the division below would give loop 3 at time 0, a fourth loop's start value; this
        // gives loop 2 at time 2.
        loop = r.loops - 1;
        local = d;
    } else {
        // Example: duration 2 and q = 5 give loop 2 with 1 second played in it.
        loop = int64_t(std::floor(q / d));
        local = q - double(loop) * d;
    }
    // A restarting sequence first rewinds its timeline so every tween in it restarts from
    // its own start value.
    if (r.kind == Kind::Sequence && r.loopType != LoopType::Yoyo && r.lastLoop >= 0 && loop != r.lastLoop) {
        GotoTimeline(r, 0);
        // Going back to -1 instead of 0 lets callbacks placed at time 0 pass the `prev < e.start`
        // test again in the new loop.
        r.timelineLast = -1;
    }
    r.lastLoop = loop;
    ApplyLoop(r, loop, local);
}

void TweenSystem::ApplyLoop(Record& r, int64_t loop, double local)
{
    double nt = r.duration > 0 ? std::clamp(local / double(r.duration), 0.0, 1.0) : 1.0;
    // Time is mirrored before easing, so a backward loop retraces the forward curve: a quarter
    // into loop 1 evaluates the ease at 0.75.
    if (r.loopType == LoopType::Yoyo && (loop & 1)) nt = 1.0 - nt;
    const float e = EvaluateEase(r.ease, float(nt));
    // Whole loops count as whole changes. From 0 to 10, loop 2 at e = 0.5 gives k = 2.5 and the
    // value 25. Rotations, punches, shakes and sequences below use e, so they do not accumulate.
    const float k = e + (r.loopType == LoopType::Incremental ? float(loop) : 0.0f);
    auto at = [&](int i) { return r.from[i] + (r.to[i] - r.from[i]) * k; };
    Transform* t = r.transform;
    switch (r.kind) {
    case Kind::Float:
        if (r.setFloat) r.setFloat(at(0));
        break;
    case Kind::Vector:
        if (r.setVector) r.setVector(Vector3(at(0), at(1), at(2)));
        break;
    case Kind::Color:
        if (r.setColor) r.setColor(Color(at(0), at(1), at(2), at(3)));
        break;
    case Kind::Position:
    case Kind::LocalPosition: {
        const bool world = r.kind == Kind::Position;
        Vector3 p;
        if (r.axis < 0) {
            p = Vector3(at(0), at(1), at(2));
        } else {
            // The other two axes are read live instead of from the captured pose, so a MoveX and a
            // MoveY on one transform can run together.
            p = world ? t->position() : t->localPosition();
            p[r.axis] = at(r.axis);
        }
        world ? t->SetPosition(p) : t->SetLocalPosition(p);
        break;
    }
    case Kind::Scale:
        t->SetLocalScale(Vector3(at(0), at(1), at(2)));
        break;
    case Kind::Rotation:
    case Kind::LocalRotation: {
        const Quaternion q = Quaternion::SlerpUnclamped(Q(r.from), Q(r.to), e);
        r.kind == Kind::Rotation ? t->SetRotation(q) : t->SetLocalRotation(q);
        break;
    }
    case Kind::PunchPosition:
    case Kind::PunchRotation:
    case Kind::PunchScale: {
        // Offsets are applied to the captured start pose, not to the current one, so they do not
        // add up from frame to frame.
        const Vector3 offset = r.amount * PunchCurve(e, r.vibrato, r.elasticity);
        if (r.kind == Kind::PunchPosition)
            t->SetLocalPosition(V3(r.from) + offset);
        else if (r.kind == Kind::PunchScale)
            t->SetLocalScale(V3(r.from) + offset);
        else
            t->SetLocalRotation(Q(r.from) * Quaternion::Euler(offset));
        break;
    }
    case Kind::ShakePosition:
    case Kind::ShakeRotation:
    case Kind::ShakeScale: {
        const Vector3 offset =
            ShakeOffset(e, r.duration, r.amount, r.vibrato, r.randomness, r.fadeOut, r.seed);
        if (r.kind == Kind::ShakePosition)
            t->SetLocalPosition(V3(r.from) + offset);
        else if (r.kind == Kind::ShakeScale)
            t->SetLocalScale(V3(r.from) + offset);
        else
            t->SetLocalRotation(Q(r.from) * Quaternion::Euler(offset));
        break;
    }
    case Kind::Sequence: {
        // Linear timelines use the exact time, so entries start exactly where they were put.
        const double d = double(r.duration);
        GotoTimeline(r, r.ease == Ease::Linear ? nt * d : double(e) * d);
        break;
    }
    }
}

// Moves a sequence's timeline to t. Forward moves visit entries in insertion order and fire
// the callbacks passed; backward moves visit them last to first, so each tween goes back to
// its own start value in turn. An entry is written only when its local time changes, so a
// finished tween no longer touches its target.
void TweenSystem::GotoTimeline(Record& seq, double t)
{
    const double prev = seq.timelineLast;
    const bool forward = t >= prev;
    seq.timelineLast = t;
    const SlotId self = seq.self;
    const size_t n = seq.entries.size();
    for (size_t k = 0; k < n; ++k) {
        if (!records.Contains(self)) return; // a callback killed the sequence
        Entry& e = seq.entries[forward ? k : n - 1 - k];
        if (e.tween.generation == 0) {
            // A callback fires when its start lies after prev and no later than t: a step from 0.4
            // to 0.6 fires one at 0.5. Since timelineLast begins at -1, a callback at 0 fires on
            // the first step.
            if (forward && prev < e.start && t + kTweenTimeSlack >= e.start && e.callback) e.callback();
            continue;
        }
        Record* c = records.Find(e.tween);
        // Skips tweens killed on their own and those the timeline has not reached. A started one
        // is still visited when t is before its start, so that it returns to its start value.
        if (!c || (t < e.start && !c->started)) continue;
        // Before the entry this is 0, after it the full span: with start 2 and span 1, t = 2.4
        // gives 0.4 and t = 5 gives 1. As lastLocal begins at -1, the first visit writes even at
        // local time 0.
        const double local = std::clamp(t - e.start, 0.0, e.span);
        if (local == e.lastLocal) continue;
        const double prevLocal = e.lastLocal;
        e.lastLocal = local;
        Goto(*c, local);
        if (!records.Contains(e.tween)) continue;
        if (c->onUpdate) c->onUpdate();
        // Completion is the step that crosses the end going forward. The record is not removed
        // here, because a later loop of the sequence or a move backwards plays it again; it goes
        // when the sequence does.
        if (forward && prevLocal < e.span && local >= e.span && records.Contains(e.tween) && c->onComplete)
            c->onComplete();
    }
}

// ---- control ---------------------------------------------------------------------------------

void TweenSystem::RemoveSilently(SlotId id)
{
    Record* r = records.Find(id);
    if (!r) return;
    for (const Entry& e : r->entries)
        if (e.tween.generation != 0) RemoveSilently(e.tween);
    records.Remove(id);
}

// Completion of a tween at its end: OnComplete, then the kill and OnKill. Runs locked.
void TweenSystem::Finish(SlotId id)
{
    Record* r = records.Find(id);
    if (!r) return;
    if (r->onComplete) r->onComplete();
    // If OnComplete killed the tween itself, that Kill has already called OnKill, so it must not
    // run again here.
    if (!records.Contains(id)) return;
    for (const Entry& e : r->entries)
        if (e.tween.generation != 0) RemoveSilently(e.tween);
    // Removed before OnKill so that the callback already sees an inactive handle. The record is
    // read once more after Remove, which relies on the lock.
    records.Remove(id);
    if (r->onKill) r->onKill();
}

void TweenSystem::Kill(TweenHandle h, bool complete)
{
    if (complete) {
        Complete(h);
        return;
    }
    records.Lock();
    // Unlike Complete and Rewind, this also accepts a tween inside a sequence; GotoTimeline then
    // passes over its entry.
    if (Record* r = records.Find(ToId(h))) {
        for (const Entry& e : r->entries)
            if (e.tween.generation != 0) RemoveSilently(e.tween);
        records.Remove(ToId(h));
        if (r->onKill) r->onKill();
    }
    records.Unlock();
}

void TweenSystem::Complete(TweenHandle h)
{
    records.Lock();
    Record* r = records.Find(ToId(h));
    if (r && !r->inSequence) {
        r->paused = false;
        if (r->loops >= 0) {
            // Delay 1, duration 2 and 3 loops give 7, the position where Goto writes the end of
            // the last loop.
            r->elapsed = double(r->delay) + double(r->duration) * r->loops;
            Goto(*r, r->elapsed);
        } else {
            // Forever: the end of one forward loop (Incremental keeps the loops it made).
            if (!r->started) Capture(*r);
            const int64_t loop = r->loopType == LoopType::Incremental ? std::max<int64_t>(r->lastLoop, 0) : 0;
            ApplyLoop(*r, r->loopType == LoopType::Yoyo ? 0 : loop, double(r->duration));
        }
        // Does nothing if a callback run by the write above has already killed the tween.
        Finish(ToId(h));
    }
    records.Unlock();
}

void TweenSystem::Rewind(TweenHandle h)
{
    records.Lock();
    Record* r = records.Find(ToId(h));
    if (r && !r->inSequence) {
        if (r->started) r->kind == Kind::Sequence ? GotoTimeline(*r, 0) : ApplyLoop(*r, 0, 0.0);
        if (records.Contains(ToId(h))) {
            // `started` stays set, so playing again waits the delay but reuses the start value
            // captured the first time. The two -1 values make the next run count as a first loop,
            // with callbacks at time 0 due again.
            r->elapsed = 0;
            r->paused = true;
            r->lastLoop = -1;
            r->timelineLast = -1;
        }
    }
    records.Unlock();
}

void TweenSystem::AddToSequence(TweenHandle sequence, TweenHandle tween, std::function<void()> callback,
                                double start, bool join)
{
    Record* seq = records.Find(ToId(sequence));
    assert(seq && seq->kind == Kind::Sequence && "not a live sequence");
    assert((!seq || !seq->started) && "a sequence is built before it starts playing");
    // Repeats the asserts' conditions, so that builds without asserts ignore a wrong call.
    if (!seq || seq->kind != Kind::Sequence || seq->started) return;
    Entry entry;
    entry.callback = std::move(callback);
    if (tween) {
        Record* c = records.Find(ToId(tween));
        assert(c && c != seq && !c->inSequence && !c->started && "add a fresh tween, once");
        if (!c || c == seq || c->inSequence || c->started) return;
        assert(c->loops >= 0 && "a tween in a sequence cannot loop forever");
        if (c->loops < 0) c->loops = 1;
        c->inSequence = true;
        entry.tween = ToId(tween);
        // The span is fixed here, which is why delay and loops have to be set before the tween is
        // added.
        entry.span = double(c->delay) + double(c->duration) * c->loops;
    }
    // Example: appending a 1.5 second tween puts it at 0, joining a 2 second one also puts it at 0
    // and makes the sequence 2 seconds long, and the next append starts at 2.
    entry.start = join ? seq->lastJoinStart : (start < 0 ? double(seq->duration) : start);
    seq->lastJoinStart = entry.start;
    seq->duration = float(std::max(double(seq->duration), entry.start + entry.span));
    seq->entries.push_back(std::move(entry));
}

void TweenSystem::AppendInterval(TweenHandle sequence, double seconds, bool prepend)
{
    Record* seq = records.Find(ToId(sequence));
    assert(seq && seq->kind == Kind::Sequence && !seq->started && "a sequence is built before it starts");
    if (!seq || seq->kind != Kind::Sequence || seq->started || !(seconds > 0)) return;
    if (prepend) {
        for (Entry& e : seq->entries)
            e.start += seconds;
        // Moved along with the entries so that a following Join still lines up with the entry
        // added last.
        seq->lastJoinStart += seconds;
    }
    seq->duration = float(double(seq->duration) + seconds);
}

bool TweenSystem::Matches(const Record& r, const void* target)
{
    // Tweens without a target store null, so a null argument would otherwise match all of them.
    if (!target) return false;
    if (r.target == target) return true;
    for (const Entry& e : r.entries)
        if (e.tween.generation != 0)
            if (const Record* c = records.Find(e.tween); c && Matches(*c, target)) return true;
    return false;
}

int TweenSystem::KillTarget(const void* target, bool complete)
{
    int count = 0;
    records.ForEach(
        [&](Record& r, SlotId id) {
            // Tweens inside a sequence are reached through the sequence, whose Matches looks into
            // its entries; it is killed as a whole and counts as one.
            if (r.inSequence || !Matches(r, target)) return;
            ++count;
            Kill(ToHandle(id), complete);
        },
        true);
    return count;
}

int TweenSystem::CompleteTarget(const void* target)
{
    int count = 0;
    records.ForEach(
        [&](Record& r, SlotId id) {
            if (r.inSequence || !Matches(r, target)) return;
            ++count;
            Complete(ToHandle(id));
        },
        true);
    return count;
}

int TweenSystem::RewindTarget(const void* target)
{
    int count = 0;
    records.ForEach(
        [&](Record& r, SlotId id) {
            if (r.inSequence || !Matches(r, target)) return;
            ++count;
            Rewind(ToHandle(id));
        },
        true);
    return count;
}

bool TweenSystem::IsTweening(const void* target, bool onlyPlaying)
{
    bool found = false;
    records.ForEach(
        [&](Record& r, SlotId) {
            // For a tween in a sequence, the pause state that counts is that of the outermost
            // sequence.
            if (!found && !r.inSequence && (!onlyPlaying || !r.paused) && Matches(r, target)) found = true;
        },
        true);
    return found;
}

int TweenSystem::KillAll(bool complete)
{
    int count = 0;
    records.ForEach(
        [&](Record& r, SlotId id) {
            if (r.inSequence) return;
            ++count;
            Kill(ToHandle(id), complete);
        },
        true);
    return count;
}

// ---- frame -----------------------------------------------------------------------------------

void TweenSystem::OnAfterLateUpdate()
{
    if (records.Count() == 0) return;
    const int frame = runtime.time().frameCount;
    const double scaled = double(runtime.time().deltaTime);
    const double unscaled = double(runtime.time().unscaledDeltaTime);
    records.ForEach([&](Record& r, SlotId id) {
        if (r.inSequence || r.paused || r.createdFrame == frame) return;
        r.elapsed += r.realTime ? unscaled : scaled;
        const bool finite = r.loops >= 0;
        const double total = double(r.delay) + (finite ? double(r.duration) * r.loops : 0.0);
        // With delay 0.5, duration 1 and 2 loops the total is 2.5. Elapsed time is then set to
        // exactly that, so a sum that falls just short still writes the end value in this frame.
        const bool finished = finite && r.elapsed + kTweenTimeSlack >= total;
        if (finished) r.elapsed = total;
        if (r.elapsed < double(r.delay)) return;
        Goto(r, r.elapsed);
        if (!records.Contains(id)) return;
        if (r.onUpdate) {
            r.onUpdate();
            // The callback may have killed the tween; OnComplete must not follow then.
            if (!records.Contains(id)) return;
        }
        if (finished) Finish(id);
    });
}

void TweenSystem::OnComponentDestroyed(Component& component)
{
    if (records.Count() == 0 || !dynamic_cast<Transform*>(&component)) return;
    records.ForEach(
        [&](Record& r, SlotId id) {
            // Tweens inside sequences are not skipped here: they hold the same pointer and must go
            // before it dangles. Their sequence plays on without them.
            if (r.transform && static_cast<Component*>(r.transform) == &component) RemoveSilently(id);
        },
        true);
}

} // namespace vx
