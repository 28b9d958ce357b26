#pragma once
// The level catalogue's records: a level's designer numbers, its saved state, its group and the
// level asset itself.

#include "engine/math/color.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace vexlo {

/// A level's numbers: the points to collect and the number shown to the player.
struct LevelNormalData
{
    int targetPoitns = 0;
    int levelOrder = 0;

    nlohmann::json ToJson() const;
    /// False (and `out` unchanged) unless both fields are integers; a target below 1 or an
    /// order below 1 is rejected too, so a tampered save cannot divide progress by zero.
    static bool FromJson(const nlohmann::json& json, LevelNormalData& out);
};

/// A level's saved state.
struct LevelSavedData
{
    bool isUnlocked = false;
    bool isSelected = false;
    bool isCompleted = false;

    nlohmann::json ToJson() const;
    static bool FromJson(const nlohmann::json& json, LevelSavedData& out);
};

/// Levels that belong together: the words around the target in a level's description and the
/// colours of level lists.
struct LevelsGroup
{
    std::string id;
    std::string developerDescription;
    std::string descriptionBeforeValue;
    std::string descriptionAfterValue;
    vx::Color lockedColor;
    vx::Color unlockedColor;
    vx::Color completedColor;

    /// The before-words, the target and the after-words, two blanks on each side of the target.
    std::string GetDescriptionString(const std::string& itemTargetPoints) const;
};

/// One level. A procedural level repeats: its live numbers are the saved procedural copy, so
/// its displayed order can count up while its target stays.
struct LevelData
{
    std::string displayName;
    std::string uniqueSaveID;
    /// Shared with the other levels of the group; compared by identity.
    std::shared_ptr<const LevelsGroup> levelsGroup;
    std::string icon;
    std::string sceneName;
    bool isProcedural = false;
    LevelNormalData levelNormalData;
    LevelNormalData levelNormalDataProceduralSaved;
    LevelSavedData defaultData;
    LevelSavedData savedData;

    /// The procedural copy for a procedural level, the designer values otherwise.
    const LevelNormalData& GetActiveLevelNormalData() const;
    int GetTargetPoints() const { return GetActiveLevelNormalData().targetPoitns; }
    /// The name, a blank and the active order ("Level 3").
    std::string GetDisplayName() const;
    /// The group's description of the target (empty without a group).
    std::string GetDescription() const;
};

} // namespace vexlo
