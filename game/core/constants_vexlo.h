#pragma once
// Achievement ids and save keys the game's subsystems share.

namespace vexlo {

/// Ids and keys read by more than one subsystem.
struct ConstantsVexlo {
    /// Achievement id of the points achievement.
    static constexpr const char* ShopAchievementProgressID = "Points_Achievement";
    /// Achievement id of the level achievement.
    static constexpr const char* Shop_ArcadeLevelAchievement = "Shop_ArcadeLevelAchievement";
};

} // namespace vexlo
