/*
 * Resolves the skin ids of the catalogue items to skin pointers in list order and stops at the
 * first id that is not found.
 */
#include "game/skins/link_shop_skins.h"

#include "game/shop/shop_items.h"
#include "game/skins/snake_skins_list_so.h"

namespace vexlo {

bool LinkShopSkins(ShopItems& shopItems, const SnakeSkinsListSO& skins, std::string& error,
                   const std::string& catalogueName)
{
    for (size_t i = 0; i < shopItems.shopItemsList.size(); ++i) {
        ShopSingleItem& item = shopItems.shopItemsList[i];
        item.vexloSkinSO = skins.Find(item.skinID);
        if (!item.vexloSkinSO) {
            // The index counts from zero, so the third item is reported as items[2].
            error = catalogueName + ": field \"items[" + std::to_string(i) + "].skin\": unknown skin id \"" +
                    item.skinID + "\" (expected an id of data/skins.json)";
            return false;
        }
    }
    return true;
}

} // namespace vexlo
