#pragma once
// ThreeMinLevelsManager: the level sequence of the levels mode, its selection and its saved
// state.

#include "engine/event/event.h"
#include "game/levels/level_data.h"

#include <string>
#include <vector>

namespace vexlo {

/// One shared data asset, alive for the whole run. Levels are addressed by pointer into
/// `levelsList`, so the list must not grow or shrink once loaded. The order of the list is the
/// order of play. At most one level is selected: the first in list order with `isSelected`.
/// Selecting saves at once; so does an unlock unless it says NoSave.
class ThreeMinLevelsManager
{
public:
    /// The levels mode is on (the arcade levels cohort switches it on at start-up; the default
    /// game has it off). Every entry point from the rest of the game checks it.
    static inline bool enabled = false;

    static inline ThreeMinLevelsManager* instance = nullptr;
    /// The selection changed; raised by SelectLevel and UnSelectAllLevels.
    static inline vx::Event<> SelectedLevelChanged;

    bool isSingleton = true;
    std::string proceduralSuffix = "_Procedural";
    bool isDataLoaded = false;
    bool autoLoad = true;
    std::vector<LevelData> levelsList;

    /// Registers as `instance` (replacing another with an error logged) and loads the saved
    /// state the first time when `autoLoad` is set.
    void OnEnable();
    /// Clears `instance` when it is this.
    void OnDisable();

    /// Reads every level's saved state and procedural copy; a missing record gives the
    /// designer value. With `onlyLoadFirstTime`, nothing happens once data was loaded.
    void LoadAllData(bool onlyLoadFirstTime);
    /// Writes every level's saved state and procedural copy (the store flushes later).
    void SaveAllData();

    /// The first selected level in list order, or null.
    LevelData* GetSelectedLevel();
    /// Makes `level` the only selected level, saves and raises SelectedLevelChanged; returns
    /// the level selected before (or null).
    LevelData* SelectLevel(LevelData* level);
    void UnSelectAllLevels();
    void UnlockLevel(LevelData* level);
    void UnlockLevelNoSave(LevelData* level);

    /// The level after the selected one, or null when it is last or nothing is selected.
    LevelData* GetNextLevel();
    /// The next level only when it shares the selected level's group.
    LevelData* GetNextLevelInGroup();
    /// -1 when absent; levels are compared by `uniqueSaveID`.
    int GetLevelIndexInList(const LevelData* level) const;
    LevelData* GetLevelByID(const std::string& id);
    int GetLevelsCompletedCount() const;
    int GetLevelsTotalCount() const { return int(levelsList.size()); }

    /// Raises SelectedLevelChanged when anyone listens.
    static void LaunchSelectedLevelChanged();

    /// The key of a level's procedural copy.
    std::string ProceduralKey(const LevelData& level) const { return level.uniqueSaveID + proceduralSuffix; }
};

} // namespace vexlo
