#pragma once
// AchievementType: one achievement counter of the shop, with its saved record.

#include <nlohmann/json.hpp>

#include <string>

namespace vexlo {

/// The saved state of a counter: its current value and the largest value it ever had.
struct AchievementTypeSavedData
{
    int collectedPoints = 0;
    int achievementHighscore = 0;

    nlohmann::json ToJson() const;
    /// False when a field is missing or not an integer that fits an int.
    static bool FromJson(const nlohmann::json& json, AchievementTypeSavedData& out);
};

/// A counter that unlocks the catalogue's items of its id as it crosses their thresholds.
class AchievementType
{
public:
    std::string uniqueSaveID = "NotSet";
    /// Descriptions add the progress as "collected / target".
    bool showSumOfTotalText = false;
    std::string developerDescription;
    std::string descriptionAfterValue;
    std::string descriptionBeforeValue;
    AchievementTypeSavedData savedData;

    /// before + "  " + target + "  " + after, then "\n " + collected + " / " + target when
    /// showSumOfTotalText.
    std::string GetDescriptionString(const std::string& itemTargetPoints) const;
};

} // namespace vexlo
