// The catalogue file: the shipped data/shop.json and the messages for bad files.
#include "shop_fixture.h"

#include "engine/storage/data_path.h"
#include "game/shop/shop_catalogue_file.h"

#include <set>

namespace vexlo::testing {
namespace {

// Checks the catalogue loader from both sides: the shipped file must load and form a sensible
// progression, and faulty text must be refused with a message that points at the exact field. The
// first test compares the loaded items with a fixed list, then runs the catalogue's own loading
// and validation on top of a temporary save directory. The second puts one faulty item at a time
// into an otherwise good text and compares the error. A refused text must leave the target
// catalogue as it was.
TEST(ShopCatalogueFile, TheShippedCatalogueHoldsTheTwentyFourSkinsAsASteadyProgression)
{
    ShopItems shop;
    std::string error;
    ASSERT_TRUE(LoadShopCatalogue(vx::DataPath("shop.json"), shop, error)) << error;
    // The order counts, because each name is compared with the item at the same index. Adding,
    // removing or moving a skin in the file means changing this list too.
    const std::vector<std::string> skins = {
        "classic", "ruby",    "ocean",  "sunflower",   "tiger",  "zebra", "candy", "bumblebee",
        "sunset",  "aurora",  "lava",   "neon",        "coral",  "mint",  "grape", "frost",
        "coal",    "rainbow", "python", "coral_snake", "galaxy", "toxic", "royal", "ghost"};
    ASSERT_EQ(shop.shopItemsList.size(), skins.size());
    const ShopSingleItem* previous = nullptr;
    for (size_t i = 0; i < skins.size(); ++i) {
        const ShopSingleItem& item = shop.shopItemsList[i];
        EXPECT_EQ(item.skinID, skins[i]);
        // Saved records are stored under this id, for example "ShopSkin_ruby". Changing its form
        // would cut players off from the skins they have already unlocked.
        EXPECT_EQ(item.uniqueSaveID, "ShopSkin_" + skins[i]);
        EXPECT_EQ(item.shopIcon, "skin/" + skins[i]);
        EXPECT_EQ(item.vexloSkinSO, nullptr) << "resolved by the skins list, not here";
        EXPECT_EQ(item.startSelected, i == 0);
        if (i == 0) {
            EXPECT_TRUE(item.startUnlocked);
            continue;
        }
        // Every other skin is earned by the progress of one game, and costs more the later it comes.
        EXPECT_EQ(item.achievemntTypeUniqueSaveID, "Points_Achievement") << item.skinID;
        EXPECT_GT(item.achievementPointsToUnlock, 0) << item.skinID;
        // The first item leaves the loop early and never becomes previous, so "ruby" has nothing
        // to be compared with. The comparisons start with "ocean" against "ruby", and both
        // threshold and price must strictly rise.
        if (previous && previous->isAchievementType) {
            EXPECT_GT(item.achievementPointsToUnlock, previous->achievementPointsToUnlock) << item.skinID;
            EXPECT_GT(item.price, previous->price) << item.skinID;
        }
        previous = &item;
    }
    EXPECT_LE(shop.shopItemsList[1].achievementPointsToUnlock, 5)
        << "the first new skin comes in the first games";
    // Has to exist before LoadAllData, which reads saved records from the store. The empty private
    // directory keeps records of other runs out of the result.
    ShopSaveDirectory saves;
    shop.LoadAllData(false);
    EXPECT_NE(shop.GetAchievementTypeByID("Points_Achievement"), nullptr);
    // No skin after the first uses this achievement, but the catalogue must still list it.
    EXPECT_NE(shop.GetAchievementTypeByID("Shop_ArcadeLevelAchievement"), nullptr);
    EXPECT_TRUE(shop.ValidateCatalogue());
}

TEST(ShopCatalogueFile, ABadFileNamesTheFileTheFieldAndWhatWasExpected)
{
    // ITEM marks the place of the second array element, which is why the expected messages speak
    // of items[1]. "classic" before it already satisfies the rule of exactly one start-selected
    // item.
    const std::string good =
        R"({"achievements": [{"id": "Points_Achievement", "descriptionBeforeValue": "Reach",
                                 "descriptionAfterValue": "%"}],
                                 "items": [{"skin": "classic", "displayName": "Classic", "price": 0,
                                            "startUnlocked": true, "startSelected": true}, ITEM]})";
    struct Case
    {
        const char* item;
        const char* message;
    };
    // Each item breaks one rule and keeps the others, so the message can only come from that rule.
    // For example, the second start-selected item is also start-unlocked, which leaves the count
    // of 2 as the only problem.
    const Case cases[] = {
        {R"({"displayName": "Ruby", "price": 10})", "field \"items[1].skin\": missing (expected a string)"},
        {R"({"skin": "Ruby!", "displayName": "Ruby", "price": 10})",
         "field \"items[1].skin\": expected a skin id"},
        {R"({"skin": "classic", "displayName": "Again", "price": 10})", "\"classic\" repeats"},
        {R"({"skin": "ruby", "displayName": "Ruby", "price": -5})",
         "field \"items[1].price\": expected an integer >= 0"},
        {R"({"skin": "ruby", "displayName": "Ruby", "price": "10"})",
         "field \"items[1].price\": expected an integer"},
        {R"({"skin": "ruby", "displayName": "Ruby", "price": 10, "achievement": "Points_Achievement"})",
         "field \"items[1].threshold\": missing (expected an integer >= 0)"},
        {R"({"skin": "ruby", "displayName": "Ruby", "price": 10, "achievement": "Kills", "threshold": 3})",
         "field \"items[1].achievement\": expected one of the listed achievement ids (\"Kills\" is not "
         "listed)"},
        {R"({"skin": "ruby", "displayName": "Ruby", "price": 10, "startSelected": true, "startUnlocked": true})",
         "field \"items\": expected exactly one item with \"startSelected\": true (found 2)"},
        {R"({"skin": "ruby", "displayName": "", "price": 10})",
         "field \"items[1].displayName\": expected a non-empty"},
        {R"({"skin": "ruby", "displayName": "Ruby", "price": 10, "enabled": 1})",
         "field \"items[1].enabled\": expected true or false"},
    };
    for (const Case& c : cases) {
        std::string text = good;
        // The search is case-sensitive, so it finds the placeholder and not the "items" key. The 4
        // is the length of the placeholder.
        text.replace(text.find("ITEM"), 4, c.item);
        ShopItems shop;
        // An item already in the target shows whether a failed load touches it: the list must
        // still hold this one entry afterwards.
        shop.shopItemsList.push_back(MakeShopItem("kept", 1));
        std::string error;
        EXPECT_FALSE(LoadShopCatalogueFromText(text, "shop.json", shop, error)) << c.item;
        EXPECT_NE(error.find("shop.json: "), std::string::npos) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        ASSERT_EQ(shop.shopItemsList.size(), 1u) << "a refused file changes nothing";
    }
    // Faults of the whole text rather than of one item: cut-off JSON, a list in place of an
    // object, empty lists, and a missing achievements key.
    const char* broken[] = {"{", "[]", R"({"achievements": [], "items": []})", R"({"items": [{}]})"};
    for (const char* text : broken) {
        ShopItems shop;
        std::string error;
        EXPECT_FALSE(LoadShopCatalogueFromText(text, "shop.json", shop, error)) << text;
        // Searching backwards from position 0 can only match at the very start, so this demands
        // that the message begins with the file name.
        EXPECT_EQ(error.rfind("shop.json: ", 0), 0u) << error;
    }
    // The same template with a correct item loads, which shows that the refusals above came from
    // the items. It also shows that an item may leave out both achievement and threshold.
    std::string text = good;
    text.replace(text.find("ITEM"), 4, R"({"skin": "ruby", "displayName": "Ruby", "price": 10})");
    ShopItems shop;
    std::string error;
    EXPECT_TRUE(LoadShopCatalogueFromText(text, "shop.json", shop, error)) << error;
}

} // namespace
} // namespace vexlo::testing
