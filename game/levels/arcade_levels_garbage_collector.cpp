/*
 * Logs a line and counts the call; it frees nothing itself.
 */
#include "game/levels/arcade_levels_garbage_collector.h"

#include "engine/log/log.h"

namespace vexlo {

void ArcadeLevels_GarbageCollector::CollectGarbage()
{
    vx::Log::Info("Collecting Garbage ...");
    ++collected;
}

} // namespace vexlo
