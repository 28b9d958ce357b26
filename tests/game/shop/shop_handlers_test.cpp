// The small components that follow the selection, the stand-alone shop scene and the grid's
// tile layout tool.
#include "shop_fixture.h"

#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/transform.h"
#include "game/shop/shop_gui_manager.h"
#include "game/shop/shop_handlers.h"

namespace vexlo::testing {
namespace {

// Checks the components that react to the worn skin, the separate shop scene and the tool that
// fills the grid with tiles. Each test creates objects in a small runtime world and points their
// components at the fixture's catalogue. It then changes the selection, the active state or the
// loaded scenes, and runs frames where the work is not done at once. The catalogue and the save
// store come from the base fixture, so what a component saves can be read back directly.
class ShopHandlers : public ShopCatalogueTest
{
protected:
    // Gives start, "a" (10) and "b" (20), with "a" unlocked in memory only. Tests thus have two
    // owned skins to switch between.
    void SetUp() override
    {
        Make({10, 20});
        Item("a").savedData.isUnlocked = true;
    }
    // As a member of the derived class it is destroyed before the base's catalogue, which the
    // components in its world point to.
    vx::Runtime runtime;
};

TEST_F(ShopHandlers, TheBlankHandlerPassesOnEverySelectionWhileEnabled)
{
    vx::GameObject& g = runtime.world().CreateObject("Handler");
    auto& handler = g.AddComponent<BlankShopHandler>();
    handler.shopItemsAsset = &shop;
    std::vector<std::string> seen;
    handler.OnShopSingleItemUpdated.Add([&](ShopSingleItem* item) { seen.push_back(item->skinID); });
    // The first frame starts the handler, which passes on the skin already worn. That is the
    // "start" entry in the expected list.
    runtime.RunFrames(1);
    shop.SelectItem(&Item("a"));
    g.SetActive(false);
    shop.SelectItem(&Item("start"));
    EXPECT_EQ(seen, (std::vector<std::string>{"start", "a"})) << "at start, then only while enabled";

    // With no items and the fallback switched off there is no selection at all. The listener above
    // reads the item's skinID, so the handler must log and not pass on a null item.
    shop.shopItemsList.clear();
    shop.ensureAnItemIsSelected = false;
    handler.SelectionChanged();
    EXPECT_TRUE(log.Contains("no selected item in shop"));
}

TEST_F(ShopHandlers, ThePlayerHandlerSwapsInTheSelectedSkinsArtWhereTheOldArtWas)
{
    // Each use of the template creates a new object, so the art in the scene can be told apart
    // from the old one.
    vx::Prefab art{"Art", [](vx::World& w) -> vx::GameObject& { return w.CreateObject("ArtCopy"); }};
    Item("a").artTemplate = &art;
    Item("start").artTemplate = &art;
    vx::GameObject& parent = runtime.world().CreateObject("ArtParent");
    vx::GameObject& old = runtime.world().CreateObject("OldArt", &parent.transform());
    // A position away from the origin, so that a copy left at its default place would be noticed.
    // It has to survive two swaps: old art to the start skin's, then to that of "a".
    old.transform().SetPosition({3, 0, 4});
    auto& handler = runtime.world().CreateObject("Handler").AddComponent<PlayerShopHandler>();
    handler.shopItemsAsset = &shop;
    handler.artParent = &parent.transform();
    handler.playerArt = &old;
    int raised = 0;
    handler.OnUpdatePlayerArt.Add([&](vx::GameObject*) { ++raised; });
    runtime.RunFrames(1); // start: the start skin's art
    shop.SelectItem(&Item("a"));
    EXPECT_EQ(raised, 2);
    // The replaced art is switched off but still exists, as its state can be read here.
    EXPECT_FALSE(old.activeSelf());
    ASSERT_NE(handler.playerArt, &old);
    EXPECT_EQ(handler.playerArt->transform().parent(), &parent.transform());
    EXPECT_EQ(handler.playerArt->transform().position(), vx::Vector3(3, 0, 4));
}

TEST_F(ShopHandlers, SavingOnEnableWritesTheCatalogue)
{
    auto& saver = runtime.world().CreateObject("Saver").AddComponent<SaveShopItemsDataOnEnable>();
    saver.shopItems = &shop;
    // Switched off first, so that switching on again is a real enable that happens after the
    // catalogue is assigned and the coins are set.
    saver.gameObject().SetActive(false);
    shop._coins = 12;
    saver.gameObject().SetActive(true);
    EXPECT_EQ(vx::SaveGame::LoadInt("shopCoinsCount"), 12);
    // The unlock from SetUp had not been saved by the test, so finding it here shows that items
    // are written along with the coins.
    EXPECT_TRUE(vx::SaveGame::Load("ShopSkin_a", ShopSingleItemSavedData{}).isUnlocked);
}

TEST_F(ShopHandlers, TheStandAloneShopSceneLoadsBesideTheGameAndUnloadsOnlyWhenLoaded)
{
    // The dot is lit beforehand to show that opening the shop clears it, even when the scene
    // cannot be found.
    shop.ShowShopButtonNotification("ShopSkin_a");
    shop.ShowShopScene();
    EXPECT_TRUE(log.ContainsError("\"shop creation scene\" is not part of this build"));
    EXPECT_FALSE(shop.GetShopButtonNotificationExists());
    shop.HideShopScene(); // not loaded: nothing happens

    bool built = false;
    // Registered first and therefore scene 0, the one loaded below as the running game.
    runtime.scenes().Register("Main", [](vx::Runtime&) {});
    runtime.scenes().Register(shop.shopSceneName, [&](vx::Runtime& rt) {
        built = true;
        rt.world().CreateObject("ShopSceneRoot");
    });
    runtime.scenes().LoadSceneNow(0);
    shop.ShowShopScene();
    // Loading and unloading take effect over the following frames, so the results are checked only
    // after some have run.
    runtime.RunFrames(5);
    EXPECT_TRUE(built);
    auto loaded = [&] {
        for (const vx::Scene& s : runtime.scenes().LoadedScenes())
            if (s.name == shop.shopSceneName && s.isLoaded) return true;
        return false;
    };
    EXPECT_TRUE(loaded());
    shop.HideShopScene();
    runtime.RunFrames(2);
    EXPECT_FALSE(loaded());
}

TEST_F(ShopHandlers, TheLayoutToolMakesOneTilePerEnabledSkinAddressedByCatalogueIndex)
{
    // Item 1 is "a", which leaves "start" and "b" at catalogue positions 0 and 2.
    shop.shopItemsList[1].enabledMine = false;
    ShopItemsContainer container{&shop};
    vx::Prefab tileTemplate{"Tile", [](vx::World& w) -> vx::GameObject& {
                                vx::GameObject& g = w.CreateObject("Tile");
                                g.AddComponent<ShopGUISingleItem>();
                                return g;
                            }};
    vx::GameObject& grid = runtime.world().CreateObject("Grid");
    auto& manager = grid.AddComponent<ShopGUIManager>();
    manager.shopItemsContainer = &container;
    manager.itemsParent = &grid.transform();
    manager.itemGUITemplate = &tileTemplate;
    manager.EditorGenerateAllEnabledShopItems();
    std::vector<int> indices;
    for (int i = 0; i < grid.transform().childCount(); ++i)
        indices.push_back(grid.transform().GetChild(i).gameObject().GetComponent<ShopGUISingleItem>()->index);
    // A tile keeps the catalogue position, not its place in the grid: the second tile carries 2.
    // Numbering the tiles in sequence would make it show the disabled skin.
    EXPECT_EQ(indices, (std::vector<int>{0, 2}));

    ShopGUISingleItem& stray = runtime.world().CreateObject("StrayTile").AddComponent<ShopGUISingleItem>();
    stray.shopItems = &shop;
    // The catalogue has three items, so 9 is out of range. The tile must return null and name its
    // own object in the error.
    stray.index = 9;
    EXPECT_EQ(stray.GetTargetItem(), nullptr);
    EXPECT_TRUE(log.ContainsError(
        "shop gui index is larger than shop items list count, game object name = StrayTile"));
}

} // namespace
} // namespace vexlo::testing
