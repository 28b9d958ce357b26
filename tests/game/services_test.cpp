// The publisher-SDK side of the game, with the simulated SDK in each of its behaviours: the
// in-game speed boost (30 s, camera, pause over a second chance, cancel on loss), its video and
// button, every rewarded placement's flow, the interstitial taps, the generic ads facade and the
// stored vibration switch.
#include "game_scene_fixture.h"

#include "engine/scene/scene_manager.h"
#include "engine/sdk/sdk.h"
#include "engine/storage/storage.h"
#include "engine/storage/stored_settings.h"
#include "engine/timer/timer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/core/game_manager_vexlo.h"
#include "game/presentation/camera_follow_zarnik.h"
#include "game/services/ads_wrapper_zarnik.h"
#include "game/services/advert_placements.h"
#include "game/services/empty_purchase_delegate.h"
#include "game/services/ombrel_manager_vexlo.h"
#include "game/services/rv_in_game_speed_button.h"
#include "game/services/rv_in_game_speed_manager.h"
#include "game/services/rv_in_game_speed_module.h"
#include "game/services/vibration_setting.h"
#include "game/services/zarnik_settings.h"
#include "game/shop/save_manager_vexlo.h"
#include "game/snake/snake_controller.h"
#include "game/snake/snake_destroyer_module.h"

namespace vexlo::testing {
namespace {

using vx::RewardedOutcome;
using Names = std::vector<std::string>;

/// How the simulated SDK answers a rewarded video in a case.
enum class Video { Watched, ClosedEarly, Fails, Unavailable };

// Runs rewarded videos, the in-game speed boost, interstitials and the vibration setting against a
// simulated SDK, and checks what the player is shown and which events are tracked. In the
// placement tests, ConfigureSdk picks how a video ends, StartPlaying loads a game and records its
// notifications, the placement is called, and two steps let the answer arrive. Events are read by
// draining the SDK's call list, so each read also sets the starting point for the next one. Cases
// that share a test rebuild the scene between them by calling TearDown and SetUp themselves.
const char* ToString(Video v)
{
    switch (v) {
    case Video::Watched:
        return "watched";
    case Video::ClosedEarly:
        return "closed early";
    case Video::Fails:
        return "fails";
    case Video::Unavailable:
        return "unavailable";
    }
    return "?";
}

class ServicesTest : public GameScene
{
protected:
    void SetUp() override { vx::Sdk::Reset(); }
    // The scene goes first, so its objects are gone before the SDK they use is reset.
    void TearDown() override
    {
        GameScene::TearDown();
        vx::Sdk::Reset();
    }
    /// The SDK answers at the end of the frame, with no advert screen.
    static void ConfigureSdk(Video video, bool premium = false)
    {
        vx::SdkConfig c;
        c.instantAds = true;
        c.premium = premium;
        c.rewardedAvailable = video != Video::Unavailable;
        // Unavailable falls through to Watched, which has no effect: no video is on offer, so none
        // can end.
        c.rewardedOutcome = video == Video::ClosedEarly ? RewardedOutcome::ClosedEarly
                            : video == Video::Fails     ? RewardedOutcome::Fails
                                                        : RewardedOutcome::Watched;
        vx::Sdk::Configure(c);
    }
    void StartPlaying(int computers = 0)
    {
        // Tables call this once per case on the same fixture, so the previous case's messages must
        // go.
        notifications.clear();
        LoadWaiting(computers);
        player().SnakeDestroyerModule->LocalPlayerPlayButtonActions();
        refs().gameManagerVexlo->LaunchStartGamePlay();
        Step(2);
        // The manager belongs to the loaded scene, so the recorder can only be installed after the
        // load, and again after each new one.
        refs().rvInGame_speedManager->showTopNotification = [this](const std::string& text,
                                                                   TopNotificationIcon icon, float seconds) {
            // The icon marks begin with a blank, so a text that itself ends in a blank shows up
            // with two. That is how the expected strings tell "Ad was cancelled " from "Ad was
            // cancelled". Seconds are cut to a whole number.
            notifications.push_back(text +
                                    (icon == TopNotificationIcon::Empty ? " [empty icon] " : " [icon] ") +
                                    std::to_string(int(seconds)) + "s");
        };
        // Placements take a notifier as an argument; handing them the same recorder puts their
        // messages in the same list as the manager's.
        notify = refs().rvInGame_speedManager->showTopNotification;
        // Drops the calls made while loading and starting, so the first Events() holds only what
        // the test caused.
        vx::Sdk::TakeCalls();
    }
    /// The custom events tracked since the last call.
    static Names Events()
    {
        Names names;
        // Taking the calls empties the list, including those that are not custom events. A test
        // that needs another kind of call has to read TakeCalls itself.
        for (const auto& e : vx::Sdk::TakeCalls())
            if (e["call"] == "TrackCustomEvent") names.push_back(e["name"].get<std::string>());
        return names;
    }
    RVInGame_SpeedModule& boost() { return *refs().rvInGame_speedModule; }
    SnakeDestroyerModule& destroyer() { return *player().SnakeDestroyerModule; }
    OmbrelManagerVexlo& ombrel() { return *refs().ombrelManagerVexlo; }
    float CameraDistance() const { return CameraFollowZarnik::instance->offset.magnitude(); }

    Names notifications;
    TopNotifier notify;
};

TEST_F(ServicesTest, TheBoostLasts30GameSecondsWithTheCameraPulledBack)
{
    StartPlaying();
    // A snake standing still, so the camera's distance shows only what the boost asked for.
    player().snakeController->PauseSnake();
    // Gives the camera time to settle, because the distance measured next is the base for both
    // later comparisons.
    StepSeconds(3);
    const float distance = CameraDistance();
    boost().TryRVCompletedActions();
    EXPECT_TRUE(boost().IsActivated());
    EXPECT_FLOAT_EQ(playerModule().extraRVSpeed, 5);
    EXPECT_TRUE(destroyer().isInvincible);
    StepSeconds(5);
    EXPECT_NEAR(CameraDistance() - distance, 1.3f, 0.05f) << "pulled back by the increment";

    vx::Time::SetTimeScale(0);
    // Twice the boost's length passes with game time stopped, so a timer on real time would have
    // ended it.
    StepSeconds(60);
    EXPECT_TRUE(boost().IsActivated()) << "game time, not real time";
    vx::Time::SetTimeScale(1);
    // 5 s and 24.8 s make 29.8 s of game time, just short of 30; the next 0.4 s crosses the limit.
    StepSeconds(24.8);
    EXPECT_TRUE(boost().IsActivated());
    StepSeconds(0.4);
    EXPECT_FALSE(boost().IsActivated());
    EXPECT_FLOAT_EQ(playerModule().extraRVSpeed, 0);
    StepSeconds(5);
    EXPECT_NEAR(CameraDistance(), distance, 0.05f) << "back in when it ends";
}

TEST_F(ServicesTest, ASecondBoostIsRefusedAndASecondChanceVideoPausesTheRunningOne)
{
    StartPlaying();
    boost().TryRVCompletedActions();
    // The second call must only log an error and leave the running boost as it is.
    boost().TryRVCompletedActions();
    EXPECT_TRUE(log.ContainsError("Must not be called while it is activated, will return"));

    StepSeconds(10);
    boost().SecondChanceVideoWillStartActions();
    const float left = vx::Timer::GetTimeRemaining(boost().timer);
    // With the 10 s already played this makes 30 s, so the boost would be at its end had the timer
    // kept running.
    StepSeconds(20);
    EXPECT_FLOAT_EQ(vx::Timer::GetTimeRemaining(boost().timer), left) << "paused over the video";
    // Removes the boost's own shield, so the one seen next can only come from SecondChanceActions.
    destroyer().CancelInvinsible();
    boost().SecondChanceActions();
    EXPECT_TRUE(destroyer().isInvincible);
    StepSeconds(3.1);
    EXPECT_FALSE(destroyer().isInvincible) << "three seconds of shield";
    EXPECT_TRUE(boost().IsActivated());
    // 3.1 s of the remaining time have been used since the resume, and 0.2 s is added to get past
    // the end. With about 20 s left at the pause, this steps roughly 17.1 s.
    StepSeconds(left - 3.1 + 0.2);
    EXPECT_FALSE(boost().IsActivated()) << "the remaining time was kept";
}

TEST_F(ServicesTest, TheLossCancelsTheBoostAndLeavesTheDeadPlayersCameraAlone)
{
    StartPlaying();
    boost().TryRVCompletedActions();
    StepSeconds(3);
    // The boost shields the player, and a shield can take the crash, so it is removed to let the
    // death happen.
    destroyer().CancelInvinsible();
    // The camera's target is compared rather than its position, so a zoom-in would show at once,
    // before any frame has moved the camera.
    const vx::Vector3 tweenBefore = CameraFollowZarnik::instance->additionalOffsetToTween;
    destroyer().DestroySnakeAndRespawnPlayerActions(true, nullptr);
    EXPECT_FALSE(boost().IsActivated());
    EXPECT_FLOAT_EQ(playerModule().extraRVSpeed, 0);
    EXPECT_EQ(CameraFollowZarnik::instance->additionalOffsetToTween, tweenBefore)
        << "no zoom-in for a dead player";
}

TEST_F(ServicesTest, TheSpeedVideoInEveryBehaviour)
{
    const struct
    {
        Video video;
        Names events;
        const char* notification;
        bool boosted;
    } cases[] = {
        {Video::Watched, {"InGameStarted", "InGameCompleted"}, "Speed Boost !  [icon] 2s", true},
        {Video::ClosedEarly, {"InGameStarted", "InGameCancelled"}, "Ad was cancelled [empty icon] 2s", false},
        {Video::Fails, {"InGameStarted", "InGameCancelled"}, "Ad was cancelled [empty icon] 2s", false},
        {Video::Unavailable, {}, nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.video));
        ConfigureSdk(c.video);
        StartPlaying();
        refs().rvInGame_speedManager->TryShowRewardedAdActions();
        if (c.video != Video::Unavailable) {
            // Checked before any step: the shield must be up from the call itself, not from the
            // SDK's answer.
            EXPECT_TRUE(destroyer().isInvincible) << "shielded while the advert is up";
        }
        Step(2);
        EXPECT_EQ(Events(), c.events);
        // A null notification stands for an empty list, and the test for null is needed because a
        // string cannot be built from a null pointer.
        EXPECT_EQ(notifications, c.notification ? Names{c.notification} : Names{});
        EXPECT_EQ(boost().IsActivated(), c.boosted);
        if (c.video != Video::Unavailable) {
            // The long shield became two seconds (or the boost's own two): no speed otherwise.
            EXPECT_TRUE(destroyer().isInvincible);
            StepSeconds(2.1);
            EXPECT_FALSE(destroyer().isInvincible);
            if (!c.boosted) {
                EXPECT_FLOAT_EQ(playerModule().extraRVSpeed, 0);
            }
        }
        TearDown();
        // The framework calls TearDown once more after the test, so the last case also has to end
        // with a SetUp.
        SetUp();
    }
}

// The in-game button built as the HUD will: a canvas, its image and its button.
struct SpeedButtonRig
{
    explicit SpeedButtonRig(ManagersRefs& refs)
    {
        vx::GameObject& object = vx::CurrentWorld().CreateObject("RVInGame_SpeedButton");
        canvas = &object.AddComponent<vx::Canvas>();
        image = &object.AddComponent<vx::Image>();
        press = &object.AddComponent<vx::Button>();
        button = &object.AddComponent<RVInGame_SpeedButton>();
        button->managersRefs = &refs;
        button->canvas = canvas;
        button->buttonImage = image;
        button->button = press;
        // The scene's references must lead to this button, so that the managers using them act on
        // the one under test.
        refs.rvInGame_SpeedButton = button;
        button->OnEnable(); // the fields were set after the object woke
    }
    // All three parts have to be on: a visible button that cannot be pressed does not count.
    bool Visible() const { return canvas->enabled() && image->enabled() && press->interactable; }
    vx::Canvas* canvas;
    vx::Image* image;
    vx::Button* press;
    RVInGame_SpeedButton* button;
};

TEST_F(ServicesTest, TheSpeedButtonWaits120SecondsThenShowsWheneverAVideoCanHelp)
{
    ConfigureSdk(Video::Watched);
    StartPlaying();
    // Built after StartPlaying, because the rig needs the loaded scene's world and references.
    SpeedButtonRig rig(refs());
    rig.button->EnableCanvas(true); // the HUD is up
    StepSeconds(119);
    EXPECT_FALSE(rig.Visible()) << "not in the first 120 s after the scene loaded";
    // Empties the list just before the limit, so the next read holds only what happens when the
    // button appears.
    Events();
    // 119 s and 1.4 s make 120.4 s, just past the wait.
    StepSeconds(1.4);
    EXPECT_TRUE(rig.Visible());
    EXPECT_EQ(Events(), Names{"InGameEnabled"});

    // Pressed: the video plays, the boost runs and the button stays away until it ends.
    rig.button->ButtonClickedActions();
    Step(2);
    EXPECT_TRUE(boost().IsActivated());
    StepSeconds(1);
    EXPECT_FALSE(rig.Visible());
    // With the second before it, this makes 31 s since the boost began, so the 30 s boost is over
    // and the button may return.
    StepSeconds(30);
    EXPECT_TRUE(rig.Visible());
    EXPECT_EQ(Events(), (Names{"InGameStarted", "InGameCompleted", "InGameEnabled"}));

    // Every return of the HUD counts as shown again.
    rig.button->EnableCanvas(false);
    rig.button->EnableCanvas(true);
    EXPECT_EQ(Events(), Names{"InGameEnabled"});

    // The menu's start-longer flag lifts the scene-load wait at once.
    rig.button->TryEnableButton(false);
    rig.button->startLongerEnoughTimePassed = [] { return true; };
    EXPECT_FALSE(rig.button->ButtonMustBeDisabled());
    destroyer().CancelInvinsible();
    destroyer().DestroySnakeAndRespawnPlayerActions(true, nullptr);
    EXPECT_TRUE(rig.button->ButtonMustBeDisabled()) << "never for a dead player";
}

TEST_F(ServicesTest, RewardedPlacementsInEveryBehaviour)
{
    const struct
    {
        Video video;
        bool asked;
        Names events;
        Names notified;
        Names done;
    } cases[] = {
        {Video::Watched, true, {"ShopRVStarted", "ShopRVCompleted"}, {}, {"unlocked"}},
        {Video::ClosedEarly,
         true,
         {"ShopRVStarted", "ShopRVCancelled"},
         {"Ad was cancelled  [empty icon] 2s"},
         {}},
        {Video::Fails, true, {"ShopRVStarted", "ShopRVCancelled"}, {"Ad was cancelled  [empty icon] 2s"}, {}},
        {Video::Unavailable, false, {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.video));
        ConfigureSdk(c.video);
        StartPlaying();
        // The callback fills this list by reference during the steps below, so it has to live
        // until they are done.
        Names done;
        // The return value tells whether a video was asked for at all. When none is available the
        // call returns false, and no event, message or reward follows.
        EXPECT_EQ(AdvertPlacements::Skin(ombrel(), AdvertPlacements::ShopSkinVideo, notify,
                                         [&] { done.push_back("unlocked"); }),
                  c.asked);
        EXPECT_TRUE(done.empty()) << "never inside the call";
        Step(2);
        EXPECT_EQ(Events(), c.events);
        EXPECT_EQ(notifications, c.notified);
        EXPECT_EQ(done, c.done);
        TearDown();
        SetUp();
    }
}

TEST_F(ServicesTest, TheLongerStartAlwaysStartsTheGame)
{
    const struct
    {
        Video video;
        Names done;
        Names events;
    } cases[] = {
        {Video::Watched, {"normal", "longer", "arcade"}, {"BonusRVStarted", "BonusRVCompleted"}},
        {Video::ClosedEarly, {"normal"}, {"BonusRVStarted", "BonusRVCancelled"}},
        {Video::Unavailable, {"normal"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.video));
        ConfigureSdk(c.video);
        StartPlaying();
        Names done;
        // The normal start is called whatever the video does; watching it to the end adds the
        // longer and the arcade starts after it, in that order.
        AdvertPlacements::StartLonger(
            ombrel(), notify, [&] { done.push_back("normal"); }, [&] { done.push_back("longer"); },
            [&] { done.push_back("arcade"); });
        Step(2);
        EXPECT_EQ(done, c.done);
        EXPECT_EQ(Events(), c.events);
        if (c.video == Video::ClosedEarly) {
            EXPECT_EQ(notifications, Names{"Ad was cancelled  [empty icon] 2s"});
        }
        TearDown();
        SetUp();
    }
}

TEST_F(ServicesTest, TheSecondChanceRevivesWithTheBoostOrLeadsToTheLossScreen)
{
    const struct
    {
        Video video;
        Names done;
        Names events;
        bool boostResumed;
    } cases[] = {
        {Video::Watched, {"revive"}, {"SChanceEnabled", "SChanceStarted", "SChanceCompleted"}, true},
        {Video::ClosedEarly, {"loss"}, {"SChanceEnabled", "SChanceStarted", "SChanceCancelled"}, false},
        {Video::Fails, {"loss"}, {"SChanceEnabled", "SChanceStarted", "SChanceCancelled"}, false},
        {Video::Unavailable, {"loss"}, {"SChanceEnabled"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.video));
        ConfigureSdk(c.video);
        StartPlaying();
        // A boost has to be running, or there would be no timer for the video to pause and the
        // revival to resume.
        boost().TryRVCompletedActions();
        Events();
        Names done;
        // The offer is tracked by its own call, so SChanceEnabled appears even when no video is
        // available.
        AdvertPlacements::SecondChanceOffered();
        AdvertPlacements::SecondChance(
            ombrel(), &boost(), notify, [&] { done.push_back("revive"); }, [&] { done.push_back("loss"); });
        Step(2);
        EXPECT_EQ(done, c.done);
        EXPECT_EQ(Events(), c.events);
        // A watched video pauses the timer and resumes it, while one that is closed early or fails
        // leaves it paused. With no video available it was never paused, so it counts as running
        // there too.
        EXPECT_EQ(!vx::Timer::IsPaused(boost().timer), c.boostResumed || c.video == Video::Unavailable);
        if (c.video == Video::ClosedEarly || c.video == Video::Fails) {
            EXPECT_EQ(notifications, Names{"Ad was cancelled [empty icon] 2s"}) << "no trailing blank here";
        }
        TearDown();
        SetUp();
    }
}

TEST_F(ServicesTest, TheLossTapReturnsToTheMenuWhateverTheInterstitialDoes)
{
    const struct
    {
        bool premium;
        int gamesStarted;
        bool shown;
    } cases[] = {
        {false, 1, false}, // the install's first games are free of interstitials
        {false, 4, true},
        {true, 4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "premium " << c.premium << ", games " << c.gamesStarted);
        ConfigureSdk(Video::Watched, c.premium);
        StartPlaying();
        // Written after StartPlaying, so the count is the case's own number whatever starting the
        // game did to it.
        vx::StoredSettings::SetInt(vx::Sdk::kGamesStartedKey, c.gamesStarted);
        // A counter rather than a flag, so a second return to the menu would fail the test too.
        int menus = 0;
        AdvertPlacements::InterstitialAfterLoss(ombrel(), [&] { ++menus; });
        Step(2);
        EXPECT_EQ(menus, 1);
        // Stays false when the SDK reports no interstitial result at all, which counts as not
        // shown.
        bool shown = false;
        for (const auto& e : vx::Sdk::TakeCalls())
            if (e["call"] == "InterstitialResult") shown = e["shown"].get<bool>();
        EXPECT_EQ(shown, c.shown);
        // The count is kept in stored settings, so it is removed before it can reach the next
        // case.
        vx::StoredSettings::DeleteKey(vx::Sdk::kGamesStartedKey);
        TearDown();
        SetUp();
    }
    // Without the level-end advert the menu comes at once.
    ConfigureSdk(Video::Watched);
    StartPlaying();
    int menus = 0;
    AdvertPlacements::InterstitialAfterLevel(ombrel(), false, [&] { ++menus; });
    // No step comes before this check: without an advert the callback has to run inside the call.
    EXPECT_EQ(menus, 1);
}

TEST_F(ServicesTest, AReloadKeepsThePurchaseDelegateAndBuildsTheScenesServicesAfresh)
{
    LoadWaiting(0);
    Step(2);
    EmptyPurchaseDelegate* delegate = EmptyPurchaseDelegate::instance;
    ASSERT_NE(delegate, nullptr);
    EXPECT_TRUE(vx::Sdk::HasPurchaseDelegate());
    EXPECT_TRUE(log.Contains("Empty Ombrel purchase OnInitializeSuccess - zarnik"));
    runtime->scenes().LoadSceneNow(1);
    Step(2);
    // The load must leave the first delegate alive and registered, so the pointer taken before it
    // is still the current one.
    EXPECT_EQ(EmptyPurchaseDelegate::instance, delegate) << "kept across the load, the first one wins";
    std::vector<SaveManagerVexlo*> savers;
    runtime->world().FindObjectsOfType(savers, true);
    // Two savers would mean the old scene's one survived; the ASSERT also protects the access to
    // savers[0] below.
    ASSERT_EQ(savers.size(), 1u) << "the old scene's services went with it";
    EXPECT_EQ(savers[0]->managersRefs, &refs());
    // The static instance must have moved on to the new scene's manager, or callers would reach
    // one that went with the old scene.
    EXPECT_EQ(OmbrelManagerVexlo::instance, refs().ombrelManagerVexlo);
}

TEST(AdsWrapperZarnikTest, TheBuiltInRewardIsPaidBeforeShowRewardedReturns)
{
    vx::LogCapture log;
    float reward = 0;
    const vx::ListenerId id = AdsWrapperZarnik::OnRewardAdFinished.Add([&](float r) { reward = r; });
    EXPECT_TRUE(AdsWrapperZarnik::IsRewardedLoaded());
    AdsWrapperZarnik::ShowRewarded();
    EXPECT_FLOAT_EQ(reward, 1);
    EXPECT_TRUE(log.Contains("ShowRewarded wrapper + calling reward event"));
    // The event is static and the listener refers to a local variable, so it must be removed
    // before the test returns.
    AdsWrapperZarnik::OnRewardAdFinished.Remove(id);
    // A listener still attached would change the reward to 2; it staying at 1 shows the removal
    // worked.
    AdsWrapperZarnik::LaunchOnRewardAdFinished(2); // no listeners: nothing happens
    EXPECT_FLOAT_EQ(reward, 1);
}

TEST(VibrationSettingTest, OnlyTheStoredTextTrueKeepsVibrationOn)
{
    const struct
    {
        const char* stored; // null: nothing stored
        bool on;
    } cases[] = {{nullptr, true}, {"true", true}, {"false", false}, {"True", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(none)");
        // Removed first, so the null case really starts with nothing stored, where vibration
        // defaults to on.
        vx::StoredSettings::DeleteKey("IsVibrationOn");
        if (c.stored) vx::StoredSettings::SetString("IsVibrationOn", c.stored);
        // The comparison is exact: "True" with a capital reads as off.
        EXPECT_EQ(VibrationSetting::LoadAndApply(), c.on);
        EXPECT_EQ(ZarnikSettings::isVibrationOn, c.on);
    }
    VibrationSetting::Set(true);
    vx::Storage::Reset(); // a restart: the choice was written at once
    EXPECT_EQ(vx::StoredSettings::GetString("IsVibrationOn"), "true");
    // Leaves nothing stored, so later tests start from the default.
    vx::StoredSettings::DeleteKey("IsVibrationOn");
}

} // namespace
} // namespace vexlo::testing
