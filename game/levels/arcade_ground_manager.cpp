/*
 * Keeps one arena ready for the level after the selected one and switches between it and the black
 * cover. The following level's skin decides whether a build is needed; a build goes through the
 * cloner, then the mover, and then takes the place of the earlier arena. The arena and the skin it
 * came from are replaced together, since the skin is what the next request is compared with.
 */
#include "game/levels/arcade_ground_manager.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/core/managers_refs.h"
#include "game/levels/arcade_bridge_module.h"
#include "game/levels/arcade_ground_cloner.h"
#include "game/levels/arcade_ground_mover.h"
#include "game/levels/ground_3d_refs.h"
#include "game/levels/three_min_levels_manager.h"
#include "game/pickups/ground_skin.h"

namespace vexlo {

void ArcadeGroundManager::StartActions()
{
    TryCreateNextGround();
    if (managersRefs && managersRefs->arcadeBridgeModule)
        managersRefs->arcadeBridgeModule->CloseBridgeActions();
    // Covering comes last so that an arena built just above is hidden even if the black ground was
    // off until now.
    ActivateBlackGround();
}

void ArcadeGroundManager::TryCreateNextGround()
{
    if (!managersRefs || !managersRefs->groundSkinsModule) return;
    ThreeMinLevelsManager* levels = managersRefs->threeMinLevelsManager ? managersRefs->threeMinLevelsManager
                                                                        : ThreeMinLevelsManager::instance;
    LevelData* level = levels ? levels->GetSelectedLevel() : nullptr;
    if (!level) return;
    GroundSkin* next =
        managersRefs->groundSkinsModule->GetLevelSkin(level->GetActiveLevelNormalData().levelOrder + 1);
    // Skins are compared by address: moving from level 3 to 4 builds nothing if levels 4 and 5
    // share a skin.
    if (next && next != nextGroundSkin) CloneSkin(*next);
}

void ArcadeGroundManager::CloneSkin(GroundSkin& skin)
{
    ArcadeGroundCloner* cloner = managersRefs ? managersRefs->arcadeGroundCloner : nullptr;
    if (!cloner) return;
    Ground3DRefs* built = cloner->CloneGround(skin);
    // A failed build leaves the earlier arena and its skin in place, so a later request tries
    // again.
    if (!built) return;
    ++buildCount;
    if (managersRefs->arcadeGroundMover) managersRefs->arcadeGroundMover->AddGroundToEnd(*built);
    if (nextGround3DRefs) nextGround3DRefs->gameObject().world().Destroy(nextGround3DRefs->gameObject());
    // Repointed straight after the destroy, so later calls do not reach the replaced arena.
    nextGround3DRefs = built;
    nextGroundSkin = &skin;
    // Hidden while the black ground covers its place.
    built->gameObject().SetActive(!blackGroundGO || !blackGroundGO->activeSelf());
}

void ArcadeGroundManager::ActivateBlackGround()
{
    if (nextGround3DRefs) nextGround3DRefs->gameObject().SetActive(false);
    if (blackGroundGO) blackGroundGO->SetActive(true);
}

void ArcadeGroundManager::ActivateNextGround()
{
    if (blackGroundGO) blackGroundGO->SetActive(false);
    if (nextGround3DRefs) nextGround3DRefs->gameObject().SetActive(true);
}

} // namespace vexlo
