#include "game/levels/arcade_levels_start_button_actions.h"

#include "engine/ui/text.h"
#include "game/core/managers_refs.h"
#include "game/gui/one_method_gui_level_progress_bar.h"
#include "game/levels/arcade_level_achievement.h"
#include "game/levels/arcade_levels_leveling_module.h"
#include "game/levels/three_min_levels_manager.h"
#include "game/snake/snake_destroyer_module.h"
#include "game/snake/snake_refs_core.h"

namespace vexlo {

void ArcadeLevelsStartButtonActions::StartButtonActions()
{
    if (!managersRefs) return;
    ThreeMinLevelsManager* levels = managersRefs->threeMinLevelsManager ? managersRefs->threeMinLevelsManager
                                                                        : ThreeMinLevelsManager::instance;
    LevelData* level = levels ? levels->GetSelectedLevel() : nullptr;
    if (!level) return;
    const std::string displayName = level->GetDisplayName();

    if (ArcadeLevelsLevelingModule* leveling = managersRefs->arcadeLevelsLevelingModule) {
        leveling->UpdateSelectedLevel();
        leveling->collectedPoints = 0;
        leveling->levelUpdatesPaused = false;
        leveling->TryUpdateLossScreen();
    }
    // The bridge behind the player (from level 2 on), the level's ground skin on the arena and
    // the bridge, and the black ground over the next arena are set here once the bridge exists.

    if (OneMethodGUILevelProgressBar* bar = managersRefs->arcadeLevelProgressBar) {
        bar->UpdateProgressBar(0);
        if (bar->currentLevelLabel) bar->currentLevelLabel->text = displayName;
    }
    // The bridge lock (slider 0, the level's name, shown, the bridge closed) is set here once it exists.

    if (SnakeRefsCore* player = managersRefs->localPlayer)
        if (player->SnakeDestroyerModule)
            player->SnakeDestroyerModule->MakeInvinsibleFor(kStartInvincibleSeconds);
    ApplyArcadeLevelAchievement(managersRefs->shopItems, level->GetActiveLevelNormalData().levelOrder);
    // The bridge diamond is shown here once the bridge exists.
}

} // namespace vexlo
