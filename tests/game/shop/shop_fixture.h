#pragma once
// A skin catalogue built in code over a private save directory, so tests can save, "restart"
// (the store reloads from disk) and load again.

#include "engine/log/log.h"
#include "engine/storage/save_game.h"
#include "engine/storage/storage.h"
#include "game/gui/one_method_gui_button_notification.h"
#include "game/shop/shop_items.h"
#include "game/shop/shop_statics.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace vexlo::testing {

/// A temporary data directory for the stores, removed afterwards.
class ShopSaveDirectory
{
public:
    ShopSaveDirectory()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vexlo-shop-XXXXXX").string();
        if (mkdtemp(pattern.data())) dir = pattern;
        vx::Storage::SetDirectory(dir);
    }
    ~ShopSaveDirectory()
    {
        vx::Storage::SetDirectory("");
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::string dir;
};

/// One item on "Points_Achievement" (threshold < 0: no achievement).
inline ShopSingleItem MakeShopItem(const std::string& id, int threshold, int price = 100)
{
    ShopSingleItem item;
    item.displayName = "Skin " + id;
    item.uniqueSaveID = "ShopSkin_" + id;
    item.skinID = id;
    item.shopIcon = "skin/" + id;
    item.price = price;
    if (threshold >= 0) {
        item.isAchievementType = true;
        item.achievemntTypeUniqueSaveID = "Points_Achievement";
        item.achievementPointsToUnlock = threshold;
    }
    return item;
}

class ShopCatalogueTest : public ::testing::Test
{
protected:
    void TearDown() override { ResetShopStatics(); }

    /// "start" (start-unlocked and start-selected) followed by items with these thresholds,
    /// named "a", "b", "c", ... ; the catalogue is loaded.
    ShopItems& Make(std::initializer_list<int> thresholds)
    {
        shop.shopItemsList.clear();
        ShopSingleItem start = MakeShopItem("start", -1, 0);
        start.startUnlocked = start.startSelected = true;
        shop.shopItemsList.push_back(start);
        char name = 'a';
        for (int t : thresholds)
            shop.shopItemsList.push_back(MakeShopItem(std::string(1, name++), t));
        AchievementType points;
        points.uniqueSaveID = "Points_Achievement";
        points.descriptionBeforeValue = "Reach";
        points.descriptionAfterValue = "% in one game";
        shop.achievementTypesList = {points};
        shop.LoadAllData(false);
        return shop;
    }
    /// A new process: the store forgets its memory and reads the file written by the last
    /// flush; the catalogue's runtime state is rebuilt from it.
    void Restart()
    {
        ASSERT_TRUE(vx::SaveGame::Flush());
        vx::Storage::Reset();
        for (ShopSingleItem& item : shop.shopItemsList)
            item.savedData = {};
        shop._coins = 0;
        shop.LoadAllData(false);
    }
    ShopSingleItem& Item(const std::string& id) { return *shop.GetItem("ShopSkin_" + id); }
    int SelectedCount() const
    {
        int n = 0;
        for (const ShopSingleItem& item : shop.shopItemsList)
            n += item.savedData.isSelected;
        return n;
    }

    ShopSaveDirectory saves;
    vx::LogCapture log;
    ShopItems shop;
};

} // namespace vexlo::testing
