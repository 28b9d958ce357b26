/*
 * Reports the selected ground and counts the orbs in play by the look they wear. It starts from
 * ManagersRefs, reads the ground module first and then walks the children of the orb parent. The
 * result is built in a local object and stored under "ground" at the end.
 */
#include "app/common/ground_skins_state_probe.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/core/instantiation_manager.h"
#include "game/core/managers_refs.h"
#include "game/pickups/energy_module.h"
#include "game/pickups/energy_skin_module.h"
#include "game/pickups/energy_skin_so.h"
#include "game/pickups/ground_skin.h"

namespace vexlo::app {

void CollectGroundSkinsState(nlohmann::ordered_json& state)
{
    const ManagersRefs* refs = ManagersRefs::instance;
    const GroundSkinsModule* grounds = refs ? refs->groundSkinsModule : nullptr;
    // Passing this test also proves that refs is not null, which the read of
    // refs->instantiationManager below relies on.
    if (!grounds || !grounds->lastSelectedSkin) return;
    const GroundSkin& skin = *grounds->lastSelectedSkin;
    nlohmann::ordered_json s;
    s["active"] = skin.gameObject().name();
    s["water"] = grounds->waterParent && grounds->waterParent->activeSelf();
    // This is a count, the number of entries in the grounds list, not an angle.
    s["rotation"] = grounds->list.size();
    // Orbs in play by look, in the order the looks are first met.
    nlohmann::ordered_json looks = nlohmann::ordered_json::object();
    const vx::Transform* parent =
        refs->instantiationManager ? refs->instantiationManager->energyParent : nullptr;
    if (parent)
        for (const vx::Transform* child : parent->Children()) {
            const EnergyModule* orb = child->gameObject().GetComponent<EnergyModule>();
            const EnergySkinModule* look = orb ? orb->energySkinModule : nullptr;
            if (!look || !look->selectedSkin || !child->gameObject().activeSelf()) continue;
            // Indexing creates a null entry the first time a look is met, and the next line turns
            // that null into 1. Looks A, B, A end as A: 2, B: 1.
            nlohmann::ordered_json& n = looks[look->selectedSkin->name];
            n = n.is_null() ? 1 : n.get<int>() + 1;
        }
    s["orbLooks"] = looks;
    state["ground"] = s;
}

} // namespace vexlo::app
