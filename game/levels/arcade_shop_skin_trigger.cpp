/*
 * Brings the arcade level achievement up to the selected level's number when a head back collider
 * enters the volume. No used flag is kept, so each entry applies the current number again.
 */
#include "game/levels/arcade_shop_skin_trigger.h"

#include "engine/physics/physics.h"
#include "engine/scene/game_object.h"
#include "game/core/managers_refs.h"
#include "game/core/tags_vexlo.h"
#include "game/levels/arcade_level_achievement.h"
#include "game/levels/three_min_levels_manager.h"

namespace vexlo {

void ArcadeShopSkinTrigger::OnTriggerEnter(vx::Collider& /*mine*/, vx::Collider& other)
{
    if (!managersRefs || !other.CompareTag(TagsVexlo::HeadBackCollider)) return;
    ThreeMinLevelsManager* levels = managersRefs->threeMinLevelsManager ? managersRefs->threeMinLevelsManager
                                                                        : ThreeMinLevelsManager::instance;
    const LevelData* level = levels ? levels->GetSelectedLevel() : nullptr;
    // The active data is read, so a procedural level gives its saved, counting order.
    if (level)
        ApplyArcadeLevelAchievement(managersRefs->shopItems, level->GetActiveLevelNormalData().levelOrder);
}

} // namespace vexlo
