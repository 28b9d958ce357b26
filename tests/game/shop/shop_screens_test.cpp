// The shop screens in the real game scene: opening from the menu, the grid's tiles and header,
// the arrows with their achievement panel, and the shop's video button.
#include "shop_screens_fixture.h"

#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/gui/one_method_gui_button_notification.h"
#include "game/gui/one_method_gui_modal_ok.h"
#include "game/shop/shop_arrows_gui.h"
#include "game/shop/shop_gui_manager.h"
#include "game/shop/skins_shop_rv_manager.h"

#include "engine/input/input.h"

namespace vexlo::testing {
namespace {

TEST_F(ShopScreens, TheMenuButtonOpensTheShopOnTheSelectedSkinAndCloseBringsTheMenuBack)
{
    Open();
    // The dot is lit for ruby while classic is the selected skin, so the check after opening
    // proves that the menu button clears the dot whichever skin it names. Without this line that
    // check would pass on a dot that was never lit.
    shop().ShowShopButtonNotification("ShopSkin_ruby");
    shop().SelectItem(&Skin("classic"));
    ASSERT_TRUE(Press("ShopButton"));
    Step();
    EXPECT_TRUE(OMGUI_ShopItems::instance->IsShown());
    EXPECT_FALSE(Shown("PlayButton")) << "the menu makes room";
    EXPECT_EQ(shop().GetTemporarySelectedItem(), &Skin("classic"));
    EXPECT_FALSE(shop().GetShopButtonNotificationExists()) << "opening the shop clears its dot";
    EXPECT_TRUE(Shown("ShopGrid"));
    EXPECT_FALSE(Shown("ShopArrows"));

    int closes = 0;
    // The counter is attached once the shop is already open. The button press and the direct
    // HideGUI call then make two close requests, and exactly one event must come out of them.
    OMGUI_ShopItems::instance->closeGUIEvent.Add([&] { ++closes; });
    ASSERT_TRUE(Press("ShopCloseButton"));
    OMGUI_ShopItems::instance->HideGUI(); // a second close does not run the action again
    Step();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(OMGUI_ShopItems::instance->IsShown());
    EXPECT_TRUE(Shown("PlayButton"));
}

TEST_F(ShopScreens, TilesShowOneStateButtonAndTheirSkinsLook)
{
    Open();
    // The flag is set straight on the saved data before the shop opens, which gives the tiles
    // three states to draw: classic selected, ocean unlocked but not selected, ruby locked.
    Skin("ocean").savedData.isUnlocked = true;
    ASSERT_TRUE(Press("ShopButton"));
    Step();
    struct Case
    {
        const char* skin;
        const char* shownButton;
        bool greyIcon;
    };
    const Case cases[] = {{"classic", "SelectedButton", false},
                          {"ocean", "SelectButton", false},
                          {"ruby", "LockedButton", true}};
    for (const Case& c : cases) {
        vx::GameObject* tile = Object(std::string("Tile_") + c.skin);
        ASSERT_NE(tile, nullptr) << c.skin;
        ShopGUISingleItem& view = *tile->GetComponent<ShopGUISingleItem>();
        // All three buttons are checked on each tile, not just the expected one, so a tile that
        // shows two state buttons at once fails as well.
        for (const char* button : {"SelectedButton", "SelectButton", "LockedButton"}) {
            // The search starts at the tile because every tile has children with these same names,
            // and a search of the whole world could return another tile's button. The lookup can
            // give null, so it is tested before the object is taken from it.
            vx::GameObject* b =
                tile->transform().Find(button) ? &tile->transform().Find(button)->gameObject() : nullptr;
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->activeSelf(), std::string(button) == c.shownButton) << c.skin << " " << button;
        }
        // Grey is judged by the red channel alone: an untinted icon keeps it at 1 and a darkened
        // one falls below.
        EXPECT_EQ(view.itemImage->color.r < 1, c.greyIcon) << c.skin;
        EXPECT_EQ(view.itemImage->sprite, std::string("skin/") + c.skin);
        EXPECT_EQ(view.nameLabel->text, Skin(c.skin).displayName);
        EXPECT_EQ(view.priceLabel->text, std::to_string(Skin(c.skin).price));
    }
}

TEST_F(ShopScreens, ALockedTileExplainsItsAchievementAndOnlyTheHeaderSelectsAnUnlockedOne)
{
    Open();
    Skin("ocean").savedData.isUnlocked = true;
    ASSERT_TRUE(Press("ShopButton"));
    Step();
    vx::GameObject& ruby = *Object("Tile_ruby");
    // The tile's handler is called directly because Press finds a button by object name, and the
    // state buttons are named alike on every tile.
    ruby.GetComponent<ShopGUISingleItem>()->LockedItemClickActions();
    EXPECT_EQ(shop().GetTemporarySelectedItem(), &Skin("ruby"));
    EXPECT_EQ(shop().GetSelectedItem(), &Skin("classic"));
    ASSERT_NE(OneMethodGUIModalOK::instance, nullptr);
    EXPECT_EQ(OneMethodGUIModalOK::instance->titleLabel->text, "Ruby");
    EXPECT_EQ(OneMethodGUIModalOK::instance->descriptionLabel->text,
              ShopItemsLocalization::GetAchievementDescription(shop(), Skin("ruby")));
    ASSERT_TRUE(Press("OKButton")) << "the window closes with its OK button";
    Step();
    EXPECT_FALSE(OneMethodGUIModalOK::instance->canvasGameObject->activeSelf());
    EXPECT_TRUE(Shown("ShopBuyButton")) << "a locked skin can be bought";
    EXPECT_FALSE(Shown("ShopSelectButton"));

    // From here the browsed skin and the worn skin differ: the tile click moves only the temporary
    // selection, and the header's button turns it into the real one.
    Object("Tile_ocean")->GetComponent<ShopGUISingleItem>()->UnlockedItemClickActions();
    EXPECT_EQ(shop().GetTemporarySelectedItem(), &Skin("ocean"));
    EXPECT_EQ(shop().GetSelectedItem(), &Skin("classic")) << "browsed, not worn yet";
    EXPECT_EQ(ShopGUIManager::instance->headerLabel->text, "Ocean");
    ASSERT_TRUE(Press("ShopSelectButton"));
    Step();
    EXPECT_EQ(shop().GetSelectedItem(), &Skin("ocean"));
    // This reads the save entry instead of the item in memory, so it shows that selecting from the
    // header also saved the choice.
    EXPECT_TRUE(vx::SaveGame::Load("ShopSkin_ocean", ShopSingleItemSavedData{}).isSelected);
    EXPECT_FALSE(OMGUI_ShopItems::instance->IsShown()) << "selecting closes the shop";
}

TEST_F(ShopScreens, BuyingFromTheHeaderNeedsTheCoinsAndOtherwiseSaysSoForTwoSeconds)
{
    Open();
    ASSERT_TRUE(Press("ShopButton"));
    Step();
    Object("Tile_ocean")->GetComponent<ShopGUISingleItem>()->LockedItemClickActions();
    // The result is ignored because closing the achievement window is only a step on the way to
    // the header here.
    Press("OKButton");
    // One coin short is the nearest failing amount. The refused purchase must leave both the lock
    // and the coins as they were.
    shop().SetCoins(Skin("ocean").price - 1);
    ASSERT_TRUE(Press("ShopBuyButton"));
    EXPECT_FALSE(Skin("ocean").savedData.isUnlocked);
    EXPECT_EQ(shop().Coins(), Skin("ocean").price - 1);
    const vx::GameObject& label = ShopGUIManager::instance->noEnoughCoinsLabel->gameObject();
    EXPECT_TRUE(label.activeInHierarchy());
    // The two waits bracket the two-second message: at 1.9 seconds it must still be up, and at 2.1
    // it must be gone. The margin of 0.1 on each side leaves room for whole frames.
    StepSeconds(1.9);
    EXPECT_TRUE(label.activeInHierarchy());
    StepSeconds(0.2);
    EXPECT_FALSE(label.activeInHierarchy());

    // Exactly the price must be enough, and the zero balance afterwards shows that the price was
    // taken once.
    shop().SetCoins(Skin("ocean").price);
    ASSERT_TRUE(Press("ShopBuyButton"));
    Step();
    EXPECT_TRUE(Skin("ocean").savedData.isUnlocked);
    EXPECT_EQ(shop().Coins(), 0);
    EXPECT_FALSE(Shown("ShopBuyButton"));
    EXPECT_TRUE(Object("Tile_ocean")->transform().Find("SelectButton")->gameObject().activeSelf());
}

TEST_F(ShopScreens, TheArrowsStartOnTheSelectedSkinAndHideAtTheCatalogueEnds)
{
    Open(true);
    struct Case
    {
        int selected;
        bool left, right;
    };
    // The last index comes from the list, so the end case follows the catalogue as it grows. Index
    // 4 stands for the middle and needs at least six skins to have a neighbour on both sides.
    const int last = int(shop().shopItemsList.size()) - 1;
    const Case cases[] = {{4, true, true}, {0, false, true}, {last, true, false}};
    for (const Case& c : cases) {
        ShopSingleItem& item = shop().shopItemsList[size_t(c.selected)];
        item.savedData.isUnlocked = true;
        shop().SelectItem(&item);
        ASSERT_TRUE(Press("ShopButton"));
        Step();
        EXPECT_EQ(shop().GetTemporaryOrSelectedItemIndex(), c.selected);
        EXPECT_EQ(Shown("ShopLeftArrow"), c.left) << "selected " << c.selected;
        EXPECT_EQ(Shown("ShopRightArrow"), c.right) << "selected " << c.selected;
        // Each case closes the shop so that the next one opens it afresh, since the starting skin
        // is taken on opening.
        ASSERT_TRUE(Press("ShopCloseButton"));
        Step();
    }
}

TEST_F(ShopScreens, RightOnAnUnlockedSkinSelectsItAndOnALockedOneOnlyShowsItsAchievement)
{
    Open(true);
    shop().SetPointsOfAchievementTypeNoSave("Points_Achievement", 2); // best so far: 2 of ruby's 3
    Skin("ocean").savedData.isUnlocked = true;
    ASSERT_TRUE(Press("ShopButton"));
    Step();
    ShopArrowsGUIRefs& refs = *Object("ShopArrows")->GetComponent<ShopArrowsGUIRefs>();
    ShopArrowsAchievementModule& panel = *refs.shopArrowsAchievementModule;
    EXPECT_FALSE(panel.achievementDescriptionGO->activeSelf()) << "the worn skin is unlocked";

    ASSERT_TRUE(Press("ShopRightArrow")); // ruby, locked
    Step();
    EXPECT_EQ(shop().GetTemporarySelectedItem(), &Skin("ruby"));
    EXPECT_EQ(shop().GetSelectedItem(), &Skin("classic"));
    // Browsing to a locked skin must write nothing, whereas the step to ocean further down selects
    // it and saves.
    EXPECT_FALSE(vx::SaveGame::Exists("ShopSkin_ruby"));
    EXPECT_TRUE(panel.achievementDescriptionGO->activeSelf());
    EXPECT_EQ(panel.achievementLabel->text,
              ShopItemsLocalization::GetAchievementDescription(shop(), Skin("ruby")));
    // The slider holds a fraction of the target: 2 points out of ruby's 3 give about 0.667.
    EXPECT_FLOAT_EQ(panel.achievementSlider->value(), 2.0f / float(Skin("ruby").achievementPointsToUnlock));
    const vx::GameObject& tip = ManagersRefs::instance->oMGuiVexloMainMenu->tipsLabel->gameObject();
    // activeSelf looks at the label's own switch. activeInHierarchy would also be false if only a
    // parent were hidden, and so would prove less; the last check of the test uses it because
    // there the label and all its parents must be on.
    EXPECT_FALSE(tip.activeSelf()) << "the panel covers the menu's tip line";

    ASSERT_TRUE(Press("ShopRightArrow")); // ocean, unlocked: worn and saved at once
    Step();
    EXPECT_EQ(shop().GetSelectedItem(), &Skin("ocean"));
    EXPECT_TRUE(vx::SaveGame::Load("ShopSkin_ocean", ShopSingleItemSavedData{}).isSelected);
    EXPECT_FALSE(panel.achievementDescriptionGO->activeSelf());
    EXPECT_EQ(Object("SkinName")->GetComponentInChildren<vx::Text>()->text, "Ocean");

    // The shop has to be closed from a locked skin. On ocean the panel is already hidden, so
    // closing from there would not show that the tip line is given back.
    ASSERT_TRUE(Press("ShopLeftArrow")); // ruby again: the panel covers the tip line
    ASSERT_TRUE(Press("ShopCloseButton"));
    Step();
    EXPECT_TRUE(tip.activeInHierarchy()) << "closing the shop gives the menu its tip line back";
}

TEST_F(ShopScreens, ReachingTheSkinThatLitTheMenuDotClearsIt)
{
    Open(true);
    struct Case
    {
        const char* source;
        bool clearedOnOpen;
    };
    // The shop opens on classic (the menu's own press clears the dot first, so the arrows are
    // tested as they run when browsing).
    const Case cases[] = {{"ShopSkin_classic", true}, {"", true}, {"ShopSkin_ruby", false}};
    ASSERT_TRUE(Press("ShopButton"));
    Step();
    ASSERT_NE(Object("ShopArrows"), nullptr);
    ShopArrowsGUIManager& arrows = *Object("ShopArrows")->GetComponent<ShopArrowsGUIManager>();
    for (const Case& c : cases) {
        // Every case lights the dot again, so the result of the one before cannot carry over. The
        // arrows stay on classic throughout, which is why a dot lit by ruby must survive the
        // update.
        shop().ShowShopButtonNotification(c.source);
        arrows.UpdateGUI();
        EXPECT_EQ(!shop().GetShopButtonNotificationExists(), c.clearedOnOpen) << "source " << c.source;
    }
    // The dot and the record of the skin that lit it are separate save entries. Deleting one and
    // setting the other by hand gives a lit dot with no known source.
    vx::SaveGame::Delete("OMGUIPrefixShopButtonNotification");
    vx::SaveGame::SaveBool("ShopButtonNotification", true);
    arrows.UpdateGUI();
    EXPECT_FALSE(shop().GetShopButtonNotificationExists()) << "no record: cleared";
}

// One row for each way the video can end. The events are compared in order and the notification
// text in full, so the trailing space in the cancelled message counts.
struct VideoCase
{
    Video video;
    bool unlocked;
    std::vector<std::string> events;
    const char* notification;
};

TEST_F(ShopScreens, TheShopVideoUnlocksAndSelectsTheBrowsedSkinOnlyWhenWatched)
{
    const VideoCase cases[] = {
        {Video::Watched, true, {"ShopRVStarted", "ShopRVCompleted"}, "Unlocked Zebra!"},
        {Video::ClosedEarly, false, {"ShopRVStarted", "ShopRVCancelled"}, "Ad was cancelled "},
        {Video::Fails, false, {"ShopRVStarted", "ShopRVCancelled"}, "Ad was cancelled "},
        {Video::Unavailable, false, {}, ""},
    };
    for (const VideoCase& c : cases) {
        vx::SaveGame::DeleteAll(); // every case starts as a fresh install
        // The scene is loaded anew for each case, so the loop also has to tear it down itself. The
        // test framework calls TearDown once more after the loop, which means it must bear a
        // repeated call.
        Open(false, c.video);
        shop().ShowShopButtonNotification("ShopSkin_ruby");
        ASSERT_TRUE(Press("ShopButton"));
        shop().ShowShopButtonNotification("ShopSkin_ruby"); // lit again while the shop is open
        // The browsed skin is set after the shop has opened, because opening puts it back on the
        // selected one.
        shop().SetTemporarySelectedItem(&Skin("zebra"));
        Step(3);
        // This throws away whatever was tracked while the shop opened, so the later comparison
        // sees only the events caused by the video button.
        Events();
        EXPECT_TRUE(Shown("ShopVideoButton"));
        EXPECT_EQ(Press("ShopVideoButton"), c.video != Video::Unavailable) << "interactable with a video";
        // The simulated SDK answers at the end of a frame, so two frames cover the answer and the
        // screens' reaction to it.
        Step(2);
        EXPECT_EQ(Skin("zebra").savedData.isUnlocked, c.unlocked);
        EXPECT_EQ(shop().GetSelectedItem() == &Skin("zebra"), c.unlocked);
        EXPECT_EQ(vx::SaveGame::Load("ShopSkin_zebra", ShopSingleItemSavedData{}).isSelected, c.unlocked);
        EXPECT_EQ(shop().GetShopButtonNotificationExists(), !c.unlocked) << "the unlock clears the dot";
        EXPECT_EQ(Events(), c.events);
        EXPECT_EQ(TopNotificationText(), c.notification);
        if (c.unlocked) {
            Step();
            EXPECT_FALSE(Shown("ShopVideoButton")) << "nothing left to unlock for this skin";
        }
        TearDown();
    }
}

TEST_F(ShopScreens, WithoutAVideoTheShopButtonWaitsWithASpinnerAndTheCohortCanForbidIt)
{
    Open(false, Video::Unavailable);
    ASSERT_TRUE(Press("ShopButton"));
    shop().SetTemporarySelectedItem(&Skin("ruby"));
    Step(2);
    vx::Button& button = *Object("ShopVideoButton")->GetComponent<vx::Button>();
    EXPECT_TRUE(button.gameObject().activeSelf());
    EXPECT_FALSE(button.interactable);
    EXPECT_TRUE(button.transform().Find("Spinner")->gameObject().activeSelf());

    // The video becomes available while the shop is open, and a single frame must be enough for
    // the same button to drop its spinner and accept presses.
    ConfigureSdk(Video::Watched);
    Step();
    EXPECT_TRUE(button.interactable);
    EXPECT_FALSE(button.transform().Find("Spinner")->gameObject().activeSelf());

    // A video is still available at this point, so only this switch can account for the change.
    // The button is turned off altogether, unlike the waiting state, where it stays visible but
    // cannot be pressed.
    SkinsShopRVManager::rvButtonAllowed = false;
    Step();
    EXPECT_FALSE(button.gameObject().activeSelf());
}

TEST_F(ShopScreens, AWatchedVideoShowsTheAdvertScreenBeforeTheSkinUnlocks)
{
    Open();
    // This must follow Open, which configures instant adverts itself and would overwrite the
    // setting.
    ConfigureSdk(Video::Watched, false);
    ASSERT_TRUE(Press("ShopButton"));
    shop().SetTemporarySelectedItem(&Skin("lava"));
    Step(2);
    ASSERT_TRUE(Press("ShopVideoButton"));
    Step(2);
    EXPECT_TRUE(vx::Sdk::IsAdvertShowing());
    EXPECT_FALSE(Skin("lava").savedData.isUnlocked);
    // The advert is configured to last one second, so 1.5 seconds outlasts it and leaves time for
    // the reward to arrive.
    StepSeconds(1.5);
    EXPECT_FALSE(vx::Sdk::IsAdvertShowing());
    EXPECT_TRUE(Skin("lava").savedData.isUnlocked);
    EXPECT_EQ(shop().GetSelectedItem(), &Skin("lava"));
}

} // namespace
} // namespace vexlo::testing

namespace vexlo::testing {
namespace {

class ShopKeys : public ShopScreens
{
protected:
    void Key(vx::KeyCode key)
    {
        // A key is held for one frame and released for another. Without the release, two presses
        // of the same key in a row, such as the two right arrows below, could not be told from one
        // long press.
        vx::Input::FeedKey(key, true);
        Step();
        vx::Input::FeedKey(key, false);
        Step();
    }
};

TEST_F(ShopKeys, ArrowsBrowseEnterSelectsAnOwnedSkinAndEscapeClosesTheWindowThenTheShop)
{
    Open();
    Skin("ruby").savedData.isUnlocked = true;
    ASSERT_TRUE(Press("ShopButton"));
    Step();
    Key(vx::KeyCode::LeftArrow);
    EXPECT_EQ(shop().GetTemporarySelectedItem(), &Skin("ghost")) << "the grid wraps like the catalogue";
    Key(vx::KeyCode::Return);
    EXPECT_EQ(shop().GetSelectedItem(), &Skin("classic")) << "a locked skin is not selected";
    // The first press wraps from ghost at the end back to classic, and the second moves on to
    // ruby.
    Key(vx::KeyCode::RightArrow);
    Key(vx::KeyCode::RightArrow);
    EXPECT_EQ(shop().GetTemporarySelectedItem(), &Skin("ruby"));
    EXPECT_TRUE(Shown("ShopSelectButton"));
    Key(vx::KeyCode::Return);
    EXPECT_EQ(shop().GetSelectedItem(), &Skin("ruby"));
    EXPECT_FALSE(OMGUI_ShopItems::instance->IsShown());

    ASSERT_TRUE(Press("ShopButton"));
    Step();
    // The handler opens the achievement window over the shop, so two things are open and the order
    // in which Escape closes them can be checked.
    Object("Tile_ocean")->GetComponent<ShopGUISingleItem>()->LockedItemClickActions();
    Step();
    Key(vx::KeyCode::Escape);
    EXPECT_FALSE(OneMethodGUIModalOK::instance->canvasGameObject->activeSelf());
    EXPECT_TRUE(OMGUI_ShopItems::instance->IsShown()) << "the window first";
    Key(vx::KeyCode::Escape);
    EXPECT_FALSE(OMGUI_ShopItems::instance->IsShown());
    EXPECT_TRUE(Shown("PlayButton"));
}

TEST_F(ShopKeys, InTheArrowsLayoutTheKeysPressTheArrowsThatAreShown)
{
    Open(true);
    ASSERT_TRUE(Press("ShopButton"));
    Step();
    Key(vx::KeyCode::LeftArrow);
    EXPECT_EQ(shop().GetTemporarySelectedItem(), &Skin("classic")) << "no left arrow on the first skin";
    Key(vx::KeyCode::RightArrow);
    EXPECT_EQ(shop().GetTemporarySelectedItem(), &Skin("ruby"));
    // Ruby is still locked here, yet Enter closes the shop. In the grid layout Enter on a locked
    // skin left the shop open.
    Key(vx::KeyCode::Return);
    EXPECT_FALSE(OMGUI_ShopItems::instance->IsShown());
}

} // namespace
} // namespace vexlo::testing
