/*
 * Converts the saved records to and from JSON and words an achievement's goal. The field names
 * written must match those read, or a stored record is rejected.
 */
#include "game/shop/achievement_type.h"
#include "game/shop/shop_single_item.h"

#include "game/util/json_fields.h"

namespace vexlo {

nlohmann::json ShopSingleItemSavedData::ToJson() const
{
    return {{"isUnlocked", isUnlocked}, {"isSelected", isSelected}};
}

bool ShopSingleItemSavedData::FromJson(const nlohmann::json& json, ShopSingleItemSavedData& out)
{
    if (!json.is_object()) return false;
    // Filled separately and copied out only when both fields were read, so a failed read leaves
    // the caller's record unchanged.
    ShopSingleItemSavedData read;
    if (!ReadJsonBool(json, "isUnlocked", read.isUnlocked) || !ReadJsonBool(json, "isSelected", read.isSelected))
        return false;
    out = read;
    return true;
}

nlohmann::json AchievementTypeSavedData::ToJson() const
{
    return {{"collectedPoints", collectedPoints}, {"achievementHighscore", achievementHighscore}};
}

bool AchievementTypeSavedData::FromJson(const nlohmann::json& json, AchievementTypeSavedData& out)
{
    if (!json.is_object()) return false;
    AchievementTypeSavedData read;
    if (!ReadJsonInt(json, "collectedPoints", read.collectedPoints) ||
        !ReadJsonInt(json, "achievementHighscore", read.achievementHighscore))
        return false;
    out = read;
    return true;
}

// With "Reach", "points", target 50 and 20 collected, gives "Reach  50  points", plus a second
// line " 20 / 50" when sums are shown.
std::string AchievementType::GetDescriptionString(const std::string& itemTargetPoints) const
{
    std::string text = descriptionBeforeValue + "  " + itemTargetPoints + "  " + descriptionAfterValue;
    if (showSumOfTotalText)
        text += "\n " + std::to_string(savedData.collectedPoints) + " / " + itemTargetPoints;
    return text;
}

} // namespace vexlo
