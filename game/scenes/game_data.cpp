/*
 * Loads the game's catalogues from JSON files into one shared GameData. Load reads everything into
 * locals and returns false at the first failure, so the shared data is replaced only once every
 * file has loaded. The order matters where one catalogue is checked or linked against another.
 */
#include "game/scenes/game_data.h"

#include "engine/storage/data_path.h"
#include "game/gui/tips_manager_vexlo.h"
#include "game/levels/levels_catalogue_file.h"
#include "game/shop/shop_catalogue_file.h"
#include "game/skins/link_shop_skins.h"

namespace vexlo {

GameData& GameData::Get()
{
    static GameData data;
    return data;
}

bool GameData::Load(std::string& error)
{
    SnakeSizeListSO sizes;
    if (!sizes.Load(vx::DataPath("snake_sizes.json"), error)) return false;
    SnakeSkinsListSO skins;
    if (!skins.Load(vx::DataPath("skins.json"), error)) return false;
    NameFromListGeneratorZarnik names;
    if (!NameFromListGeneratorZarnik::LoadFromFile(vx::DataPath("names.json"), names, error)) return false;
    std::string tipsUniqueID;
    std::vector<std::string> tipKeys;
    if (!TipsManagerVexlo::LoadFromFile(vx::DataPath("tips.json"), tipsUniqueID, tipKeys, error)) return false;
    ShopItems shopItems;
    if (!LoadShopCatalogue(vx::DataPath("shop.json"), shopItems, error)) return false;
    // Needs both the shop items and the skins, so it follows their loads and precedes the moves
    // below.
    if (!LinkShopSkins(shopItems, skins, error, vx::DataPath("shop.json"))) return false;
    ThreeMinLevelsManager levels;
    if (!LoadLevelsCatalogue(vx::DataPath("levels.json"), levels, error)) return false;
    EnergySkinsCatalogue energySkins;
    if (!LoadEnergySkins(vx::DataPath("energy_skins.json"), energySkins, error)) return false;
    GroundSkinsCatalogue groundSkins;
    if (!LoadGroundSkins(vx::DataPath("grounds.json"), energySkins, groundSkins, error)) return false;
    Get().snakeSizes = std::move(sizes);
    Get().snakeSkins = std::move(skins);
    Get().shopItems = std::move(shopItems);
    // Points at the shared instance's items, not at the local, which is gone when Load returns.
    Get().shopItemsContainer.shopItems = &Get().shopItems;
    Get().tipsUniqueID = std::move(tipsUniqueID);
    Get().tipKeys = std::move(tipKeys);
    Get().names = std::move(names);
    // Levels are moved field by field, leaving the manager's other members as they were; clearing
    // isDataLoaded marks its data as not loaded after the list is replaced.
    Get().levels.proceduralSuffix = std::move(levels.proceduralSuffix);
    Get().levels.levelsList = std::move(levels.levelsList);
    Get().levels.isDataLoaded = false;
    Get().energySkins = std::move(energySkins);
    Get().groundSkins = std::move(groundSkins);
    return true;
}

} // namespace vexlo
