// Returning-player migrations: the decision taken once per install from the saved high score,
// kept across restarts through the save file, what each migration changes, and the shop's
// catch-up of skins an update added below the player's best.
#include "game/hud_fixture.h"

#include "engine/scene/game_object.h"
#include "engine/storage/save_game.h"
#include "engine/storage/storage.h"
#include "engine/ui/canvas.h"
#include "game/score/progress_and_score_manager_vexlo.h"
#include "game/shop/shop_items.h"
#include "game/shop/used_to_migrations.h"
#include "game/variants/variant_switches.h"


namespace vexlo::testing {
namespace {

// Saves go to a fresh directory per test, as the HUD scene's do.
class UsedToMigrations : public HudScene {
protected:
    /// Writes what is saved, forgets everything in memory and starts the game again.
    void Restart()
    {
        ASSERT_TRUE(vx::SaveGame::Flush());
        runtime.reset();
        ResetStaticGameState();
        vx::Storage::Reset();
        LoadWaiting(1);
        Step();
    }
    bool TarnelOff()
    {
        return !player().snakeController->useTarnelControls && refs().joystickCanvas->gameObject().activeSelf();
    }
};

TEST_F(UsedToMigrations, AHighScoreAboveOneOnTheFirstRunMeansUsedToAndTheDecisionNeverChanges)
{
    const float sceneTurn = [&] {
        Restart();
        return playerModule().GetTouchRotationSpeed();
    }();
    ASSERT_NE(sceneTurn, 500.0f) << "the test needs a scene speed other than the old one";

    const struct {
        const char* name;
        int64_t highScore; // -1: never played
        bool usedTo;
    } cases[] = {{"never played", -1, false}, {"score 0", 0, false}, {"score exactly 1", 1, false},
                 {"score 2", 2, true},        {"long-time player", 90000, true}};
    for (const auto& c : cases) {
        vx::SaveGame::DeleteAll();
        ASSERT_TRUE(vx::SaveGame::Flush());
        if (c.highScore >= 0) vx::SaveGame::SaveLong("OLHighScore", c.highScore);
        Restart();
        EXPECT_EQ(playerModule().GetTouchRotationSpeed(), c.usedTo ? 500.0f : sceneTurn) << c.name;
        EXPECT_EQ(VariantSwitches::removeNewEnergy, c.usedTo) << c.name << ": one orb look for old players";
        EXPECT_EQ(vx::SaveGame::Load("UsedToManager_PlayerTurnSpeed", UsedToManager_PlayerTurnSpeed_Data{true}).isPlayerUsedToOldSpeed,
                  c.usedTo) << c.name;
        for (const char* id : {"UsedToManager_MultipleEnergySkins", "UsedToManager_GulpraControls"})
            EXPECT_EQ(vx::SaveGame::Load(id, UsedToModuleData{!c.usedTo}).isPlayerUsedToOldValues, c.usedTo) << c.name << id;

        // Later launches read the decision: a new player who now has a high score stays new,
        // an old one whose best was reset stays old.
        vx::SaveGame::SaveLong("OLHighScore", c.usedTo ? 0 : 5000);
        Restart();
        Restart();
        EXPECT_EQ(playerModule().GetTouchRotationSpeed(), c.usedTo ? 500.0f : sceneTurn) << c.name << " after restarts";
        EXPECT_EQ(VariantSwitches::removeNewEnergy, c.usedTo) << c.name << " after restarts";
        EXPECT_EQ(vx::SaveGame::Load("UsedToManager_GulpraControls", UsedToModuleData{!c.usedTo}).isPlayerUsedToOldValues,
                  c.usedTo) << c.name << " after restarts";
    }
}

TEST_F(UsedToMigrations, OldPlayersKeepTheClassicJoystick)
{
    vx::SaveGame::SaveLong("OLHighScore", 50);
    Restart();
    EXPECT_TRUE(TarnelOff());
    EXPECT_TRUE(log.Contains("UsedToManager_GulpraControls - player is used to old values, invoked UsedToEvent"));
}

TEST_F(UsedToMigrations, AModuleWithoutAnIdComplainsAndStillDecides)
{
    bool broke = false;
    vx::Log::SetBreakHook([&] { broke = true; });
    vx::Runtime rt;
    auto& module = rt.world().CreateObject("UsedTo").AddComponent<UsedToModule>();
    int usedTo = 0, notUsedTo = 0;
    module.usedToEvent.Add([&] { ++usedTo; });
    module.notUsedToEvent.Add([&] { ++notUsedTo; });
    module.StartMine();
    vx::Log::SetBreakHook(nullptr);
    EXPECT_TRUE(broke);
    EXPECT_TRUE(log.ContainsError("Unique id not set"));
    EXPECT_EQ(usedTo + notUsedTo, 1);
    EXPECT_TRUE(vx::SaveGame::Exists("NotSet"));
}

TEST_F(UsedToMigrations, TheShopCatchUpUnlocksOneSkinPerUpdateCheapestFirst)
{
    // A returning player whose best is well into the catalogue's thresholds.
    vx::SaveGame::SaveLong("OLHighScore", 2000000);
    Restart();
    ShopItems& shop = *refs().shopItems;
    const int percent = int(refs().progressAndScoreManager->GetBestRatio() * 100.0f);
    std::vector<ShopSingleItem*> reachable;
    for (ShopSingleItem& item : shop.shopItemsList)
        if (item.isAchievementType && item.achievemntTypeUniqueSaveID == "Points_Achievement" && !item.startUnlocked &&
            item.achievementPointsToUnlock <= percent)
            reachable.push_back(&item);
    ASSERT_GE(reachable.size(), 2u) << "best " << percent << "% reaches too few skins for the test";
    // At start-up every reachable skin was caught up.
    for (ShopSingleItem* item : reachable) EXPECT_TRUE(item->savedData.isUnlocked) << item->skinID;

    // The unlocks wait for the next save: reloading the catalogue gives the state of a player
    // whose update just added these skins. One update unlocks exactly the cheapest.
    shop.LoadAllData(false);
    for (ShopSingleItem* item : reachable) ASSERT_FALSE(item->savedData.isUnlocked) << item->skinID;
    UsedToManager_ShopSkins catchUp;
    catchUp.managersRefs = &refs();
    catchUp.CatchUp(1);
    int unlocked = 0;
    const ShopSingleItem* cheapest = reachable[0];
    for (ShopSingleItem* item : reachable) {
        unlocked += item->savedData.isUnlocked;
        if (item->achievementPointsToUnlock < cheapest->achievementPointsToUnlock) cheapest = item;
    }
    EXPECT_EQ(unlocked, 1);
    EXPECT_TRUE(cheapest->savedData.isUnlocked) << cheapest->skinID;

    catchUp.CatchUp(int(reachable.size()) - 1);
    for (ShopSingleItem* item : reachable) EXPECT_TRUE(item->savedData.isUnlocked) << item->skinID;
    for (ShopSingleItem& item : shop.shopItemsList) {
        if (item.isAchievementType && item.achievementPointsToUnlock > percent) {
            EXPECT_FALSE(item.savedData.isUnlocked) << item.skinID << " is above the player's best";
        }
    }
}

} // namespace
} // namespace vexlo::testing
