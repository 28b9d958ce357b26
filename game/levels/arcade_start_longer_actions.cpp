/*
 * Starts a level part filled by turning the longer start's percentage into collected points.
 */
#include "game/levels/arcade_start_longer_actions.h"

#include "game/core/managers_refs.h"
#include "game/gui/longer_start_manager.h"
#include "game/levels/arcade_levels_leveling_module.h"
#include "game/levels/three_min_levels_manager.h"

namespace vexlo {

void ArcadeStartLongerActions::TryStartLongerActions()
{
    if (!ThreeMinLevelsManager::enabled || !startLongerEnabled || !managersRefs) return;
    ArcadeLevelsLevelingModule* leveling = managersRefs->arcadeLevelsLevelingModule;
    LongerStartManager* longer = managersRefs->longerStartManager;
    if (!leveling || !longer) return;
    // Replaces the collected points instead of adding to them: 30 percent of a 200 point target
    // gives 60.
    leveling->collectedPoints =
        longer->targetPercentage * 0.01f * float(leveling->GetSelectedLevelTargetPoints());
    // Adds nothing, but makes the leveling module act on the new amount.
    leveling->CollectEnergy(0);
}

} // namespace vexlo
