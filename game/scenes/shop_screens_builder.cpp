#include "game/scenes/shop_screens_builder.h"

#include "game/core/managers_refs.h"
#include "game/scenes/game_data.h"
#include "game/shop/save_manager_vexlo.h"
#include "game/shop/shop_items.h"

namespace vexlo {

void ShopScreensBuilder::Build(vx::World& world, ManagersRefs& refs, const GameSceneValues& values)
{
    (void)world;
    (void)values;
    ShopItems& shopItems = GameData::Get().shopItems;
    refs.shopItems = &shopItems;
    refs.shopItemsContainer = &GameData::Get().shopItemsContainer;
    shopItems.OnEnable();
    if (refs.saveManagerVexlo)
        refs.saveManagerVexlo->saveShopCatalogue = [&shopItems] { shopItems.SaveAllData(); };
}

} // namespace vexlo
