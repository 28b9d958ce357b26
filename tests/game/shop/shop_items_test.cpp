// The skin catalogue: selection, achievement unlock queues, browsing, buying and its saved
// records through the real save-game store.
#include "shop_fixture.h"

#include <vector>

namespace vexlo::testing {
namespace {

// Exercises the catalogue's rules: which skin is worn, how points unlock skins, how browsing
// differs from selecting, what a purchase costs, and what is saved. Tests build a small catalogue
// with Make, change it through the public calls and count the static events that ShopItems raises.
// Saved state is read straight from the store, while Restart writes it to disk, clears the runtime
// state and loads again. That separates what was really saved from what existed only in memory.
TEST_F(ShopCatalogueTest, AFreshInstallWearsTheStartSkinWithoutSavingItAsSelected)
{
    Make({10, 20});
    EXPECT_EQ(shop.GetSelectedItem(), &Item("start"));
    EXPECT_EQ(SelectedCount(), 0) << "start-selected is read, not written into the record";
    shop.SaveAllData();
    EXPECT_FALSE(vx::SaveGame::Load("ShopSkin_start", ShopSingleItemSavedData{}).isSelected);
    EXPECT_TRUE(vx::SaveGame::Load("ShopSkin_start", ShopSingleItemSavedData{}).isUnlocked);

    // Written straight into the record, so no unlock event or dot gets in the way of the selection
    // checks.
    Item("a").savedData.isUnlocked = true;
    int changes = 0;
    ShopItems::SelectedItemChanged.Add([&] { ++changes; });
    EXPECT_EQ(shop.SelectItem(&Item("a")), &Item("start")) << "returns the previous selection";
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(vx::SaveGame::Load("ShopSkin_a", ShopSingleItemSavedData{}).isSelected) << "saved at once";

    Restart();
    EXPECT_EQ(shop.GetSelectedItem(), &Item("a"));
    EXPECT_EQ(SelectedCount(), 1);
}

TEST_F(ShopCatalogueTest, WithoutAStartSkinTheFirstItemIsUnlockedAndSelectedWithAnError)
{
    Make({10});
    // Both start flags and the record have to go, because loading has already marked this item as
    // unlocked. Only then is there neither a worn skin nor a start skin to fall back on.
    shop.shopItemsList[0].startSelected = false;
    shop.shopItemsList[0].startUnlocked = false;
    shop.shopItemsList[0].savedData = {};
    EXPECT_EQ(shop.GetSelectedItem(), &shop.shopItemsList[0]);
    // Unlike the start skin, which is only read, this last fallback is written into the item's
    // record.
    EXPECT_TRUE(shop.shopItemsList[0].savedData.isUnlocked && shop.shopItemsList[0].savedData.isSelected);
    EXPECT_TRUE(
        log.ContainsError("no selected item found in shop items list, will select  first item =True"));

    shop.shopItemsList[0].savedData = {};
    // With the fallback switched off the result is null, so callers have to be ready for that.
    shop.ensureAnItemIsSelected = false;
    EXPECT_EQ(shop.GetSelectedItem(), nullptr);
    EXPECT_TRUE(log.ContainsError("will select  first item =False"));
}

TEST_F(ShopCatalogueTest, ExactlyOneSkinIsSelectedAfterAnySequenceAndARestart)
{
    Make({10, 20, 30});
    // One update unlocks one skin, so two updates to 40 unlock "a" (10) and "b" (20). "c" (30)
    // stays locked although 40 is past it, and the browsing steps below rely on that.
    shop.SetPointsOfAchievementTypeNoSave("Points_Achievement", 40);
    shop.SetPointsOfAchievementTypeNoSave("Points_Achievement", 40);
    shop.SelectItem(&Item("b"));
    shop.SelectAndORTemporarySelectNextItem();     // onto "c": locked, browsed only
    shop.SelectAndORTemporarySelectPreviousItem(); // back onto "b"
    shop.SelectAndORTemporarySelectPreviousItem(); // onto "a": unlocked, selected
    EXPECT_EQ(SelectedCount(), 1);
    EXPECT_EQ(shop.GetSelectedItem(), &Item("a"));
    Restart();
    EXPECT_EQ(SelectedCount(), 1);
    EXPECT_EQ(shop.GetSelectedItem(), &Item("a"));
}

TEST_F(ShopCatalogueTest, AGameReachingAQuarterUnlocksTheTenAndTwentySkinsOnTheUpdatesThatReachThem)
{
    // The names follow the argument order, so "a" needs 30, "b" 10 and "c" 20.
    Make({30, 10, 20}); // queue order comes from the thresholds, not the catalogue
    std::vector<std::string> unlocked;
    ShopItems::UnlockedNewItem.Add([&](ShopSingleItem* item) { unlocked.push_back(item->skinID); });
    struct Update
    {
        int percent;
        std::vector<std::string> unlockedSoFar;
    };
    // Each row lists everything unlocked up to that point, not just what is new. The step from 19
    // to 21 jumps over 20 and must still unlock "c", so reaching a threshold means being at or
    // above it.
    const Update updates[] = {
        {0, {}}, {5, {}}, {9, {}}, {10, {"b"}}, {12, {"b"}}, {19, {"b"}}, {21, {"b", "c"}}, {25, {"b", "c"}},
    };
    for (const Update& u : updates) {
        shop.SetPointsOfAchievementTypeNoSave("Points_Achievement", u.percent);
        EXPECT_EQ(unlocked, u.unlockedSoFar) << "after the update to " << u.percent;
    }
    EXPECT_FALSE(Item("a").savedData.isUnlocked) << "30 is never reached in this game";
    // The points are set, not added up: the highscore is the last and largest value, 25, and not
    // the sum of the updates.
    EXPECT_EQ(shop.GetAchievementTypeByID("Points_Achievement")->savedData.achievementHighscore, 25);

    // The dots: the tile's at once, the shop button's now and again with the next save.
    EXPECT_TRUE(vx::SaveGame::LoadBool("ItemUnlockedNotification_ShopSkin_b"));
    EXPECT_TRUE(vx::SaveGame::LoadBool("ItemUnlockedNotification_ShopSkin_c"));
    EXPECT_FALSE(vx::SaveGame::Exists("ItemUnlockedNotification_ShopSkin_a"));
    EXPECT_TRUE(shop.GetShopButtonNotificationExists());
    // The shop button has a single dot record, so the later unlock "c" has replaced "b" as its
    // source. The tiles keep one record per skin.
    EXPECT_EQ(OneMethodGUIButtonNotification::LoadV1Data("ShopButtonNotification").sourceItemID,
              "ShopSkin_c");
    EXPECT_TRUE(shop._delayedSaveShowButtonNotification);
    // Hiding the dot and then saving shows what the pending flag does: the save puts the dot back
    // once and clears the flag.
    shop.HideShopButtonNotification();
    shop.SaveAllData();
    EXPECT_TRUE(shop.GetShopButtonNotificationExists()) << "the delayed dot is stored by the save";
    EXPECT_FALSE(shop._delayedSaveShowButtonNotification);
    EXPECT_TRUE(log.Contains("no shop top bar notification exists")) << "no screen: warned, still unlocked";
}

TEST_F(ShopCatalogueTest, ACounterPastSeveralThresholdsUnlocksOnePerUpdateCheapestFirst)
{
    // Here "a" needs 20, "b" 30 and "c" 10, so the expected order is "c", "a", "b".
    Make({20, 30, 10});
    std::vector<std::string> unlocked;
    ShopItems::UnlockedNewItem.Add([&](ShopSingleItem* item) { unlocked.push_back(item->skinID); });
    shop.SetPointsOfAchievementTypeNoSave("Points_Achievement", 50);
    EXPECT_EQ(unlocked, (std::vector<std::string>{"c"}));
    shop.SetPointsOfAchievementTypeNoSave("Points_Achievement", 50);
    shop.SetPointsOfAchievementTypeNoSave("Points_Achievement", 50);
    // The fourth update finds the queue empty and must neither fail nor report a skin twice.
    shop.SetPointsOfAchievementTypeNoSave("Points_Achievement", 50);
    EXPECT_EQ(unlocked, (std::vector<std::string>{"c", "a", "b"}));

    // Adding returns the new total: 50 + 7 = 57. The next sum would go beyond the int range, so
    // the total stops at INT_MAX.
    EXPECT_EQ(shop.addPointsToAchievementTypeNoSave("Points_Achievement", 7), 57);
    EXPECT_EQ(shop.addPointsToAchievementTypeNoSave("Points_Achievement", INT_MAX), INT_MAX) << "saturates";
}

TEST_F(ShopCatalogueTest, UnknownIdsAreLoggedAndChangeNothing)
{
    Make({10});
    // 99 is far above the threshold of "a", so "a" would unlock if points for an unknown id were
    // credited to another achievement.
    shop.SetPointsOfAchievementTypeNoSave("NoSuchAchievement", 99);
    EXPECT_TRUE(log.ContainsError("achievement type not found, make sure it exists in the store"));
    EXPECT_FALSE(Item("a").savedData.isUnlocked);
    EXPECT_EQ(shop.GetItem("ShopSkin_nothing"), nullptr);
    EXPECT_TRUE(log.ContainsError("Item ID NOT FIND IN SHOP ITEMS LIST"));
    ShopSingleItem stranger = MakeShopItem("stranger", 5);
    // An item from outside the list yields 0 and an error, so the result can still be used as an
    // index into a list that is not empty.
    EXPECT_EQ(shop.GetItemIndex(&stranger), 0);
    EXPECT_TRUE(log.ContainsError("Selected item didn't match any item in the list, will return 0"));
}

TEST_F(ShopCatalogueTest, BrowsingWrapsAndOnlySelectAndBrowseOntoAnUnlockedSkinChangesTheSelection)
{
    Make({10, 20, 30}); // start, a, b, c
    int browsed = 0, selected = 0;
    ShopItems::TemporarySelectedItemChanged.Add([&] { ++browsed; });
    ShopItems::SelectedItemChanged.Add([&] { ++selected; });

    EXPECT_EQ(shop.GetTemporaryOrSelectedItemIndex(), 0) << "nothing browsed: the selected skin's index";
    // With nothing browsed yet, stepping starts from the worn skin at index 0, and one step back
    // wraps to index 3, "c".
    shop.TemporarySelectPreviousItem();
    EXPECT_EQ(shop.GetTemporarySelectedItem(), &Item("c")) << "first wraps to last";
    shop.TemporarySelectNextItem();
    EXPECT_EQ(shop.GetTemporarySelectedItem(), &Item("start")) << "last wraps to first";
    EXPECT_EQ(browsed, 2);

    // Stepping onto a locked skin moves only the browsed item. The worn skin stays, no selection
    // event is raised and nothing is written.
    shop.SelectAndORTemporarySelectNextItem(); // "a" is locked
    EXPECT_EQ(shop.GetTemporarySelectedItem(), &Item("a"));
    EXPECT_EQ(shop.GetSelectedItem(), &Item("start"));
    EXPECT_EQ(selected, 0);
    EXPECT_FALSE(vx::SaveGame::Exists("ShopSkin_a")) << "browsing saves nothing";

    Item("b").savedData.isUnlocked = true;
    // The step goes on from the browsed "a", not from the worn "start". It therefore lands on "b",
    // which is unlocked and so gets selected and saved.
    shop.SelectAndORTemporarySelectNextItem();
    EXPECT_EQ(shop.GetSelectedItem(), &Item("b"));
    EXPECT_EQ(selected, 1);
    EXPECT_TRUE(vx::SaveGame::Load("ShopSkin_b", ShopSingleItemSavedData{}).isSelected) << "saved at once";
}

TEST_F(ShopCatalogueTest, BuyingNeedsEnoughCoinsAndPaysOnce)
{
    Make({10, 20});
    struct Case
    {
        int coins;
        int price;
        bool bought;
        int coinsAfter;
    };
    // Covers the edges: coins equal to the price are enough (100 - 100 = 0), one coin short is
    // refused and costs nothing, and a price of 0 works with an empty purse.
    const Case cases[] = {{100, 100, true, 0}, {99, 100, false, 99}, {0, 0, true, 0}, {250, 100, true, 150}};
    for (const Case& c : cases) {
        ShopSingleItem& item = Item("a");
        // Clears the ownership left by the previous case, since an owned skin would be accepted
        // without payment.
        item.savedData = {};
        item.price = c.price;
        shop._coins = c.coins;
        EXPECT_EQ(shop.TryBuyItem(&item), c.bought) << c.coins << " coins, price " << c.price;
        EXPECT_EQ(shop.Coins(), c.coinsAfter);
        EXPECT_EQ(item.savedData.isUnlocked, c.bought);
        EXPECT_EQ(vx::SaveGame::LoadInt("shopCoinsCount", -1), c.bought ? c.coinsAfter : -1)
            << "saved only on a purchase";
        // Without this, the refused second case would read the 0 saved by the first purchase
        // instead of the -1 that stands for nothing saved.
        vx::SaveGame::Delete("shopCoinsCount");
    }
    shop._coins = 500;
    Item("b").savedData.isUnlocked = true;
    // Buying an owned skin counts as a success, so true does not mean that coins were spent.
    EXPECT_TRUE(shop.TryBuyItem(&Item("b")));
    EXPECT_EQ(shop.Coins(), 500) << "an owned skin is not paid for again";
    EXPECT_EQ(shop.GetSelectedItem(), &Item("start")) << "buying does not select";
}

TEST_F(ShopCatalogueTest, EverythingSurvivesARestartAndQueuesAreRebuiltFromWhatWasSaved)
{
    Make({10, 20, 30});
    shop._coins = 340;
    shop.SetPointsOfAchievementTypeNoSave("Points_Achievement", 15); // unlocks "a"
    // The counter may fall again, as it does for a weaker game. The highscore keeps 15 while the
    // collected points become 12, and both values are checked after the restart.
    shop.SetPointsOfAchievementTypeNoSave("Points_Achievement", 12);
    shop.SelectItem(&Item("a"));                                     // saves everything
    // Setting points does not save. This unlock of "b" comes after the last save, so the restart
    // must lose it.
    shop.SetPointsOfAchievementTypeNoSave("Points_Achievement", 25); // "b", not saved

    Restart();
    EXPECT_EQ(shop.Coins(), 340);
    EXPECT_EQ(shop.GetSelectedItem(), &Item("a"));
    EXPECT_TRUE(Item("a").savedData.isUnlocked);
    EXPECT_FALSE(Item("b").savedData.isUnlocked) << "lost with the unsaved state";
    const AchievementTypeSavedData counter = shop.GetAchievementTypeByID("Points_Achievement")->savedData;
    EXPECT_EQ(counter.collectedPoints, 12);
    EXPECT_EQ(counter.achievementHighscore, 15);
    // The queue is rebuilt from the items still locked, "b" and "c". "a" was saved as unlocked and
    // must not be queued again.
    ASSERT_EQ(shop.achievementToLockedShopItemsDictionary["Points_Achievement"].size(), 2u);
    // Exactly 20 is enough for "b", as a threshold counts as reached when the points equal it.
    shop.SetPointsOfAchievementTypeNoSave("Points_Achievement", 20);
    EXPECT_TRUE(Item("b").savedData.isUnlocked) << "queued again and unlocked at the next qualifying update";
}

TEST_F(ShopCatalogueTest, BadOrVanishedSavedRecordsFallBackToFreshStateAndTheStartSkin)
{
    Make({10, 20, 30});
    // A text where a bool belongs makes the record unusable, so the item must come back as locked.
    vx::SaveGame::SaveRecord("ShopSkin_a", {{"isUnlocked", "yes"}});
    vx::SaveGame::SaveInt("Points_Achievement", 7); // a record key holding the wrong type
    vx::SaveGame::SaveInt("shopCoinsCount", -50);
    // Two records both claim to be worn. The first in catalogue order, "b", wins, and the mark on
    // "c" is dropped during loading so that one selected skin remains.
    vx::SaveGame::Save("ShopSkin_b", ShopSingleItemSavedData{true, true});
    vx::SaveGame::Save("ShopSkin_c", ShopSingleItemSavedData{true, true}); // two marked as worn
    Restart();
    EXPECT_FALSE(Item("a").savedData.isUnlocked);
    EXPECT_EQ(shop.GetAchievementTypeByID("Points_Achievement")->savedData.collectedPoints, 0);
    EXPECT_EQ(shop.Coins(), 0) << "a negative balance is refused";
    EXPECT_EQ(shop.GetSelectedItem(), &Item("b")) << "the first of the two";
    EXPECT_EQ(SelectedCount(), 1);
}

TEST_F(ShopCatalogueTest, AWornSkinThatLeftTheCatalogueGivesWayToTheStartSkin)
{
    Make({10, 20});
    // The record is marked as worn, but no catalogue item has this id, so it cannot take part in
    // the selection.
    vx::SaveGame::Save("ShopSkin_removed", ShopSingleItemSavedData{true, true});
    Restart();
    EXPECT_EQ(shop.GetSelectedItem(), &Item("start"));
    // The start skin is worn as a fallback without being marked in its record, hence a count of 0.
    EXPECT_EQ(SelectedCount(), 0);
}

TEST_F(ShopCatalogueTest, TextsAroundTheThreshold)
{
    Make({25});
    // A reference into the catalogue's own list, so the changes below also affect the text built
    // through the shop.
    AchievementType& points = *shop.GetAchievementTypeByID("Points_Achievement");
    EXPECT_EQ(ShopItemsLocalization::GetAchievementDescription(shop, Item("a")), "Reach 25 % in one game ");
    // The two texts space their parts differently: this one puts two spaces on each side of the
    // value, the one above only one. The comparison is exact, so the spaces count.
    EXPECT_EQ(points.GetDescriptionString("25"), "Reach  25  % in one game");
    // Switches on a second line with the progress so far against the threshold, here 12 / 25.
    points.showSumOfTotalText = true;
    points.savedData.collectedPoints = 12;
    EXPECT_EQ(ShopItemsLocalization::GetAchievementDescription(shop, Item("a")),
              "Reach 25 % in one game \n 12 / 25");
    EXPECT_EQ(points.GetDescriptionString("25"), "Reach  25  % in one game\n 12 / 25");
    EXPECT_EQ(ShopItemsLocalization::GetUnlockedItemTopNotification(Item("a")), "Unlocked Skin a!");
    EXPECT_EQ(Item("a").GetSelectedString(), "Selected Skin a");
}

TEST_F(ShopCatalogueTest, TheNewSkinWindowIsPendingOnceAfterAnUnlock)
{
    Make({10});
    EXPECT_FALSE(shop.TryShowNewItemUnlockedModal());
    // The unlock stores the item as pending. The first attempt to show the window uses it up, so
    // the second finds nothing and returns false.
    shop.UnlockItemNoSave(&Item("a"));
    EXPECT_EQ(shop.newUnlockedShopItem, &Item("a"));
    EXPECT_TRUE(shop.TryShowNewItemUnlockedModal());
    EXPECT_FALSE(shop.TryShowNewItemUnlockedModal());
}

TEST_F(ShopCatalogueTest, ValidationReportsDuplicateIdsAndSeveralStartSkins)
{
    Make({10, 20});
    EXPECT_TRUE(shop.ValidateCatalogue());
    // Gives "b" the id of "a". With "start" already start-selected, the next line makes a second
    // start skin, and one validation call has to report both problems instead of stopping at the
    // first.
    shop.shopItemsList[2].uniqueSaveID = shop.shopItemsList[1].uniqueSaveID;
    shop.shopItemsList[2].startSelected = true;
    EXPECT_FALSE(shop.ValidateCatalogue());
    EXPECT_TRUE(log.ContainsError(" two shop items have the same id - items = Skin a - Skin b"));
    EXPECT_TRUE(log.ContainsError("more than one items are set to start selected"));
}

} // namespace
} // namespace vexlo::testing
