// The catalogue in the real game scene: fed by the score, saved at the save manager's moments,
// and the player's choice kept across a restart of the game.
#include "../game_scene_fixture.h"
#include "shop_fixture.h"

#include "game/score/progress_and_score_manager_vexlo.h"
#include "game/shop/save_manager_vexlo.h"

namespace vexlo::testing {
namespace {

class ShopInScene : public GameScene
{
protected:
    ShopSaveDirectory saves;
};

TEST_F(ShopInScene, ScoreUpdatesFeedTheProgressAchievementAndTheSaveMomentsWriteTheCatalogue)
{
    LoadWaiting();
    ShopItems& shop = *refs().shopItems;
    ASSERT_EQ(refs().shopItemsContainer->shopItems, &shop);
    EXPECT_EQ(shop.GetSelectedItem()->skinID, "classic");
    ProgressAndScoreManagerVexlo& progress = *refs().progressAndScoreManager;
    const ShopSingleItem& first = shop.shopItemsList[1];

    // Just under the first threshold, then on it: the percentage of the target, rounded down.
    const int64_t justUnder = (first.achievementPointsToUnlock * progress.targetScore) / 100 - 1;
    progress.UpdatePlayerScore(justUnder);
    EXPECT_EQ(shop.GetAchievementTypeByID("Points_Achievement")->savedData.collectedPoints,
              first.achievementPointsToUnlock - 1);
    EXPECT_FALSE(first.savedData.isUnlocked);
    progress.UpdatePlayerScore(justUnder + 1);
    EXPECT_TRUE(first.savedData.isUnlocked);
    EXPECT_FALSE(vx::SaveGame::Exists(first.uniqueSaveID)) << "unlocks wait for a save moment";

    refs().saveManagerVexlo->OnApplicationPause(true);
    vx::Storage::Reset(); // what the disk holds
    EXPECT_TRUE(vx::SaveGame::Load(first.uniqueSaveID, ShopSingleItemSavedData{}).isUnlocked);
    EXPECT_EQ(vx::SaveGame::Load("Points_Achievement", AchievementTypeSavedData{}).achievementHighscore,
              first.achievementPointsToUnlock);
    EXPECT_TRUE(vx::SaveGame::LoadBool("ShopButtonNotification"));

    shop.SetCoins(77);
    ASSERT_TRUE(refs().saveManagerVexlo->SaveAllData());
    vx::Storage::Reset();
    EXPECT_EQ(vx::SaveGame::LoadInt("shopCoinsCount"), 77);
}

TEST_F(ShopInScene, EachGamePaysOneCoinPerPercentItReachesOnce)
{
    LoadWaiting();
    ShopItems& shop = *refs().shopItems;
    ProgressAndScoreManagerVexlo& progress = *refs().progressAndScoreManager;
    const int64_t percent = progress.targetScore / 100;
    struct Update
    {
        int64_t points;
        int coins;
    };
    const Update updates[] = {
        {0, 0},
        {percent * 10, 10},
        {percent * 10 + 1, 10},
        {percent * 25, 25},
        {0, 25}, // the next game
        {percent * 5, 30},
        {percent * 140, 165}, // past the target too
    };
    for (const Update& u : updates) {
        progress.UpdatePlayerScore(u.points);
        EXPECT_EQ(shop.Coins(), u.coins) << "at " << u.points << " points";
    }
    EXPECT_FALSE(vx::SaveGame::Exists("shopCoinsCount")) << "saved with the next save moment";
    ASSERT_TRUE(refs().saveManagerVexlo->SaveAllData());
    EXPECT_EQ(vx::SaveGame::LoadInt("shopCoinsCount"), 165);
}

TEST_F(ShopInScene, TheSelectedSkinSurvivesARestartOfTheGame)
{
    LoadWaiting();
    ShopItems& shop = *refs().shopItems;
    ShopSingleItem& ocean = *shop.GetItem("ShopSkin_ocean");
    shop.UnlockItemNoSave(&ocean);
    shop.SelectItem(&ocean); // written at once: the restart below reads only the disk

    runtime.reset();
    ResetStaticGameState();
    vx::Storage::Reset();
    LoadWaiting();
    ShopItems& again = *refs().shopItems;
    EXPECT_EQ(again.GetSelectedItem()->skinID, "ocean");
    EXPECT_TRUE(again.GetItem("ShopSkin_ocean")->savedData.isUnlocked);
    EXPECT_FALSE(again.GetItem("ShopSkin_classic")->savedData.isSelected);
}

} // namespace
} // namespace vexlo::testing
