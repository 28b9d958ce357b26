#pragma once
// Timers: callbacks after a duration, once or looped, in scaled game time or real time, with
// an optional per-frame progress callback and an optional owner. Addressed by handles with a
// generation, so a handle kept after its timer ended is harmless (every call ignores it).
//
// Timing contract (the TimerSystem runs at OnAfterLateUpdate, timers in registration order):
// - A timer starts counting in the frame after the one it was registered in (also when it is
//   registered from another timer's callback).
// - Each frame a running timer adds deltaTime (unscaledDeltaTime with useRealTime), then calls
//   onUpdate(secondsElapsed), then, once elapsed >= duration, onComplete.
// - A one-shot timer is done after onComplete. A looped timer carries the overshoot into the
//   next loop (elapsed -= duration); it completes at most once per frame, and an overshoot
//   longer than a whole period is kept modulo the period.
// - The owner ends the timer only by being destroyed: deactivating the owner's object, or
//   disabling it, leaves its timers running.
// - Cancel is allowed from anywhere, also from the timer's own callbacks; a cancelled timer
//   gets no further callback, even later in the same frame.

#include "engine/pool/slot_array.h"
#include "engine/scene/runtime.h"

#include <functional>

namespace vx {

class Component;

/// Names a registered timer; stale once it completed (one-shot) or was cancelled.
struct TimerHandle
{
    uint32_t index = 0;
    uint32_t generation = 0;
    bool operator==(const TimerHandle&) const = default;
    explicit operator bool() const { return generation != 0; }
};

/// Static access to the current runtime's timers.
class Timer
{
public:
    /// Registers a timer. `duration` <= 0 completes at the first counted frame.
    static TimerHandle Register(float duration, std::function<void()> onComplete,
                                std::function<void(float)> onUpdate = {}, bool isLooped = false,
                                bool useRealTime = false, Component* owner = nullptr);
    static void Cancel(TimerHandle handle);
    /// A paused timer does not count and gets no callbacks.
    static void Pause(TimerHandle handle);
    static void Resume(TimerHandle handle);
    static bool IsPaused(TimerHandle handle);
    /// True when the handle names no running timer (completed, cancelled, or never set).
    static bool IsDone(TimerHandle handle);
    /// Seconds left in the current loop; 0 for a stale handle.
    static float GetTimeRemaining(TimerHandle handle);
    /// Seconds counted in the current loop; 0 for a stale handle.
    static float GetTimeElapsed(TimerHandle handle);
    static void CancelAll();
    static void PauseAll();
    static void ResumeAll();
};

/// The frame system behind Timer.
class TimerSystem final : public FrameSystem
{
public:
    // Room for every screen's and module's timers from the start, so play never grows it.
    static constexpr size_t kReservedTimers = 256;
    explicit TimerSystem(Runtime& runtime) : runtime(runtime) { timers.Reserve(kReservedTimers); }
    int Order() const override { return 100; }

    TimerHandle Register(float duration, std::function<void()> onComplete,
                         std::function<void(float)> onUpdate, bool isLooped, bool useRealTime,
                         Component* owner);
    void Cancel(TimerHandle handle);
    void SetPaused(TimerHandle handle, bool paused);
    bool IsPaused(TimerHandle handle) const;
    bool IsDone(TimerHandle handle) const;
    float TimeRemaining(TimerHandle handle) const;
    float TimeElapsed(TimerHandle handle) const;
    void CancelAll();
    void SetAllPaused(bool paused);
    /// Running (not done) timers.
    size_t Count() const { return timers.Count(); }

    void OnAfterLateUpdate() override;
    void OnComponentDestroyed(Component& component) override;

private:
    struct Record
    {
        std::function<void()> onComplete;
        std::function<void(float)> onUpdate;
        Component* owner = nullptr;
        double elapsed = 0;
        float duration = 0;
        int registeredFrame = 0;
        bool looped = false;
        bool realTime = false;
        bool paused = false;
    };
    static SlotId ToId(TimerHandle h) { return SlotId{h.index, h.generation}; }

    Runtime& runtime;
    SlotArray<Record> timers;
    int ownedCount = 0; // timers registered with an owner, so destroys skip the walk otherwise
};

} // namespace vx
