/*
 * Fills one "levels" object from several managers, each of which may be absent. Once the mode is
 * on, the same keys are written every time, with an empty, zero, false or "Idle" value for
 * whatever is missing, so readers can rely on the shape.
 */
#include "app/common/levels_state_probe.h"

#include "game/core/managers_refs.h"
#include "game/levels/arcade_bridge_module.h"
#include "game/levels/arcade_levels_leveling_module.h"
#include "game/levels/arcade_unlock_level_moduel.h"
#include "game/levels/om_gui_vexlo_level_complete.h"
#include "game/levels/three_min_levels_manager.h"

namespace vexlo::app {

void CollectLevelsState(nlohmann::ordered_json& state)
{
    if (!ThreeMinLevelsManager::enabled) return;
    ManagersRefs* refs = ManagersRefs::instance;
    // The manager registered in ManagersRefs wins; the class's own instance is used when there are
    // no refs or that field is unset.
    ThreeMinLevelsManager* levels =
        refs && refs->threeMinLevelsManager ? refs->threeMinLevelsManager : ThreeMinLevelsManager::instance;
    nlohmann::ordered_json s;
    const LevelData* selected = levels ? levels->GetSelectedLevel() : nullptr;
    s["id"] = selected ? selected->uniqueSaveID : std::string();
    s["level"] = selected ? selected->GetActiveLevelNormalData().levelOrder : 0;
    s["name"] = selected ? selected->GetDisplayName() : std::string();
    s["target"] = selected ? selected->GetTargetPoints() : 0;
    const ArcadeLevelsLevelingModule* leveling = refs ? refs->arcadeLevelsLevelingModule : nullptr;
    s["collected"] = leveling ? leveling->collectedPoints : 0.0f;
    // The win is inferred from the pause of level updates, so changing when that pause is set also
    // changes this key.
    s["won"] = leveling && leveling->levelUpdatesPaused;
    s["levelComplete"] =
        OMGUI_Vexlo_LevelComplete::instance && OMGUI_Vexlo_LevelComplete::instance->IsShown();
    const ArcadeUnlockLevelModuel* unlock = refs ? refs->arcadeUnlockLevelModuel : nullptr;
    s["unlockStep"] = unlock ? ToString(unlock->Step()) : "Idle";
    s["unlockSequences"] = unlock ? unlock->CompletedCount() : 0;
    s["bridgeOpen"] = refs && refs->arcadeBridgeModule && refs->arcadeBridgeModule->IsOpen();
    state["levels"] = s;
}

} // namespace vexlo::app
