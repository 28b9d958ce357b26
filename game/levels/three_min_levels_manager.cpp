/*
 * Keeps the level list, its single selection and its progress in step with the save store. Each
 * level has two records, its state under uniqueSaveID and its procedural copy under ProceduralKey.
 * Loading fills both from the store; a change of selection writes the whole list back before
 * listeners are told, so they see saved state.
 */
#include "game/levels/three_min_levels_manager.h"

#include "engine/log/log.h"
#include "engine/storage/save_game.h"

namespace vexlo {

void ThreeMinLevelsManager::OnEnable()
{
    if (isSingleton) {
        if (instance && instance != this)
            vx::Log::Error("more than one levels manager singleton exists, keep only one checked");
        // The latest one enabled wins. When the replaced manager is disabled later, OnDisable
        // leaves this pointer alone because it no longer matches.
        instance = this;
    }
    if (autoLoad) LoadAllData(true);
}

void ThreeMinLevelsManager::OnDisable()
{
    if (instance == this) instance = nullptr;
}

void ThreeMinLevelsManager::LoadAllData(bool onlyLoadFirstTime)
{
    // Passing false forces a reload, which overwrites unsaved changes in memory.
    if (isDataLoaded && onlyLoadFirstTime) return;
    isDataLoaded = true;
    for (LevelData& level : levelsList) {
        level.savedData = vx::SaveGame::Exists(level.uniqueSaveID)
                              ? vx::SaveGame::Load(level.uniqueSaveID, level.defaultData)
                              : level.defaultData;
        level.levelNormalDataProceduralSaved =
            vx::SaveGame::Load(ProceduralKey(level), level.levelNormalData);
    }
}

void ThreeMinLevelsManager::SaveAllData()
{
    for (const LevelData& level : levelsList) {
        vx::SaveGame::Save(level.uniqueSaveID, level.savedData);
        vx::SaveGame::Save(ProceduralKey(level), level.levelNormalDataProceduralSaved);
    }
}

LevelData* ThreeMinLevelsManager::GetSelectedLevel()
{
    for (LevelData& level : levelsList)
        if (level.savedData.isSelected) return &level;
    return nullptr;
}

LevelData* ThreeMinLevelsManager::SelectLevel(LevelData* level)
{
    // Taken before the flags are cleared, since afterwards no level would be found. A null level
    // leaves nothing selected. A non-null one must point into levelsList, because SaveAllData
    // writes only the list's own entries.
    LevelData* previous = GetSelectedLevel();
    for (LevelData& each : levelsList)
        each.savedData.isSelected = false;
    if (level) level->savedData.isSelected = true;
    SaveAllData();
    LaunchSelectedLevelChanged();
    return previous;
}

void ThreeMinLevelsManager::UnSelectAllLevels()
{
    for (LevelData& each : levelsList)
        each.savedData.isSelected = false;
    SaveAllData();
    LaunchSelectedLevelChanged();
}

void ThreeMinLevelsManager::UnlockLevel(LevelData* level)
{
    UnlockLevelNoSave(level);
    SaveAllData();
}

void ThreeMinLevelsManager::UnlockLevelNoSave(LevelData* level)
{
    if (level) level->savedData.isUnlocked = true;
}

LevelData* ThreeMinLevelsManager::GetNextLevel()
{
    // No selection gives -1 and so null. With three levels, index 1 leads to the level at 2, while
    // index 2 is the last and gives null.
    const int index = GetLevelIndexInList(GetSelectedLevel());
    if (index < 0 || size_t(index) + 1 >= levelsList.size()) return nullptr;
    return &levelsList[size_t(index) + 1];
}

LevelData* ThreeMinLevelsManager::GetNextLevelInGroup()
{
    LevelData* selected = GetSelectedLevel();
    LevelData* next = GetNextLevel();
    if (!selected || !next || next->levelsGroup != selected->levelsGroup) return nullptr;
    return next;
}

int ThreeMinLevelsManager::GetLevelIndexInList(const LevelData* level) const
{
    if (!level) return -1;
    // Matching by id also finds the place of a copy that lies outside the list.
    for (size_t i = 0; i < levelsList.size(); ++i)
        if (levelsList[i].uniqueSaveID == level->uniqueSaveID) return int(i);
    return -1;
}

LevelData* ThreeMinLevelsManager::GetLevelByID(const std::string& id)
{
    for (LevelData& level : levelsList)
        if (level.uniqueSaveID == id) return &level;
    return nullptr;
}

int ThreeMinLevelsManager::GetLevelsCompletedCount() const
{
    int count = 0;
    for (const LevelData& level : levelsList)
        if (level.savedData.isCompleted) ++count;
    return count;
}

void ThreeMinLevelsManager::LaunchSelectedLevelChanged()
{
    if (SelectedLevelChanged.Count() > 0) SelectedLevelChanged.Raise();
}

} // namespace vexlo
