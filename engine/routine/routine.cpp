/*
 * Runs coroutines that belong to Behaviours: Start takes over the frame, puts it in a slot and
 * runs it at once, and OnAfterUpdate then steps the live slots in start order. Each step calls
 * Advance, which tests the wait the body left in its promise and resumes the body when that wait
 * is met. A slot is freed when its body ends or is stopped; a stop that arrives while the body is
 * executing takes effect once it suspends.
 */
#include "engine/routine/routine.h"

#include "engine/log/log.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/scene/game_object.h"

#include <algorithm>
#include <cassert>
#include <exception>

namespace vx {

namespace {
// Frame times are sums of float steps; this absorbs their rounding so a 0.5 s wait at
// 10 steps of 0.05 s ends on the tenth step.
constexpr double kRoutineTimeSlack = 1e-6;
} // namespace

namespace routine_detail {
double GameNow()
{
    return Runtime::Current().time().time;
}
double RealNow()
{
    return Runtime::Current().time().unscaledTime;
}
} // namespace routine_detail

// ---- Routine ---------------------------------------------------------------------------------

void Routine::promise_type::unhandled_exception() noexcept
{
    // Frame code runs without exceptions; one escaping a routine body is a bug.
    std::terminate();
}

Routine& Routine::operator=(Routine&& other) noexcept
{
    if (this != &other) {
        if (frame) frame.destroy();
        frame = other.frame;
        other.frame = {};
    }
    return *this;
}

Routine::~Routine()
{
    if (frame) frame.destroy();
}

// An empty or finished handle counts as finished. For a nested wait it calls itself on the inner
// routine first, so the innermost body runs before the ones awaiting it, and several levels can
// finish in one call.
bool Routine::Advance(Handle h, double gameTime, double realTime)
{
    if (!h || h.done()) return true;
    promise_type& p = h.promise();
    bool ready = false;
    switch (p.wait) {
    case RoutineWait::None:
    case RoutineWait::NextFrame:
        ready = true;
        break;
    case RoutineWait::GameSeconds:
        // A 0.5 s wait begun at 2.0 has resumeAt 2.5: a step at 2.4999995 passes thanks to the
        // slack, one at 2.48 does not.
        ready = gameTime + kRoutineTimeSlack >= p.resumeAt;
        break;
    case RoutineWait::RealSeconds:
        ready = realTime + kRoutineTimeSlack >= p.resumeAt;
        break;
    case RoutineWait::Until:
        // A missing or empty predicate counts as met, since calling an empty std::function throws.
        ready = !p.condition || !*p.condition || (*p.condition)();
        break;
    case RoutineWait::While:
        ready = !p.condition || !*p.condition || !(*p.condition)();
        break;
    case RoutineWait::Nested:
        ready = Advance(p.inner, gameTime, realTime);
        break;
    }
    if (!ready) return false;
    // The wait is cleared before resuming because the body writes its next wait during resume;
    // clearing afterwards would erase it. The condition pointer also refers into the awaiter,
    // which ends as the body goes on.
    p.wait = RoutineWait::None;
    p.condition = nullptr;
    p.inner = {};
    h.resume();
    return h.done();
}

bool Routine::await_ready() noexcept
{
    return IsDone();
}

// Returning false resumes the outer at once, so an inner body that runs straight to its end costs
// no frame.
bool Routine::await_suspend(Handle outer) noexcept
{
    // The inner body starts now; the outer only suspends if the inner did.
    if (Advance(frame, routine_detail::GameNow(), routine_detail::RealNow())) return false;
    outer.promise().wait = RoutineWait::Nested;
    outer.promise().inner = frame;
    return true;
}

// ---- RoutineScheduler --------------------------------------------------------------------------

RoutineScheduler::RoutineScheduler(Runtime& rt) : runtime(rt) {}

RoutineScheduler::~RoutineScheduler()
{
    for (uint32_t i = 0; i < slots.Size(); ++i)
        if (slots[i].live) {
            slots[i].running = false;
            Free(i);
        }
}

RoutineHandle RoutineScheduler::Start(Routine routine, Behaviour* owner)
{
    assert(owner && "a routine needs an owning Behaviour");
    if (!owner || !routine) return {};
    if (!owner->gameObject().activeInHierarchy()) {
        Log::ErrorFormat("Coroutine couldn't be started because the game object is inactive: '{0}'",
                         owner->name());
        return {};
    }
    const uint32_t index = slots.Acquire();
    Slot& s = slots[index];
    s.frame = routine.Release();
    s.owner = owner;
    s.order = nextOrder++;
    s.startFrame = runtime.time().frameCount;
    s.live = true;
    s.stopRequested = false;
    ++liveCount;
    // The handle is taken before the first step, which may finish the routine and free the slot,
    // or grow slots and leave s dangling.
    const RoutineHandle handle{index, slots.IdOf(index).generation};
    stepOrder.push_back(StepEntry{index, s.order});
    StepSlot(index);
    return IsRunning(handle) ? handle : RoutineHandle{};
}

void RoutineScheduler::Stop(RoutineHandle handle)
{
    if (IsRunning(handle)) StopSlot(handle.index);
}

void RoutineScheduler::StopAll(const Behaviour* owner)
{
    if (!owner || liveCount == 0) return;
    for (uint32_t i = 0; i < slots.Size(); ++i)
        if (slots[i].live && slots[i].owner == owner) StopSlot(i);
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const
{
    if (!slots.Names({handle.index, handle.generation})) return false;
    const Slot& s = slots[handle.index];
    return s.live && !s.stopRequested;
}

void RoutineScheduler::OnAfterUpdate()
{
    ++stepping;
    const int frame = runtime.time().frameCount;
    // Routines started during the walk are appended and, by their start frame, skipped.
    const size_t count = stepOrder.size();
    for (size_t i = 0; i < count; ++i) {
        // Copied, because a body that starts a routine appends to stepOrder and may reallocate it.
        const StepEntry entry = stepOrder[i];
        const Slot& s = slots[entry.index];
        if (!s.live || s.order != entry.order || s.stopRequested || s.running || s.startFrame == frame)
            continue;
        StepSlot(entry.index);
    }
    // Only the outermost walk removes entries, as erasing would shift indices under an outer one.
    // If slot 3 was freed by start 7 and reused by start 12, the entry with 7 goes and the one
    // with 12 stays.
    if (--stepping == 0)
        stepOrder.erase(std::remove_if(stepOrder.begin(), stepOrder.end(),
                                       [this](const StepEntry& e) {
                                           return !slots[e.index].live || slots[e.index].order != e.order;
                                       }),
                        stepOrder.end());
}

void RoutineScheduler::OnObjectDeactivated(GameObject& object)
{
    if (liveCount == 0) return;
    for (uint32_t i = 0; i < slots.Size(); ++i)
        if (slots[i].live && slots[i].owner && &slots[i].owner->gameObject() == &object) StopSlot(i);
}

void RoutineScheduler::OnComponentDestroyed(Component& component)
{
    if (liveCount == 0) return;
    for (uint32_t i = 0; i < slots.Size(); ++i)
        if (slots[i].live && static_cast<Component*>(slots[i].owner) == &component) StopSlot(i);
}

void RoutineScheduler::StepSlot(uint32_t index)
{
    slots[index].running = true;
    // The body may start routines (growing `slots`): index, never a reference, across it.
    const bool done = Routine::Advance(slots[index].frame, runtime.time().time, runtime.time().unscaledTime);
    slots[index].running = false;
    if (done || slots[index].stopRequested) Free(index);
}

void RoutineScheduler::StopSlot(uint32_t index)
{
    Slot& s = slots[index];
    if (!s.live || s.stopRequested) return;
    if (s.running) {
        // An executing frame must not be destroyed, so StepSlot frees it after the body suspends
        // or ends. Retire is called now, and Free skips it when stopRequested is set, so it
        // happens once per routine.
        s.stopRequested = true;
        slots.Retire(index);
        return;
    }
    Free(index);
}

void RoutineScheduler::Free(uint32_t index)
{
    Slot& s = slots[index];
    // Copied out so the slot can be emptied and given back first: destructors run by destroy may
    // reuse this slot or grow slots, after which s must not be touched.
    Routine::Handle frame = s.frame;
    if (!s.stopRequested) slots.Retire(index);
    s.frame = {};
    s.owner = nullptr;
    s.live = false;
    s.stopRequested = false;
    --liveCount;
    slots.Free(index);
    // Last: the frame's locals may start or stop routines as they are destroyed.
    if (frame) frame.destroy();
}

// ---- Behaviour -------------------------------------------------------------------------------

RoutineHandle Behaviour::StartCoroutine(Routine routine)
{
    return Runtime::Current().System<RoutineScheduler>().Start(std::move(routine), this);
}

void Behaviour::StopCoroutine(RoutineHandle handle)
{
    // With no scheduler found there is no routine to stop, so the call does nothing.
    if (RoutineScheduler* s = Runtime::Current().FindSystem<RoutineScheduler>()) s->Stop(handle);
}

void Behaviour::StopAllCoroutines()
{
    if (RoutineScheduler* s = Runtime::Current().FindSystem<RoutineScheduler>()) s->StopAll(this);
}

} // namespace vx
