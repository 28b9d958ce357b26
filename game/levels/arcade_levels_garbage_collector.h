#pragma once
// ArcadeLevels_GarbageCollector: the memory clean-up after the next arena was rebuilt.

#include "engine/scene/component.h"

namespace vexlo {

/// Runs while a full-screen screen hides the scene, so a hitch is not seen.
class ArcadeLevels_GarbageCollector : public vx::Behaviour
{
public:
    /// Logs "Collecting Garbage ...". Our memory has no collector to force: what the clean-up
    /// left unreferenced (the replaced arena) is freed by the world at the end of this frame, and
    /// freeing it earlier, mid-frame, would pull objects from under the running update.
    void CollectGarbage();
    int CollectCount() const { return collected; }

private:
    int collected = 0;
};

} // namespace vexlo
