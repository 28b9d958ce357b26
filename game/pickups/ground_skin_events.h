#pragma once
// GroundSkinEvents: the static hub that tells when the active ground changed.

#include "engine/event/event.h"

namespace vexlo {

/// Static hub: the active ground changed (raised after the new ground and its orb looks show).
class GroundSkinEvents
{
public:
    static inline vx::Event<> GroundSkinChanged;
    static void LaunchGroundSkinChanged() { GroundSkinChanged.Raise(); }
    static void ClearAll() { GroundSkinChanged = {}; }
};

} // namespace vexlo
