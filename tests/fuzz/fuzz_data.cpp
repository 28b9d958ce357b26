// Feeds arbitrary bytes to the loaders of the data files (the size table, the name list and the
// shop catalogue, chosen by the first byte): a bad file is refused with a message naming it, and
// a table that loads is usable as the game uses it.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/ai/name_from_list_generator_zarnik.h"
#include "game/shop/shop_catalogue_file.h"
#include "game/shop/shop_items.h"
#include "game/snake/snake_size_list_so.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string error;
    if (data[0] & 2) {
        vexlo::ShopItems shop;
        if (!vexlo::LoadShopCatalogueFromText(text, "shop.json", shop, error)) {
            if (error.find("shop.json") == std::string::npos || !shop.shopItemsList.empty()) std::abort();
            return 0;
        }
        // A catalogue that loads has one start skin, unlocked, and ids the save game can hold.
        int startSelected = 0;
        for (const vexlo::ShopSingleItem& item : shop.shopItemsList) {
            startSelected += item.startSelected;
            if (item.startSelected && !item.startUnlocked) std::abort();
            if (item.uniqueSaveID.rfind("ShopSkin_", 0) != 0) std::abort();
        }
        if (shop.shopItemsList.empty() || startSelected != 1 || !shop.ValidateCatalogue()) std::abort();
        return 0;
    }
    if (data[0] & 1) {
        vexlo::NameFromListGeneratorZarnik names;
        if (!vexlo::NameFromListGeneratorZarnik::LoadFromJson(text, "names.json", names, error)) {
            if (error.find("names.json") == std::string::npos) std::abort();
        }
        return 0;
    }
    vexlo::SnakeSizeListSO sizes;
    if (!sizes.LoadFromText(text, "snake_sizes.json", error)) {
        if (error.find("snake_sizes.json") == std::string::npos || !sizes.list.empty()) std::abort();
        return 0;
    }
    if (sizes.list.empty()) std::abort();
    for (int level = -2; level < int(sizes.list.size()) + 2; ++level)
        (void)sizes.GetSnakeSizeSO(level);
    return 0;
}
