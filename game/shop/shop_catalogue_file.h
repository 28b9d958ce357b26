#pragma once
// The shop catalogue file (data/shop.json): its items, prices and achievements.

#include <string>

namespace vexlo {

class ShopItems;

/// Reads the catalogue into `out` (its item and achievement lists; the other fields keep their
/// values). The file holds
///   {"achievements": [{"id", "descriptionBeforeValue", "descriptionAfterValue",
///                      "showSumOfTotalText"?, "developerDescription"?}, ...],
///    "items": [{"skin", "displayName", "price", "achievement"?, "threshold"?,
///               "startUnlocked"?, "startSelected"?, "enabled"?}, ...]}
/// Each item's save id is "ShopSkin_" + skin and its icon "skin/" + skin. At least one item;
/// skin ids unique, lower-case letters, digits and '_'; exactly one startSelected item, which
/// is also startUnlocked; an item with an achievement names a listed one and has a threshold.
/// On failure `out` is unchanged and `error` names the file, the field and what was expected.
bool LoadShopCatalogueFromText(const std::string& text, const std::string& sourceName, ShopItems& out,
                               std::string& error);
/// The same from a file.
bool LoadShopCatalogue(const std::string& path, ShopItems& out, std::string& error);

/// The save key of the item standing for a skin.
std::string ShopItemSaveIDForSkin(const std::string& skinID);

} // namespace vexlo
