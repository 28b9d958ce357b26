/*
 * Tries to create the next ground first and runs the garbage collection second, so what the ground
 * change leaves behind can go in the same pass.
 */
#include "game/levels/arcade_performance_intensive_actions.h"

#include "game/core/managers_refs.h"
#include "game/levels/arcade_ground_manager.h"
#include "game/levels/arcade_levels_garbage_collector.h"

namespace vexlo {

void ArcadePerformanceIntensiveActions::Run()
{
    if (!managersRefs) return;
    if (managersRefs->arcadeGroundManager) managersRefs->arcadeGroundManager->TryCreateNextGround();
    if (managersRefs->arcadeLevels_garbageCollector)
        managersRefs->arcadeLevels_garbageCollector->CollectGarbage();
}

} // namespace vexlo
