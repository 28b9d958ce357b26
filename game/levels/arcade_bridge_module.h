#pragma once
// ArcadeBridgeModule: the bridge out of the arena, closed by its lock wall until the level is
// won, and the bridge behind the player that the previous level opened.

#include "engine/scene/component.h"

namespace vx {
class GameObject;
}

namespace vexlo {

/// Switches the bridge's walls between the closed and the open state; the bridge ahead is shown
/// in both.
class ArcadeBridgeModule : public vx::Behaviour
{
public:
    vx::GameObject* openBridgeColliders = nullptr;
    vx::GameObject* closedBridgeColliders = nullptr;
    vx::GameObject* nextBridge = nullptr;
    vx::GameObject* previousBridge = nullptr;

    /// The closed walls go, the open ones and the bridge ahead come.
    void OpenBridgeActions();
    /// The open walls go, the closed ones and the bridge ahead come.
    void CloseBridgeActions();
    void ActivatePreviousBridge();
    void DeActivatePreviousBridge();
};

} // namespace vexlo
