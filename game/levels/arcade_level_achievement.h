#pragma once
// The shop's level achievement, brought up to a level number.

namespace vexlo {

class ShopItems;

/// How many skins one update of the level achievement may unlock: each application unlocks at
/// most the next locked skin, so the points are applied this many times in a row.
constexpr int kArcadeLevelAchievementApplications = 5;

/// Sets the "Shop_ArcadeLevelAchievement" points to `levelOrder` without saving, applied
/// kArcadeLevelAchievementApplications times. Nothing without a shop.
void ApplyArcadeLevelAchievement(ShopItems* shopItems, int levelOrder);

} // namespace vexlo
