/*
 * Puts the static state of the levels mode back to its starting values; the instance pointers are
 * only dropped, so the objects they pointed to are not destroyed here.
 */
#include "game/levels/levels_statics.h"

#include "game/levels/arcade_next_level_trigger.h"
#include "game/levels/arcade_start_longer_actions.h"
#include "game/levels/om_gui_vexlo_level_complete.h"
#include "game/levels/three_min_levels_manager.h"

namespace vexlo {

void ResetLevelsStatics()
{
    ThreeMinLevelsManager::enabled = false;
    ThreeMinLevelsManager::instance = nullptr;
    ThreeMinLevelsManager::SelectedLevelChanged.Clear();
    ArcadeNextLevelTrigger::showAdOnLevelEnd = true;
    ArcadeStartLongerActions::startLongerEnabled = true;
    OMGUI_Vexlo_LevelComplete::instance = nullptr;
}

} // namespace vexlo
