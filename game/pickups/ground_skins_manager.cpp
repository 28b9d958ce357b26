/*
 * Runs the ground cohorts, shows the default skin, then changes the ground as the local player
 * starts games. The press count lives in this object, while the played-before flag is saved.
 */
#include "game/pickups/ground_skins_manager.h"

#include "engine/storage/save_game.h"
#include "game/core/managers_refs.h"
#include "game/pickups/ground_skin.h"
#include "game/variants/ab_tests.h"

namespace vexlo {

void GroundSkinsManager::Start()
{
    if (!managersRefs) managersRefs = ManagersRefs::instance;
    if (managersRefs) {
        if (managersRefs->newGroundsABTestManager) managersRefs->newGroundsABTestManager->TryCohortActions();
        if (managersRefs->aBTest_RemoveNewEnergy_Vexlo)
            managersRefs->aBTest_RemoveNewEnergy_Vexlo->TryCohortActions();
    }
    GroundSkinsModule* grounds = managersRefs ? managersRefs->groundSkinsModule : nullptr;
    if (grounds && defaultSkin && !disableDefaultSkinSystem) grounds->ActivateSkin(defaultSkin);
}

void GroundSkinsManager::LocalPlayerPlayButtonActions()
{
    if (disableRandomSkinSystem) return;
    GroundSkinsModule* grounds = managersRefs ? managersRefs->groundSkinsModule : nullptr;
    // Read before the save below, or a first launch would pass for a return.
    playerPlayedBefore = vx::SaveGame::LoadBool(kPlayerPlayedBeforeKey, false);
    if (playerPlayedBefore && !startWasPressed && grounds) grounds->ActivateSkinRandomDifferent();
    ++playButtonCount;
    // With 3, presses counting 1 to 3 keep the ground; the fourth changes it and becomes press 1
    // of the next round.
    if (playButtonCount > changeSkinEveryLosses) {
        playButtonCount = 1;
        if (grounds) grounds->ActivateSkinRandomDifferent();
    }
    startWasPressed = true;
    vx::SaveGame::SaveBool(kPlayerPlayedBeforeKey, true);
}

} // namespace vexlo
