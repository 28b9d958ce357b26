#include "game/shop/shop_statics.h"

#include "game/shop/shop_items.h"

namespace vexlo {

void ResetShopStatics()
{
    ShopItems::SelectedItemChanged.Clear();
    ShopItems::TemporarySelectedItemChanged.Clear();
    ShopItems::UnlockedNewItem.Clear();
}

} // namespace vexlo
