#pragma once
// RoutineScheduler: the frame system that owns every running routine and steps each once per
// frame at OnAfterUpdate, in the order they were started (routine.h has the timing contract).
//
// Ownership: a routine belongs to the Behaviour that started it. It stops when that
// behaviour's object is deactivated (its own SetActive(false) or an ancestor's) or when the
// behaviour is destroyed; disabling the behaviour does not stop it. Stopping is safe at any
// time, also from inside a routine (itself, another one, or by deactivating its owner): a
// routine that is running when it is stopped ends at its next suspension, without resuming.

#include "engine/pool/slot_table.h" // routine handles
#include "engine/routine/routine.h"
#include "engine/scene/runtime.h"

#include <vector>

namespace vx {

class Behaviour;

class RoutineScheduler final : public FrameSystem
{
public:
    explicit RoutineScheduler(Runtime& runtime);
    ~RoutineScheduler() override;

    /// Runs the body up to its first suspension, then keeps it for stepping. A body that
    /// finishes at once returns a stale handle. An owner on an inactive object is refused
    /// (logged as an error); a null owner is a programmer error.
    RoutineHandle Start(Routine routine, Behaviour* owner);
    /// Stops one routine; stale handles are ignored.
    void Stop(RoutineHandle handle);
    /// Stops every routine of `owner`.
    void StopAll(const Behaviour* owner);
    bool IsRunning(RoutineHandle handle) const;
    /// Routines currently held (running or waiting).
    int Count() const { return liveCount; }

    void OnAfterUpdate() override;
    void OnObjectDeactivated(GameObject& object) override;
    void OnComponentDestroyed(Component& component) override;

private:
    struct Slot
    {
        Routine::Handle frame;
        Behaviour* owner = nullptr;
        uint64_t order = 0;  // start order, so steps follow it even when slots are reused
        int startFrame = -1; // not stepped in the frame it was started
        bool live = false;
        bool running = false; // on the call stack: destroying its frame now is not allowed
        bool stopRequested = false;
    };

    void StopSlot(uint32_t index);
    void Free(uint32_t index);
    void StepSlot(uint32_t index);

    Runtime& runtime;
    SlotTable<Slot> slots;
    struct StepEntry
    {
        uint32_t index;
        uint64_t order; // stale once the slot holds another routine
    };
    std::vector<StepEntry> stepOrder; // in start order
    uint64_t nextOrder = 1;
    int liveCount = 0;
    int stepping = 0;
};

} // namespace vx
