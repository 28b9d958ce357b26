/*
 * Converts level records to and from JSON and builds the texts shown for a level. The display name
 * and the description both draw on GetActiveLevelNormalData, so they follow the same choice
 * between designer and procedural numbers.
 */
#include "game/levels/level_data.h"

#include "game/util/json_fields.h"

namespace vexlo {

nlohmann::json LevelNormalData::ToJson() const
{
    // The key spelling is part of the save format and must match FromJson; a changed key makes
    // existing records fail to load.
    return {{"targetPoitns", targetPoitns}, {"levelOrder", levelOrder}};
}

bool LevelNormalData::FromJson(const nlohmann::json& json, LevelNormalData& out)
{
    if (!json.is_object()) return false;
    // Fields are read into a local copy, so a failure halfway leaves out untouched.
    LevelNormalData read;
    if (!ReadJsonInt(json, "targetPoitns", read.targetPoitns) || !ReadJsonInt(json, "levelOrder", read.levelOrder))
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
    if (!ReadJsonBool(json, "isUnlocked", read.isUnlocked) || !ReadJsonBool(json, "isSelected", read.isSelected) ||
        !ReadJsonBool(json, "isCompleted", read.isCompleted))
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
    // Without a group there are no words to put around the target, so the text is empty.
    if (!levelsGroup) return std::string();
    return levelsGroup->GetDescriptionString(std::to_string(GetTargetPoints()));
}

} // namespace vexlo
