#include "game/util/timey_tracker_referencor.h"

#include "game/util/timey_tracker.h"

#include "engine/scene/runtime.h"
#include "engine/scene/scene_manager.h"

namespace vexlo {

void TimeyTrackerReferencor::Awake()
{
    if (!timeTracker) return;
    timeTracker->OnEnable();
    // Woken before the load that built this scene is announced, so that load is heard too.
    TimeyTracker* tracker = timeTracker;
    sceneLoadedId = vx::Runtime::Current().scenes().sceneLoaded.Add(
        [tracker](vx::Scene, vx::LoadSceneMode) { tracker->OnSceneLoaded(); }, this);
}

void TimeyTrackerReferencor::OnDestroy()
{
    if (sceneLoadedId != 0 && vx::Runtime::HasCurrent())
        vx::Runtime::Current().scenes().sceneLoaded.Remove(sceneLoadedId);
    sceneLoadedId = 0;
}

} // namespace vexlo
