/*
 * Empties the shop's static event lists, nulls its screen pointers and sets its switches to fixed
 * values.
 */
#include "game/shop/shop_statics.h"

#include "game/shop/menu_skin_rv_manager.h"
#include "game/shop/om_gui_shop_items.h"
#include "game/shop/shop_gui_manager.h"
#include "game/shop/shop_items.h"
#include "game/shop/skins_shop_rv_manager.h"

namespace vexlo {

void ResetShopStatics()
{
    ShopItems::SelectedItemChanged.Clear();
    ShopItems::TemporarySelectedItemChanged.Clear();
    ShopItems::UnlockedNewItem.Clear();
    OMGUI_ShopItems::instance = nullptr;
    ShopGUIManager::instance = nullptr;
    // Matches the flag's initializer in its class, so the video offer is allowed again.
    SkinsShopRVManager::rvButtonAllowed = true;
    MenuSkinRVManager::isFeatureEnabled = true;
    MenuSkinRVManager::startLongerEnoughTimePassed = false;
}

} // namespace vexlo
