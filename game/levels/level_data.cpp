#include "game/levels/level_data.h"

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

nlohmann::json LevelNormalData::ToJson() const
{
    return {{"targetPoitns", targetPoitns}, {"levelOrder", levelOrder}};
}

bool LevelNormalData::FromJson(const nlohmann::json& json, LevelNormalData& out)
{
    if (!json.is_object()) return false;
    LevelNormalData read;
    if (!ReadInt(json, "targetPoitns", read.targetPoitns) || !ReadInt(json, "levelOrder", read.levelOrder))
        return false;
    if (read.targetPoitns < 1 || read.levelOrder < 1) return false;
    out = read;
    return true;
}

nlohmann::json LevelSavedData::ToJson() const
{
    return {{"isUnlocked", isUnlocked}, {"isSelected", isSelected}, {"isCompleted", isCompleted}};
}

bool LevelSavedData::FromJson(const nlohmann::json& json, LevelSavedData& out)
{
    if (!json.is_object()) return false;
    LevelSavedData read;
    if (!ReadBool(json, "isUnlocked", read.isUnlocked) || !ReadBool(json, "isSelected", read.isSelected) ||
        !ReadBool(json, "isCompleted", read.isCompleted))
        return false;
    out = read;
    return true;
}

std::string LevelsGroup::GetDescriptionString(const std::string& itemTargetPoints) const
{
    return descriptionBeforeValue + "  " + itemTargetPoints + "  " + descriptionAfterValue;
}

const LevelNormalData& LevelData::GetActiveLevelNormalData() const
{
    return isProcedural ? levelNormalDataProceduralSaved : levelNormalData;
}

std::string LevelData::GetDisplayName() const
{
    return displayName + " " + std::to_string(GetActiveLevelNormalData().levelOrder);
}

std::string LevelData::GetDescription() const
{
    if (!levelsGroup) return std::string();
    return levelsGroup->GetDescriptionString(std::to_string(GetTargetPoints()));
}

} // namespace vexlo
