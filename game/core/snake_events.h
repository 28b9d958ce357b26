#pragma once
// Snake notifications (static; see GameEventsZarnik for the listener contract).

#include "engine/event/event.h"

namespace vexlo {

/// The snake event hub.
class SnakeEvents {
public:
    /// The local player's snake has just taken a new skin.
    static inline vx::Event<> LocalPlayerChangedSkin;

    static void LaunchLocalPlayerChangedSkin() { LocalPlayerChangedSkin.Raise(); }
    static void ClearAll() { LocalPlayerChangedSkin = {}; }
};

} // namespace vexlo
