#pragma once
// Scene-loading notifications (static; see GameEventsZarnik for the listener contract).

#include "engine/event/event.h"

namespace vexlo {

/// The scene-loading event hub.
class SceneManagerEventsZarnik {
public:
    /// A scene load is about to begin (immediate and asynchronous loads; not delayed ones).
    static inline vx::Event<> WillLoadScene;

    static void LaunchWillLoadScene() { WillLoadScene.Raise(); }
    static void ClearAll() { WillLoadScene = {}; }
};

} // namespace vexlo
