/*
 * Decides when progress moves between memory and the save store. A full save gathers the points,
 * the player's data and the shop before one flush; the pause path stores only the shop before
 * flushing.
 */
#include "game/shop/save_manager_vexlo.h"

#include "engine/log/log.h"
#include "engine/storage/save_game.h"
#include "engine/storage/stored_settings.h"
#include "game/core/managers_refs.h"
#include "game/snake/io_player_data.h"
#include "game/snake/snake_refs_core.h"

namespace vexlo {
namespace {

IOPlayerData* LocalPlayerData(ManagersRefs* refs)
{
    // A missing link anywhere in this chain gives null, and the callers then skip the player's
    // data.
    if (!refs) refs = ManagersRefs::instance;
    return refs && refs->localPlayer ? refs->localPlayer->ioPlayerData : nullptr;
}

} // namespace

void SaveManagerVexlo::Awake()
{
    if (autoLoadAwake) LoadAllData(true);
}

void SaveManagerVexlo::LoadAllData(bool onlyFirstTime)
{
    // The flag is static, so a new manager after a scene load returns here instead of reading over
    // the progress in memory.
    if (isDataLoaded && onlyFirstTime) return;
    isDataLoaded = true;
    if (IOPlayerData* data = LocalPlayerData(managersRefs)) data->LoadData();
}

bool SaveManagerVexlo::SaveAllData()
{
    if (savePointsData) savePointsData();
    if (IOPlayerData* data = LocalPlayerData(managersRefs)) data->SaveData();
    if (saveShopCatalogue) saveShopCatalogue();
    return vx::SaveGame::Flush();
}

void SaveManagerVexlo::OnApplicationPause(bool paused)
{
    if (!paused) return;
    if (saveShopCatalogue) saveShopCatalogue();
    vx::Log::Info("Saving shop on pause");
    // A phone may end a backgrounded app without warning: whatever is in memory goes out now.
    vx::SaveGame::Flush();
    vx::StoredSettings::Save();
}

} // namespace vexlo
