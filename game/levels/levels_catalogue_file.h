#pragma once
// The level catalogue file (data/levels.json): its groups and its levels in order of play.
//
// {"proceduralSuffix": "_Procedural",                       (optional)
//  "groups": [{"id", "developerDescription", "descriptionBeforeValue", "descriptionAfterValue",
//              "lockedColor", "unlockedColor", "completedColor"}, ...],
//  "levels": [{"displayName", "uniqueSaveID", "levelsGroup" (a group id), "icon", "sceneName",
//              "isProcedural", "levelNormalData": {"targetPoitns", "levelOrder"},
//              "defaultData": {"isUnlocked", "isSelected", "isCompleted"}}, ...]}
//
// Rules: at least one level; ids unique and not empty; targets and orders at least 1; exactly
// one level selected by default and it is unlocked; only the last level may be procedural
// (nothing after a level that repeats could ever be reached).

#include "game/levels/three_min_levels_manager.h"

#include <string>

namespace vexlo {

/// Replaces `manager`'s levels with the file's (saved state not loaded yet). On failure the
/// manager is unchanged and `error` names the file, the field and what was expected.
bool LoadLevelsCatalogue(const std::string& path, ThreeMinLevelsManager& manager, std::string& error);
/// The same from text; `sourceName` names the file in messages.
bool LoadLevelsCatalogueFromText(const std::string& text, const std::string& sourceName,
                                 ThreeMinLevelsManager& manager, std::string& error);

} // namespace vexlo
