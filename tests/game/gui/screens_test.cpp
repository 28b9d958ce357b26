// The toolkit's screens as the game scene builds them: timing in real time, replacement on a
// second show, "until hidden", the minimum-duration loading mode and the notification dot.

#include "engine/ui/button.h"
#include "game/gui/om_gui_ok_window.h"
#include "game/gui/om_gui_screen_top_bottom_text_pointer_down_action.h"
#include "game/gui/one_method_gui_button_notification.h"
#include "game/gui/one_method_gui_count_down_canvas.h"
#include "game/gui/one_method_gui_loading_canvas.h"
#include "game/gui/one_method_gui_modal_ok.h"
#include "game/gui/one_method_gui_top_notification.h"
#include "game/gui/show_gui_for.h"
#include "game/hud_fixture.h"

namespace vexlo::testing {
namespace {

class Screens : public HudScene
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because it points storage at a fresh directory; loading the
        // scene before that could read records from another place.
        HudScene::SetUp();
        LoadWaiting(0);
        Step(2);
    }
};

TEST_F(Screens, EveryToolkitScreenStartsHidden)
{
    // ASSERT instead of EXPECT, since the next line dereferences the instance and a null would
    // crash the run instead of failing the test.
    ASSERT_NE(OneMethodGUITopNotification::instance, nullptr);
    EXPECT_FALSE(OneMethodGUITopNotification::instance->canvasGameObject->activeSelf());
    EXPECT_FALSE(OneMethodGUIModalOK::instance->canvasGameObject->activeSelf());
    EXPECT_FALSE(OneMethodGUICountDownCanvas::instance->canvasGameObject->activeSelf());
    // These two screens keep their visibility in showGUIFor, so they are asked there and not
    // through a canvas object's active flag.
    EXPECT_FALSE(OMGuiOkWindow::instance->showGUIFor->IsShown());
    EXPECT_FALSE(OMGuiLoadingMinTime::instance->showGUIFor->IsShown());
    EXPECT_FALSE(TextShown("Loading..."));
}

TEST_F(Screens, ASecondShowReplacesTheTextsAndRestartsTheTimer)
{
    OMGuiOkWindow& window = *OMGuiOkWindow::instance;
    int firstClicks = 0, secondClicks = 0;
    // Shown at 0 s for 3 s, this would end at 3 s. The second show at 2 s moves the end to 5 s, so
    // the window must still be up at 4.5 s and gone at 5.1 s.
    window.ShowGUI(3, 0, false, "First", "one", [&] { ++firstClicks; });
    StepSeconds(2);
    window.ShowGUI(3, 0, false, "Second", "two", [&] { ++secondClicks; });
    StepSeconds(2.5);
    EXPECT_TRUE(window.showGUIFor->IsShown()) << "3 s from the second show, not the first";
    EXPECT_TRUE(TextShown("Second"));
    EXPECT_FALSE(TextShown("First"));
    window.okButton->Press();
    EXPECT_EQ(firstClicks, 0) << "the first show's action was replaced";
    EXPECT_EQ(secondClicks, 1);
    StepSeconds(0.6);
    EXPECT_FALSE(window.showGUIFor->IsShown());
}

TEST_F(Screens, TheLongDurationsMeanUntilHidden)
{
    // This overload takes no duration; the number of seconds in the text is just a label. What is
    // tested is that the window outlasts a very long wait.
    OMGuiOkWindow::instance->ShowGUI("Until hidden", "1000000000 s", {});
    OMGuiScreenTopBottomTextPointerDownAction::instance->ShowGUI("Top", "Bottom", {});
    // 200 steps of 5 s each.
    Step(200, 5.0); // a thousand seconds
    EXPECT_TRUE(OMGuiOkWindow::instance->showGUIFor->IsShown());
    EXPECT_TRUE(OMGuiScreenTopBottomTextPointerDownAction::instance->showGUIFor->IsShown());
    // Hiding is the one thing that ends such a show. The single step afterwards lets the hide take
    // effect before the check.
    OMGuiOkWindow::instance->HideGUI();
    Step();
    EXPECT_FALSE(OMGuiOkWindow::instance->showGUIFor->IsShown());
}

TEST_F(Screens, TheCountdownKeepsRealTimeWhileTheGameIsFrozen)
{
    // The scale is set before the show, so the whole countdown runs with game time standing still;
    // a timer on scaled time would stay at 5 and leave the canvas up.
    vx::Time::SetTimeScale(0);
    OneMethodGUICountDownCanvas& c = *OneMethodGUICountDownCanvas::instance;
    c.ShowGUI(5, true, "Ready?");
    std::vector<std::string> shown;
    for (int i = 0; i < 5; ++i) {
        // The label is read in the middle of each second, at 0.5, 1.5 and so on up to 4.5 s, away
        // from the moments it changes. With 4.5 s left it reads 5, with 0.5 s left it reads 1.
        StepSeconds(0.5);
        shown.push_back(c.countDownNumberLabel->text);
        StepSeconds(0.5);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
    // The loop ends right at 5 s; two more frames carry the timer past the edge.
    Step(2);
    EXPECT_FALSE(c.canvasGameObject->activeSelf()) << "hidden after 5 s of real time at time scale 0";
}

TEST_F(Screens, TheTopNotificationIsReplacedNotQueued)
{
    OneMethodGUITopNotification& n = *OneMethodGUITopNotification::instance;
    n.ShowNotificationDefaultDuration("", "First news");
    StepSeconds(0.5);
    // The second call comes at 0.5 s, while the first text is still up. A queue would go on
    // showing the first text in the next frame.
    n.ShowNotificationDefaultDuration(n.emptySprite, "Second news");
    Step();
    EXPECT_TRUE(TextShown("Second news"));
    EXPECT_FALSE(TextShown("First news"));
    EXPECT_FALSE(n.iconImage->enabled()) << "the blank sprite shows no icon";
    // The first call alone would have ended at 2 s, but by now about 2.4 s have passed since it.
    // Counted from the second call it is just over 1.9 s, and the next wait takes it past 2 s.
    StepSeconds(1.9);
    EXPECT_TRUE(n.canvasGameObject->activeSelf()) << "a full 2 s from the second call";
    StepSeconds(0.2);
    EXPECT_FALSE(n.canvasGameObject->activeSelf());
}

TEST_F(Screens, AModalWithoutActionsClosesOnlyWhenItsTimeEnds)
{
    OneMethodGUIModalOK& m = *OneMethodGUIModalOK::instance;
    m.ShowGUI(2, 2, true, "Title", "", "Nothing to do", {});
    EXPECT_EQ(m.image->sprite, m.defaultIconSprite);
    Step();
    // The press comes one frame after the show, far from the 2 s limit, so a canvas that goes away
    // here could only have been closed by the button.
    m.okButton->Press();
    Step();
    EXPECT_TRUE(m.canvasGameObject->activeSelf());
    StepSeconds(2.1);
    EXPECT_FALSE(m.canvasGameObject->activeSelf());
}

TEST_F(Screens, MinimumDurationLoadingHidesAtTheLaterOfTimeAndSceneLoaded)
{
    // The builder is empty, so loading this scene adds no objects. The test needs just the fact
    // that a scene was loaded.
    const int empty = runtime->scenes().Register("Empty", [](vx::Runtime&) {});
    const struct
    {
        // With a minimum of 3 s, a scene loaded after 1 s leaves the screen up until 3 s, while
        // one loaded after 7 s keeps it up until 7 s.
        double loadedAfter;
        double hiddenAfter;
    } cases[] = {{1, 3}, {7, 7}};
    for (const auto& c : cases) {
        ShowGUIFor& show = *OMGuiLoadingMinTime::instance->showGUIFor;
        OMGuiLoadingMinTime::instance->ShowGUI(3);
        double t = 0;
        bool loaded = false;
        // The 20 s bound stops the loop if the screen does not hide; t is then far from the
        // expected time and the check below fails.
        while (show.IsShown() && t < 20) {
            if (!loaded && t >= c.loadedAfter) {
                // Loaded additively so that the game scene stays, and with it the loading screen
                // being watched.
                runtime->scenes().LoadSceneNow(empty, vx::LoadSceneMode::Additive);
                loaded = true;
            }
            Step(1, 0.05);
            t += 0.05;
        }
        // The tolerance covers two steps of 0.05 s plus rounding in the summed time.
        EXPECT_NEAR(t, c.hiddenAfter, 0.11) << "loaded after " << c.loadedAfter;
    }
}

TEST_F(Screens, TheNotificationDotFollowsItsSavedKey)
{
    EXPECT_FALSE(OneMethodGUIButtonNotification::GetNotificationExists("ShopButton"));
    vx::GameObject& button = runtime->world().CreateObject("ShopButton");
    vx::GameObject& dot = runtime->world().CreateObject("Dot", &button.transform());
    auto& image = dot.AddComponent<vx::Image>();
    // The button is inactive while the component is added, so that its key and image are in place
    // before activation, which is when the saved state is read.
    button.SetActive(false);
    auto& n = button.AddComponent<OneMethodGUIButtonNotification>();
    n.uniqueSaveID = "ShopButton";
    n.notificationImage = &image;
    button.SetActive(true);
    EXPECT_FALSE(dot.activeSelf()) << "a key never stored shows no dot";

    OneMethodGUIButtonNotification::SaveShowNotificationStatic("ShopButton", {true, "skin_7"});
    // The static save is given just a key, not this component. Switching the button off and on
    // makes the component read the record again.
    button.SetActive(false);
    button.SetActive(true);
    EXPECT_TRUE(dot.activeSelf());
    const OMGUINotificationData data = OneMethodGUIButtonNotification::LoadV1Data("ShopButton");
    EXPECT_TRUE(data.showNotification);
    EXPECT_EQ(data.sourceItemID, "skin_7");
    // Callers pass the bare ID and the stored key carries the prefix, so changing the prefix would
    // orphan the records already saved.
    EXPECT_TRUE(vx::SaveGame::Exists("OMGUIPrefixShopButton"));

    // Unlike the static save, the member call updates the dot at once, and afterwards the key no
    // longer counts as an existing notification.
    n.SaveHideNotification();
    EXPECT_FALSE(dot.activeSelf());
    EXPECT_FALSE(OneMethodGUIButtonNotification::GetNotificationExists("ShopButton"));

    // A string where a boolean belongs must not be taken as true. The load falls back to no
    // notification and logs the full stored key.
    vx::SaveGame::SaveRecord("OMGUIPrefixBroken", nlohmann::json{{"showNotification", "yes"}});
    EXPECT_FALSE(OneMethodGUIButtonNotification::LoadV1Data("Broken").showNotification);
    EXPECT_TRUE(log.ContainsError("OMGUIPrefixBroken"));
}

} // namespace
} // namespace vexlo::testing
