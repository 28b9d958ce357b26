/*
 * Opening or closing the bridge toggles its wall objects and then swaps the playfield's regions to
 * match, so what blocks the way and what counts as inside change together. The bridge behind the
 * player and the ground colours are switched by separate calls that leave the open state alone.
 */
#include "game/levels/arcade_bridge_module.h"

#include "engine/scene/game_object.h"
#include "game/pickups/ground_skin.h"

namespace vexlo {
namespace {

void SetActive(vx::GameObject* object, bool on)
{
    // Scene references may be left unset; such a piece is skipped and the rest still switch.
    if (object) object->SetActive(on);
}

} // namespace

void ArcadeBridgeModule::OpenBridgeActions()
{
    SetActive(closedBridgeColliders, false);
    SetActive(openBridgeColliders, true);
    SetActive(nextBridge, true);
    ApplyBounds(openBounds);
    open = true;
}

void ArcadeBridgeModule::CloseBridgeActions()
{
    SetActive(openBridgeColliders, false);
    SetActive(closedBridgeColliders, true);
    SetActive(nextBridge, true);
    ApplyBounds(closedBounds);
    open = false;
}

void ArcadeBridgeModule::ActivatePreviousBridge()
{
    SetActive(previousBridge, true);
}

void ArcadeBridgeModule::DeActivatePreviousBridge()
{
    SetActive(previousBridge, false);
}

void ArcadeBridgeModule::ApplyGroundSkin(GroundSkin* skin)
{
    if (!skin) return;
    if (bridgesMaterial) {
        bridgesMaterial->SetColor("_TopColor", skin->bridgeColor);
        // Our shading has one colour: the top colour is the material's colour.
        bridgesMaterial->color = skin->bridgeColor;
    }
    // Remembered even when there is no material to colour.
    lastAppliedSkin = skin;
}

void ArcadeBridgeModule::ApplyBounds(const std::vector<PlayfieldBounds::Region>& regions)
{
    // An empty list returns before the clear, so the earlier regions stay in force instead of
    // leaving the playfield with none.
    if (!playfieldBounds || regions.empty()) return;
    playfieldBounds->Clear();
    for (const PlayfieldBounds::Region& r : regions)
        playfieldBounds->AddRegion(r.a, r.b, r.radius);
}

} // namespace vexlo
