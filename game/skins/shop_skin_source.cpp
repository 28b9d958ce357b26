/*
 * Picks the player's skin from the shop's selection, with the first entry of the skin list as the
 * fallback.
 */
#include "game/skins/shop_skin_source.h"

#include "game/core/managers_refs.h"
#include "game/shop/shop_items.h"
#include "game/skins/snake_skins_list_so.h"

namespace vexlo {

const SnakeSkinSO* SelectedShopSkin(const ManagersRefs* refs)
{
    if (!refs) return nullptr;
    // A selected item ends the search even when its skin pointer is null.
    if (refs->shopItems)
        if (const ShopSingleItem* item = refs->shopItems->GetSelectedItem()) return item->vexloSkinSO;
    if (!refs->snakeSkinsListSO || refs->snakeSkinsListSO->list.empty()) return nullptr;
    return &refs->snakeSkinsListSO->list.front();
}

} // namespace vexlo
