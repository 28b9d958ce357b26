/*
 * Runs the timers of the current runtime. The static Timer calls forward to its TimerSystem, which
 * keeps the records in a slot array and finds them by the index and generation in a handle.
 * OnAfterLateUpdate walks the records once a frame, adds elapsed time and runs the callbacks,
 * which may themselves register or cancel timers. ownedCount must equal the number of live records
 * with an owner, so code that removes a record has to adjust it too.
 */
#include "engine/timer/timer.h"

#include <algorithm>
#include <cmath>

namespace vx {

namespace {
// Elapsed time is a sum of float frame steps; this absorbs their rounding.
constexpr double kTimerTimeSlack = 1e-6;

// Looked up on each call, so the facade follows whichever runtime is current.
TimerSystem& TimerGlobals()
{
    return Runtime::Current().System<TimerSystem>();
}
} // namespace

// ---- Timer (static facade) -------------------------------------------------------------------

TimerHandle Timer::Register(float duration, std::function<void()> onComplete,
                            std::function<void(float)> onUpdate, bool isLooped, bool useRealTime,
                            Component* owner)
{
    return TimerGlobals().Register(duration, std::move(onComplete), std::move(onUpdate), isLooped, useRealTime,
                             owner);
}
void Timer::Cancel(TimerHandle handle)
{
    TimerGlobals().Cancel(handle);
}
void Timer::Pause(TimerHandle handle)
{
    TimerGlobals().SetPaused(handle, true);
}
void Timer::Resume(TimerHandle handle)
{
    TimerGlobals().SetPaused(handle, false);
}
bool Timer::IsPaused(TimerHandle handle)
{
    return TimerGlobals().IsPaused(handle);
}
bool Timer::IsDone(TimerHandle handle)
{
    return TimerGlobals().IsDone(handle);
}
float Timer::GetTimeRemaining(TimerHandle handle)
{
    return TimerGlobals().TimeRemaining(handle);
}
float Timer::GetTimeElapsed(TimerHandle handle)
{
    return TimerGlobals().TimeElapsed(handle);
}
void Timer::CancelAll()
{
    TimerGlobals().CancelAll();
}
void Timer::PauseAll()
{
    TimerGlobals().SetAllPaused(true);
}
void Timer::ResumeAll()
{
    TimerGlobals().SetAllPaused(false);
}

// ---- TimerSystem -----------------------------------------------------------------------------

TimerHandle TimerSystem::Register(float duration, std::function<void()> onComplete,
                                  std::function<void(float)> onUpdate, bool isLooped, bool useRealTime,
                                  Component* owner)
{
    Record r;
    r.onComplete = std::move(onComplete);
    r.onUpdate = std::move(onUpdate);
    r.owner = owner;
    // NaN, infinite and negative durations become 0, so such a timer completes at its first
    // counted frame.
    r.duration = std::isfinite(duration) ? std::max(0.0f, duration) : 0.0f;
    // OnAfterLateUpdate compares this with the current frame to skip a timer registered in the
    // same frame.
    r.registeredFrame = runtime.time().frameCount;
    r.looped = isLooped;
    r.realTime = useRealTime;
    if (owner) ++ownedCount;
    const SlotId id = timers.Add(std::move(r));
    return TimerHandle{id.index, id.generation};
}

void TimerSystem::Cancel(TimerHandle handle)
{
    // A stale handle finds no record, so cancelling twice cannot lower ownedCount twice.
    Record* r = timers.Find(ToId(handle));
    if (!r) return;
    if (r->owner) --ownedCount;
    timers.Remove(ToId(handle));
}

void TimerSystem::SetPaused(TimerHandle handle, bool paused)
{
    if (Record* r = timers.Find(ToId(handle))) r->paused = paused;
}

bool TimerSystem::IsPaused(TimerHandle handle) const
{
    const Record* r = timers.Find(ToId(handle));
    return r && r->paused;
}

bool TimerSystem::IsDone(TimerHandle handle) const
{
    return !timers.Contains(ToId(handle));
}

float TimerSystem::TimeRemaining(TimerHandle handle) const
{
    const Record* r = timers.Find(ToId(handle));
    // During onUpdate elapsed may already be past the duration: 1.02 of 1.0 seconds gives 0 here,
    // not -0.02.
    return r ? float(std::max(0.0, double(r->duration) - r->elapsed)) : 0.0f;
}

float TimerSystem::TimeElapsed(TimerHandle handle) const
{
    const Record* r = timers.Find(ToId(handle));
    return r ? float(std::min(r->elapsed, double(r->duration))) : 0.0f;
}

void TimerSystem::CancelAll()
{
    timers.Lock();
    // The records are removed without touching ownedCount one by one; it is zeroed in one step
    // afterwards.
    timers.ForEach([this](Record&, SlotId id) { timers.Remove(id); }, true);
    ownedCount = 0;
    timers.Unlock();
}

void TimerSystem::SetAllPaused(bool paused)
{
    // Sets the flag on existing records; a timer registered later starts unpaused.
    timers.ForEach([paused](Record& r, SlotId) { r.paused = paused; }, true);
}

void TimerSystem::OnAfterLateUpdate()
{
    if (timers.Count() == 0) return;
    const int frame = runtime.time().frameCount;
    const double scaled = double(runtime.time().deltaTime);
    const double unscaled = double(runtime.time().unscaledDeltaTime);
    // The walk keeps every record in place, so `r` stays valid across callbacks; `id` tells
    // whether a callback cancelled the timer.
    timers.ForEach([&](Record& r, SlotId id) {
        if (r.paused || r.registeredFrame == frame) return;
        r.elapsed += r.realTime ? unscaled : scaled;
        if (r.onUpdate) {
            // Capped at the duration, so a progress callback never sees more than a full period.
            r.onUpdate(float(std::min(r.elapsed, double(r.duration))));
            // The callback may have cancelled or paused this timer. When paused here, elapsed
            // keeps its value and completion waits until the timer is resumed.
            if (!timers.Contains(id) || r.paused) return;
        }
        // Without the slack, a sum that rounds to just under the duration would complete one frame
        // late.
        if (r.elapsed + kTimerTimeSlack < double(r.duration)) return;
        if (r.looped) {
            // With a duration of 0.5 and 1.2 elapsed, fmod(0.7, 0.5) leaves 0.2: one completion,
            // and the skipped period is dropped. A zero duration takes the other branch because
            // fmod by 0 gives NaN.
            r.elapsed = r.duration > 0 ? std::fmod(r.elapsed - double(r.duration), double(r.duration)) : 0.0;
            // Completing within the slack leaves a tiny negative remainder, which is reset to 0
            // here.
            if (r.elapsed < kTimerTimeSlack) r.elapsed = 0;
        } else {
            // Done before the callback runs: it may register a replacement or query this one.
            if (r.owner) --ownedCount;
            timers.Remove(id);
        }
        // By now a one-shot timer reports done and a looped one reports the time of its next loop,
        // so queries from the callback see the new state.
        if (r.onComplete) r.onComplete();
    });
}

void TimerSystem::OnComponentDestroyed(Component& component)
{
    // Skips the walk for each destroyed component while no timer has an owner.
    if (ownedCount == 0) return;
    timers.Lock();
    timers.ForEach(
        [&](Record& r, SlotId id) {
            // Timers of the destroyed component are removed without calling onComplete, which
            // might still refer to it.
            if (r.owner != &component) return;
            --ownedCount;
            timers.Remove(id);
        },
        true);
    timers.Unlock();
}

} // namespace vx
