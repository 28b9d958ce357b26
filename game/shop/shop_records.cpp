#include "game/shop/achievement_type.h"
#include "game/shop/shop_single_item.h"

#include <climits>

namespace vexlo {
namespace {

bool ReadBool(const nlohmann::json& json, const char* field, bool& out)
{
    auto it = json.find(field);
    if (it == json.end() || !it->is_boolean()) return false;
    out = it->get<bool>();
    return true;
}

bool ReadInt(const nlohmann::json& json, const char* field, int& out)
{
    auto it = json.find(field);
    if (it == json.end() || !it->is_number_integer()) return false;
    if (it->is_number_unsigned()) {
        const uint64_t v = it->get<uint64_t>();
        if (v > uint64_t(INT_MAX)) return false;
        out = int(v);
        return true;
    }
    const int64_t v = it->get<int64_t>();
    if (v < INT_MIN || v > INT_MAX) return false;
    out = int(v);
    return true;
}

} // namespace

nlohmann::json ShopSingleItemSavedData::ToJson() const
{
    return {{"isUnlocked", isUnlocked}, {"isSelected", isSelected}};
}

bool ShopSingleItemSavedData::FromJson(const nlohmann::json& json, ShopSingleItemSavedData& out)
{
    if (!json.is_object()) return false;
    ShopSingleItemSavedData read;
    if (!ReadBool(json, "isUnlocked", read.isUnlocked) || !ReadBool(json, "isSelected", read.isSelected))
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
    if (!ReadInt(json, "collectedPoints", read.collectedPoints) ||
        !ReadInt(json, "achievementHighscore", read.achievementHighscore))
        return false;
    out = read;
    return true;
}

std::string AchievementType::GetDescriptionString(const std::string& itemTargetPoints) const
{
    std::string text = descriptionBeforeValue + "  " + itemTargetPoints + "  " + descriptionAfterValue;
    if (showSumOfTotalText)
        text += "\n " + std::to_string(savedData.collectedPoints) + " / " + itemTargetPoints;
    return text;
}

} // namespace vexlo
