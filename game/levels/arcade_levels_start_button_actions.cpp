/*
 * Puts the scene back to the beginning of the selected level. Counting is reset first, then the
 * bridge behind, the ground skin, the bars and the lock wall, and finally the bridge ahead is
 * closed, the player shielded and the diamond shown. The level is looked up once and its order
 * number drives the bridge behind, the skin and the shop achievement. Each module is optional: a
 * missing one is skipped and the others are still set up.
 */
#include "game/levels/arcade_levels_start_button_actions.h"

#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/managers_refs.h"
#include "game/gui/one_method_gui_level_progress_bar.h"
#include "game/levels/arcade_bridge_module.h"
#include "game/levels/arcade_diamond_module.h"
#include "game/levels/arcade_ground_manager.h"
#include "game/levels/arcade_level_achievement.h"
#include "game/levels/arcade_levels_leveling_module.h"
#include "game/levels/bridge_lock_module.h"
#include "game/levels/three_min_levels_manager.h"
#include "game/pickups/ground_skin.h"
#include "game/snake/snake_destroyer_module.h"
#include "game/snake/snake_refs_core.h"

namespace vexlo {

void ArcadeLevelsStartButtonActions::StartButtonActions()
{
    if (!managersRefs) return;
    ThreeMinLevelsManager* levels = managersRefs->threeMinLevelsManager ? managersRefs->threeMinLevelsManager
                                                                        : ThreeMinLevelsManager::instance;
    LevelData* level = levels ? levels->GetSelectedLevel() : nullptr;
    // Leaves before anything is touched, so the scene is not half reset.
    if (!level) return;
    const std::string displayName = level->GetDisplayName();

    if (ArcadeLevelsLevelingModule* leveling = managersRefs->arcadeLevelsLevelingModule) {
        // The order matters: TryUpdateLossScreen does nothing while paused and shows the current
        // share, so the level, the zero and the lifted pause have to be in place first.
        leveling->UpdateSelectedLevel();
        leveling->collectedPoints = 0;
        leveling->levelUpdatesPaused = false;
        leveling->TryUpdateLossScreen();
    }
    // The bridge behind the player is the one the previous level opened.
    if (ArcadeBridgeModule* bridge = managersRefs->arcadeBridgeModule) {
        // Level 1 has no level before it, so its bridge behind is hidden; from level 2 on it is
        // shown.
        if (level->GetActiveLevelNormalData().levelOrder >= 2)
            bridge->ActivatePreviousBridge();
        else
            bridge->DeActivatePreviousBridge();
    }
    // The level's own ground on the arena and the bridge; the next arena waits under the black
    // ground.
    GroundSkin* skin = managersRefs->groundSkinsModule
                           ? managersRefs->groundSkinsModule->GetLevelSkin(level->GetActiveLevelNormalData().levelOrder)
                           : nullptr;
    // Without a skin for this level the ground stays as it is, and ApplyGroundSkin below ignores
    // the null, so the bridge keeps its colour as well.
    if (skin) managersRefs->groundSkinsModule->ActivateSkin(skin);
    // Hides the next arena again after an earlier win may have revealed it.
    if (ArcadeGroundManager* grounds = managersRefs->arcadeGroundManager) grounds->ActivateBlackGround();
    if (ArcadeBridgeModule* bridge = managersRefs->arcadeBridgeModule) bridge->ApplyGroundSkin(skin);

    if (OneMethodGUILevelProgressBar* bar = managersRefs->arcadeLevelProgressBar) {
        bar->UpdateProgressBar(0);
        if (bar->currentLevelLabel) bar->currentLevelLabel->text = displayName;
    }
    if (BridgeLockModule* lock = managersRefs->bridgeLockModule) {
        if (lock->slider) lock->slider->SetValue(0);
        if (lock->LevelLabel) lock->LevelLabel->text = displayName;
        lock->ShowLock();
    }
    // Also brings back the closed bounds, which matters when the last game ended with the bridge
    // open.
    if (ArcadeBridgeModule* bridge = managersRefs->arcadeBridgeModule) bridge->CloseBridgeActions();

    if (SnakeRefsCore* player = managersRefs->localPlayer)
        if (player->SnakeDestroyerModule)
            player->SnakeDestroyerModule->MakeInvinsibleFor(kStartInvincibleSeconds);
    // Repeated at each start with the level's own number, so skins still locked after one round of
    // applications get another chance here.
    ApplyArcadeLevelAchievement(managersRefs->shopItems, level->GetActiveLevelNormalData().levelOrder);
    // Shown again for this level, since an earlier level's end may have hidden it.
    if (ArcadeDiamondModule* diamond = managersRefs->arcadeBridgeDiamondModule) diamond->ActivateDiamond(true);
}

} // namespace vexlo
