// The catalogue's items linked to their skins, and the player's shop skin on the play press.

#include "tests/game/game_scene_fixture.h"
#include "tests/game/shop/shop_fixture.h"

#include "game/scenes/game_data.h"
#include "game/shop/shop_items.h"
#include "game/skins/link_shop_skins.h"
#include "game/skins/snake_skin_module.h"
#include "game/skins/snake_skins_list_so.h"

namespace vexlo::testing {
namespace {

// The saves member is constructed before the test body runs, so the fresh directory is in place by
// the time LoadWaiting loads the shop.
class ShopSkins : public GameScene
{
protected:
    // Each test starts from fresh saves: a selection saved by one must not dress the next.
    ShopSaveDirectory saves;
};

TEST_F(ShopSkins, EveryCatalogueItemWearsTheSkinItsIdNames)
{
    LoadWaiting(0);
    const ShopItems& shop = GameData::Get().shopItems;
    // As many items as skins; with the id check in the loop, this catches a skin that was added
    // without a shop item.
    ASSERT_EQ(shop.shopItemsList.size(), GameData::Get().snakeSkins.list.size());
    for (const ShopSingleItem& item : shop.shopItemsList) {
        ASSERT_NE(item.vexloSkinSO, nullptr) << item.skinID;
        EXPECT_EQ(item.vexloSkinSO->skinID, item.skinID);
        // The icon path is built from the id: "classic" gives "skin/classic".
        EXPECT_EQ(item.shopIcon, "skin/" + item.skinID);
    }
}

TEST_F(ShopSkins, AnUnknownSkinIdNamesTheCatalogueTheFieldAndTheId)
{
    LoadWaiting(0);
    ShopItems shop;
    // Only skinID is filled in, as that is the field the linking goes by. The third id is
    // misspelt, so the error has to name index 2.
    shop.shopItemsList.resize(3);
    shop.shopItemsList[0].skinID = "classic";
    shop.shopItemsList[1].skinID = "tiger";
    shop.shopItemsList[2].skinID = "tigre";
    std::string error;
    EXPECT_FALSE(LinkShopSkins(shop, GameData::Get().snakeSkins, error));
    EXPECT_EQ(error, "data/shop.json: field \"items[2].skin\": unknown skin id \"tigre\" (expected an id of "
                     "data/skins.json)");
    // A failed link does not undo the earlier ones: "tiger" at index 1 keeps its skin although
    // index 2 failed.
    EXPECT_EQ(shop.shopItemsList[1].vexloSkinSO, GameData::Get().snakeSkins.Find("tiger"));
}

TEST_F(ShopSkins, ThePlayPressDressesThePlayerInTheSelectedSkinAndComputersMakeWay)
{
    // Nineteen computers are on the field, each in a skin of its own, so there is a worn skin to
    // take away.
    LoadWaiting(19);
    Step();
    ShopItems& shop = *refs().shopItems;
    // The computer wearing the skin the player is about to select.
    SnakeRefsCore* wearer = nullptr;
    ShopSingleItem* item = nullptr;
    for (SnakeRefsCore* s : refs().snakesList)
        if (s->IsAI()) {
            wearer = s;
            break;
        }
    ASSERT_NE(wearer, nullptr);
    // Finds the shop item by its skin pointer. Each skin belongs to one item, so the loop needs no
    // break.
    for (ShopSingleItem& i : shop.shopItemsList)
        if (i.vexloSkinSO == wearer->snakeSkinModule->selectedSkin) item = &i;
    ASSERT_NE(item, nullptr);
    shop.SelectItem(item);
    // Holds beforehand because no computer starts in the player's skin, so the change seen after
    // PressPlay comes from the press.
    EXPECT_NE(player().snakeSkinModule->selectedSkin, item->vexloSkinSO) << "selecting alone dresses nobody";
    PressPlay();
    EXPECT_EQ(player().snakeSkinModule->selectedSkin, item->vexloSkinSO);
    // The computer gives way: it is re-dressed when the player takes its skin.
    EXPECT_NE(wearer->snakeSkinModule->selectedSkin, item->vexloSkinSO);
    // The player's colour has to follow the skin, not only the materials.
    EXPECT_TRUE(SnakeSkinSO::SameColor(player().ioPlayerData->playerColor, item->vexloSkinSO->color));
}

} // namespace
} // namespace vexlo::testing
