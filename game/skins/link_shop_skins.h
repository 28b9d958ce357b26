#pragma once
// Linking the shop catalogue to the skins it sells.

#include <string>

namespace vexlo {

class ShopItems;
class SnakeSkinsListSO;

/// Points every catalogue item's `vexloSkinSO` at the skin its `skinID` names. False at the
/// first unknown id, with `error` naming the catalogue file, the item's field and the id; the
/// items linked before it keep their skins.
bool LinkShopSkins(ShopItems& shopItems, const SnakeSkinsListSO& skins, std::string& error,
                   const std::string& catalogueName = "data/shop.json");

} // namespace vexlo
