/*
 * Passes the same level number to the shop on each pass: level 7 is set as 7 every time, not added
 * up.
 */
#include "game/levels/arcade_level_achievement.h"

#include "game/core/constants_vexlo.h"
#include "game/shop/shop_items.h"

namespace vexlo {

void ApplyArcadeLevelAchievement(ShopItems* shopItems, int levelOrder)
{
    if (!shopItems) return;
    for (int i = 0; i < kArcadeLevelAchievementApplications; ++i)
        shopItems->SetPointsOfAchievementTypeNoSave(ConstantsVexlo::Shop_ArcadeLevelAchievement, levelOrder);
}

} // namespace vexlo
