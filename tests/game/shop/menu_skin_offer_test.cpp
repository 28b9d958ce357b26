// The menu's skin offer for a video, its deck, and the two decorations of video buttons.
#include "shop_screens_fixture.h"

#include "engine/math/random.h"
#include "engine/scene/runtime.h"
#include "game/gui/one_method_gui_button_notification.h"
#include "game/shop/menu_skin_rv_manager.h"
#include "game/shop/rv_button_modules.h"

namespace vexlo::testing {
namespace {

// Drives the menu's skin offer through the real menu screens and checks when an offer appears,
// what a watched or unwatched video does, and which events go out. A typical test opens the menu
// with a chosen video outcome, asks the offer to show, steps some frames, presses the video button
// and reads the result from the item's record and the notification text. Reading the event list
// also empties it, so tests read it once beforehand to drop earlier events. The feature and time
// switches are static members of the manager, shared by its instances.
class MenuSkinOffer : public ShopScreens
{
protected:
    MenuSkinRVManager& offer() { return *refs().menuSkinRVManager; }
    // The time flag is raised after the screens are open, so a test that does not care about the
    // opening delay gets an offer straight away.
    void OpenMenu(Video video = Video::Watched)
    {
        Open(false, video);
        MenuSkinRVManager::startLongerEnoughTimePassed = true;
    }
};

TEST_F(MenuSkinOffer, OneLockedSkinIsOfferedPerMenuVisitWhenTheRulesAllowIt)
{
    struct Case
    {
        const char* why;
        bool featureEnabled, enoughTime, alreadyOffered;
        bool offered;
    };
    const Case cases[] = {
        {"allowed", true, true, false, true},
        {"the cohort switched it off", false, true, false, false},
        {"within the first 120 seconds", true, false, false, false},
        {"already offered in this visit", true, true, true, false},
    };
    for (const Case& c : cases) {
        OpenMenu();
        MenuSkinRVManager::isFeatureEnabled = c.featureEnabled;
        MenuSkinRVManager::startLongerEnoughTimePassed = c.enoughTime;
        // The first call uses up this visit's offer. The call under test is the second one, and it
        // has to leave the button hidden even though the first one showed it.
        if (c.alreadyOffered) offer().TryShowMenuSkinRVActions();
        offer().TryShowMenuSkinRVActions();
        EXPECT_EQ(Shown("MenuSkinVideoButton"), c.offered) << c.why;
        if (c.offered) {
            ShopSingleItem* item = offer().temporarySelectedItem;
            ASSERT_NE(item, nullptr);
            EXPECT_FALSE(item->savedData.isUnlocked);
            EXPECT_TRUE(item->enabledMine);
            EXPECT_EQ(shop().GetTemporarySelectedItem(), item) << "the menu snake wears the offer";
            EXPECT_EQ(shop().GetSelectedItem(), &Skin("classic"));
        }
        // Called by hand so the next case opens a new menu. The framework calls TearDown once more
        // after the body, so it has to cope with running twice.
        TearDown();
    }
}

TEST_F(MenuSkinOffer, AGameStartAllowsTheNextOfferAndNothingIsOfferedOnceEverySkinIsOwned)
{
    OpenMenu();
    offer().TryShowMenuSkinRVActions();
    ASSERT_TRUE(offer().rvSkinWasShown);
    PressPlay();
    EXPECT_FALSE(offer().rvSkinWasShown) << "reset by the play press";

    // The play press has just cleared rvSkinWasShown, so the lack of a locked skin is what must
    // stop this offer. The log line confirms that this was the path taken.
    for (ShopSingleItem& item : shop().shopItemsList)
        item.savedData.isUnlocked = true;
    offer().TryShowMenuSkinRVActions();
    EXPECT_FALSE(Shown("MenuSkinVideoButton"));
    EXPECT_TRUE(log.Contains("All Items are unlocked, will return"));
}

TEST_F(MenuSkinOffer, AWatchedOfferUnlocksAndSelectsWithoutLightingANewDot)
{
    struct Case
    {
        bool dotLitBefore;
    };
    for (const Case c : {Case{true}, Case{false}}) {
        // The previous pass saved an unlock and perhaps a dot. Left in the store, they would
        // change what the second pass starts from.
        vx::SaveGame::DeleteAll();
        OpenMenu();
        if (c.dotLitBefore) shop().ShowShopButtonNotification("ShopSkin_ruby");
        offer().TryShowMenuSkinRVActions();
        ShopSingleItem* item = offer().temporarySelectedItem;
        ASSERT_NE(item, nullptr);
        // Two frames are enough for the shown event to go out, and the read after them throws it
        // away. The last check then sees the start and completion events alone.
        Step(2);
        Events();
        ASSERT_TRUE(Press("MenuSkinVideoButton"));
        Step(2);
        EXPECT_TRUE(item->savedData.isUnlocked);
        EXPECT_EQ(shop().GetSelectedItem(), item);
        // The dot must match its state before the video: lit stays lit, unlit stays unlit.
        EXPECT_EQ(shop().GetShopButtonNotificationExists(), c.dotLitBefore)
            << "lit before: " << c.dotLitBefore;
        EXPECT_FALSE(Shown("MenuSkinVideoButton"));
        EXPECT_EQ(TopNotificationText(), "Unlocked " + item->displayName + "!");
        EXPECT_EQ(Events(), (std::vector<std::string>{"MenuRVStarted", "MenuRVCompleted"}));
        TearDown();
    }
}

TEST_F(MenuSkinOffer, AnOfferNotWatchedChangesNothing)
{
    for (Video video : {Video::ClosedEarly, Video::Fails}) {
        vx::SaveGame::DeleteAll();
        OpenMenu(video);
        offer().TryShowMenuSkinRVActions();
        ShopSingleItem* item = offer().temporarySelectedItem;
        Step(2);
        Events();
        ASSERT_TRUE(Press("MenuSkinVideoButton"));
        Step(2);
        EXPECT_FALSE(item->savedData.isUnlocked);
        EXPECT_EQ(shop().GetSelectedItem(), &Skin("classic"));
        EXPECT_EQ(TopNotificationText(), "Ad was cancelled ");
        EXPECT_EQ(Events(), (std::vector<std::string>{"MenuRVStarted", "MenuRVCancelled"}));
        TearDown();
    }
    // Calls the finish handler directly with a watched result but no item. It must log the error
    // and leave the worn skin alone.
    OpenMenu();
    offer().temporarySelectedItem = nullptr;
    offer().RewardedAdFinishedActions(true);
    EXPECT_TRUE(log.ContainsError("Temporary Selected item is null, will reward it"));
    EXPECT_EQ(shop().GetSelectedItem(), &Skin("classic"));
}

TEST(MenuSkinDeck, WithThreeSkinsEachShuffleSwapsTheLastWithOneOfTheFirstTwoEvenly)
{
    vx::Runtime runtime;
    MenuSkinRVManager& manager = runtime.world().CreateObject("Offer").AddComponent<MenuSkinRVManager>();
    // A fixed seed makes the 2000 draws the same on each run, so the tolerance below cannot fail
    // now and then.
    vx::Random::InitState(11);
    int withFirst = 0, withSecond = 0;
    const int draws = 2000;
    for (int i = 0; i < draws; ++i) {
        // The deck is put back in order before each draw, so each result shows one single swap:
        // {2, 1, 0} means last with first, {0, 2, 1} last with second. The last card staying in
        // place counts as a failure.
        manager.deck = {0, 1, 2};
        manager.ShuffleDeck();
        if (manager.deck == std::vector<int>{2, 1, 0})
            ++withFirst;
        else if (manager.deck == std::vector<int>{0, 2, 1})
            ++withSecond;
        else
            ADD_FAILURE() << "unexpected order " << manager.deck[0] << manager.deck[1] << manager.deck[2];
    }
    EXPECT_EQ(withFirst + withSecond, draws);
    // Accepts 800 to 1200 of the 2000 draws. As the two counts add up to 2000, this bounds the
    // second count as well.
    EXPECT_NEAR(withFirst, draws / 2, draws / 10);
}

TEST_F(MenuSkinOffer, TheShownEventIsSentTwoFramesAfterTheButtonShowsWithAVideoReady)
{
    OpenMenu(Video::Unavailable);
    vx::GameObject& button = *runtime->world().FindObjectOfType<MenuSkinRVManager>()->rvButtonGO;
    // Switching the button on directly skips the offer rules, so only the reporting is tested.
    button.SetActive(true);
    Step(4);
    EXPECT_TRUE(Events().empty()) << "no video: not reported";
    // The button has already been visible for longer than two frames, so the event follows one
    // frame after a video becomes available.
    ConfigureSdk(Video::Watched);
    Step(1);
    EXPECT_EQ(Events(), (std::vector<std::string>{"MenuRVEnabled"}));
    Step(5);
    EXPECT_TRUE(Events().empty()) << "once per showing";

    // Hiding and showing starts the wait again: nothing after the first frame, the event after the
    // second.
    button.SetActive(false);
    button.SetActive(true);
    Step(1);
    EXPECT_TRUE(Events().empty());
    Step(1);
    EXPECT_EQ(Events(), (std::vector<std::string>{"MenuRVEnabled"})) << "shown again: reported again";
}

TEST_F(MenuSkinOffer, TheSpinnerAndTheButtonFollowTheVideoAvailability)
{
    OpenMenu(Video::Unavailable);
    offer().TryShowMenuSkinRVActions();
    Step(1);
    vx::GameObject& button = *Object("MenuSkinVideoButton");
    RVButtonLoadingIconModule& loading = *button.GetComponent<RVButtonLoadingIconModule>();
    EXPECT_FALSE(loading.rvButton->interactable);
    EXPECT_TRUE(loading.loadingIconGO->activeSelf());
    EXPECT_EQ(loading.rvButtonLabel->color, loading.rvLabelDisabledColor);
    // A press on a button that is not interactable is refused, so no video starts.
    EXPECT_FALSE(Press("MenuSkinVideoButton"));
    ConfigureSdk(Video::Watched);
    Step(1);
    EXPECT_TRUE(loading.rvButton->interactable);
    EXPECT_FALSE(loading.loadingIconGO->activeSelf());
    EXPECT_EQ(loading.rvButtonLabel->color, loading.rvLabelNormalColor);
}

} // namespace
} // namespace vexlo::testing
