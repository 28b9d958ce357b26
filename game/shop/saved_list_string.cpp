/*
 * Hands out strings in rotation and keeps the position in the save store under uniqueID. Reading
 * an item first brings the position into range; advancing it wraps at the end.
 */
#include "game/shop/saved_list_string.h"

#include "engine/log/log.h"
#include "engine/storage/save_game.h"

namespace vexlo {

void SavedListString::Awake()
{
    if (loadAwake) LoadData();
}

void SavedListString::LoadData()
{
    indexSaved = vx::SaveGame::LoadInt(uniqueID, 0);
}

std::string SavedListString::GetCurrentItem()
{
    if (list.empty()) {
        vx::Log::Error("List is empty, will return an empty string");
        return std::string();
    }
    const int last = int(list.size()) - 1;
    // A saved position can outlast the list it belonged to: position 5 with three strings becomes
    // 2.
    if (indexSaved < 0) indexSaved = 0;
    if (indexSaved > last) indexSaved = last;
    return list[size_t(indexSaved)];
}

std::string SavedListString::GetNextItem()
{
    if (list.empty()) {
        vx::Log::Error("List is empty, will return an empty string");
        return std::string();
    }
    std::string item = GetCurrentItem();
    UpdateIndex();
    return item;
}

void SavedListString::UpdateIndex()
{
    if (list.empty()) return;
    indexSaved = (indexSaved + 1) % int(list.size());
    // The remainder keeps its sign in C++, so a negative position can survive the step: -5 with
    // three strings gives -1, which becomes 0.
    if (indexSaved < 0) indexSaved = 0;
    if (autoSave) SaveData();
}

void SavedListString::SaveData()
{
    vx::SaveGame::SaveInt(uniqueID, indexSaved);
}

void SavedListString::DeleteData_dddddddddddddddddddddddddddd()
{
    vx::SaveGame::Delete(uniqueID);
    indexSaved = 0;
}

} // namespace vexlo
