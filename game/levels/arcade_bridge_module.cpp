#include "game/levels/arcade_bridge_module.h"

#include "engine/scene/game_object.h"

namespace vexlo {
namespace {

void SetActive(vx::GameObject* object, bool on)
{
    if (object) object->SetActive(on);
}

} // namespace

void ArcadeBridgeModule::OpenBridgeActions()
{
    SetActive(closedBridgeColliders, false);
    SetActive(openBridgeColliders, true);
    SetActive(nextBridge, true);
}

void ArcadeBridgeModule::CloseBridgeActions()
{
    SetActive(openBridgeColliders, false);
    SetActive(closedBridgeColliders, true);
    SetActive(nextBridge, true);
}

void ArcadeBridgeModule::ActivatePreviousBridge()
{
    SetActive(previousBridge, true);
}

void ArcadeBridgeModule::DeActivatePreviousBridge()
{
    SetActive(previousBridge, false);
}

} // namespace vexlo
