#pragma once
// TimeyTrackerReferencor: keeps the time tracker asset with the scene.

#include "engine/event/event.h"
#include "engine/scene/component.h"

namespace vexlo {

class TimeyTracker;

/// Enables `timeTracker` when it wakes and reports every scene load of its runtime to it, so
/// the tracker's accumulation timer starts with the first scene and survives later loads.
class TimeyTrackerReferencor : public vx::Behaviour
{
public:
    TimeyTracker* timeTracker = nullptr;

    void Awake() override;
    void OnDestroy() override;

private:
    vx::ListenerId sceneLoadedId = 0;
};

} // namespace vexlo
