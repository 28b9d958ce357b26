// The game loop through its screens: menu, play with the first-run countdown, death, second
// chance, loss screen, interstitial and menu again; the longer start, the in-game speed button,
// and the pause.
#include "game/hud_fixture.h"

#include "game/core/game_state_manager_zarnik.h"
#include "game/scenes/game_scenes.h"

#include "engine/input/input.h"
#include "engine/scene/transform.h"
#include "engine/sdk/sdk.h"
#include "engine/time/time.h"
#include "engine/timer/timer.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/gui/main_menu_gui_vexlo.h"
#include "game/gui/om_gui_vexlo_countdown.h"
#include "game/gui/om_gui_vexlo_loss_screen_tap_to_restart.h"
#include "game/gui/om_gui_vexlo_main_menu.h"
#include "game/gui/om_gui_vexlo_second_chance.h"
#include "game/gui/pause_manager_vexlo.h"
#include "game/gui/second_chance_manager.h"
#include "game/gui/show_gui_for.h"
#include "game/score/ol_score_manager.h"
#include "game/score/progress_and_score_manager_vexlo.h"
#include "game/services/rv_in_game_speed_button.h"
#include "game/services/rv_in_game_speed_module.h"
#include "game/snake/io_player_data.h"
#include "game/snake/snake_destroyer_module.h"
#include "game/util/string_formatter_zarnik.h"
#include "game/util/unified_date_time.h"

#include <string>
#include <vector>

namespace vexlo::testing {
namespace {

using vx::Vector3;

// Plays the real game scene through its buttons and simulated frames, then judges it by the
// screens on show, the snake's state and the calls the SDK recorded. Each test sets up the SDK
// before it opens the scene, so the menu's first frames already see the advert settings. A press
// is mostly followed by a few frames, because advert answers arrive at the end of a frame and the
// screens follow them. SDK record, clock and game statics outlive a runtime, so tests that loop
// over cases drop the runtime and reset the statics before the next scene is built.
class GameLoop : public HudScene
{
protected:
    void SetUp() override
    {
        HudScene::SetUp();
        vx::Sdk::Reset();
        // The clock is pinned to a fixed noon, so a test can cross the two-minute wait with
        // Advance instead of running that many frames.
        UnifiedDateTime::SetNow(UnifiedDateTime::FromLocal(2026, 1, 1, 12, 0, 0));
    }
    void TearDown() override
    {
        HudScene::TearDown();
        vx::Sdk::Reset();
        // The clock is static, so the pinned time would otherwise carry over into later tests of
        // the same process.
        UnifiedDateTime::UseWallClock();
    }
    /// The SDK answers at the end of the frame with no advert screen; interstitials unpaced.
    static void ConfigureSdk(bool rewardedAvailable = true,
                             vx::RewardedOutcome outcome = vx::RewardedOutcome::Watched, bool premium = false)
    {
        // Starts from a default config, so a second call also drops settings that an earlier one
        // made and this one does not name.
        vx::SdkConfig c;
        c.instantAds = true;
        c.premium = premium;
        c.rewardedAvailable = rewardedAvailable;
        c.rewardedOutcome = outcome;
        // With pacing on, a test's single loss could be held back from showing its interstitial.
        c.interstitialPacing.enabled = false;
        vx::Sdk::Configure(c);
    }
    // Opens on the menu with no automatic start. Load reseeds the random generator with 7 on each
    // call, so scenes opened in a loop begin from the same seed.
    void Open(int computers = 0)
    {
        LoadWaiting(computers);
        Step(2);
    }
    static bool Press(const char* button) { return vx::EventSystem::ClickButtonByName(button); }
    SnakeDestroyerModule& destroyer() { return *player().SnakeDestroyerModule; }
    // Kills the player directly, with no collision needed. The shield is cancelled first, so a
    // death soon after a revive or a boosted start does not depend on how much shield time is
    // left. The frame afterwards lets the screens react.
    void Die()
    {
        destroyer().CancelInvinsible();
        destroyer().DestroySnakeAndRespawnPlayerActions(false, nullptr);
        Step();
    }
    // An object that does not exist counts as not shown, and so does one whose parent is inactive.
    static bool Shown(const char* canvasName)
    {
        vx::GameObject* g = vx::CurrentWorld().Find(canvasName);
        return g && g->activeInHierarchy();
    }
    static bool MenuShown() { return OMGuiVexloMainMenu::instance->IsShown(); }
    static bool SecondChanceShown() { return OMGUI_Vexlo_SecondChance::instance->IsShown(); }
    static bool LossShown() { return OMGUI_Vexlo_LossScreenTapToRestart::instance->IsShown(); }
    // Counts recorded SDK calls by name. With a field given, only calls whose boolean field equals
    // the value count.
    static int Calls(const std::string& call, const char* field = nullptr, bool value = true)
    {
        int n = 0;
        // The fallback for an absent field is the opposite of the wanted value, so a call without
        // the field is not counted. Looking for shown == true, an entry with no "shown" reads as
        // false and is passed over.
        for (const auto& c : vx::Sdk::Calls())
            if (c.value("call", "") == call && (!field || c.value(field, !value) == value)) ++n;
        return n;
    }
    // Counts over the whole record since the last SDK reset, which is why looping tests reset the
    // SDK before they expect a count of 1 again.
    static int Tracked(const std::string& name)
    {
        int n = 0;
        for (const auto& c : vx::Sdk::Calls())
            if (c.value("call", "") == "TrackCustomEvent" && c.value("name", "") == name) ++n;
        return n;
    }
};

// Plays two games in one runtime. The first takes the countdown path from the spot where the scene
// placed the snake; the second has to fetch the snake back from where the death parked it.
TEST_F(GameLoop, OnlyTheFirstGameOfARunCountsDownAndKeepsThePlayerWhereTheSceneMadeIt)
{
    // Without a rewarded video there is nothing to offer, so the death skips the second chance.
    ConfigureSdk(false);
    Open();
    EXPECT_TRUE(MenuShown());
    // Taken before the press, as the check below is that the press leaves the snake here, give or
    // take one frame of travel.
    const Vector3 start = playerHead().position();
    ASSERT_TRUE(Press("PlayButton"));
    EXPECT_FALSE(MenuShown());
    Step();
    EXPECT_TRUE(TextShown("Ready?"));
    EXPECT_TRUE(TextShown("3"));
    EXPECT_LT(Vector3::Distance(playerHead().position(), start), 0.5f) << "the first press does not move the player";
    // 3.1 s is 186 frames at 1/60 s, just past the end of the count from 3.
    StepSeconds(3.1);
    EXPECT_FALSE(TextShown("Ready?"));

    Die();
    EXPECT_TRUE(LossShown()) << "no video: straight to the loss screen";
    EXPECT_TRUE(log.Contains("no second chance is available"));
    ASSERT_TRUE(Press("TapToRestartButton"));
    Step(2);
    ASSERT_TRUE(MenuShown());
    ASSERT_TRUE(Press("PlayButton"));
    Step();
    EXPECT_FALSE(TextShown("Ready?"));
    EXPECT_TRUE(Shown("TutorialCanvas")) << "later games show the steering hint until the player taps";
    EXPECT_FALSE(destroyer().isDestroyed);
    EXPECT_LT(playerHead().position().magnitude(), 100.0f) << "the next press brings the player back";
    StepSeconds(0.5);
    // Half a second on, the snake is still far from the parking place, so nothing has sent it back
    // there after the start.
    EXPECT_GT(Vector3::Distance(playerHead().position(), SnakeDestroyerModule::kParkedPosition), 1000.0f);

    Die();
    EXPECT_TRUE(LossShown());
    EXPECT_FALSE(Shown("TutorialCanvas")) << "the hint is not left over the loss screen";
}

// Every way a second-chance offer can end: watched (revive), closed early or failed ("Ad was
// cancelled", then the loss screen), skipped, or left to run out.
TEST_F(GameLoop, TheSecondChanceEndsInARevivedSnakeOrTheLossScreen)
{
    struct Case {
        const char* name;
        vx::RewardedOutcome outcome;
        const char* press; // nullptr: wait for the countdown
        bool revived;
        bool cancelledNotice;
    };
    // The last two rows keep the Watched outcome, so a revive there would mean that skipping or
    // waiting had played the video.
    const std::vector<Case> cases = {
        {"watched", vx::RewardedOutcome::Watched, "WatchAdButton", true, false},
        {"closed early", vx::RewardedOutcome::ClosedEarly, "WatchAdButton", false, true},
        {"fails", vx::RewardedOutcome::Fails, "WatchAdButton", false, true},
        {"skipped", vx::RewardedOutcome::Watched, "SkipButton", false, false},
        {"timed out", vx::RewardedOutcome::Watched, nullptr, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConfigureSdk(true, c.outcome);
        Open();
        PressPlay();
        Step();
        // Values other than zero, so the revived snake can be told from one that started afresh.
        player().ioPlayerData->SetPoints(1234);
        player().ioPlayerData->SetKillCount(3);
        Die();
        ASSERT_TRUE(SecondChanceShown());
        EXPECT_FALSE(LossShown());
        EXPECT_EQ(Tracked("SChanceEnabled"), 1);
        if (c.press) {
            ASSERT_TRUE(Press(c.press));
        } else {
            // 4.5 s and then 0.7 s lie on both sides of the five-second limit: the offer must
            // still stand after the first wait and be gone after the second, at about 5.2 s.
            StepSeconds(4.5);
            EXPECT_TRUE(SecondChanceShown()) << "five seconds to decide";
            StepSeconds(0.7);
        }
        // The advert answers at the end of the first frame; the second gives the screens time to
        // follow.
        Step(2);
        EXPECT_FALSE(SecondChanceShown());
        EXPECT_EQ(LossShown(), !c.revived);
        EXPECT_EQ(TextShown("Ad was cancelled"), c.cancelledNotice);
        // Skipping and running out of time are not tracked as cancelled; only a video that was
        // started and not completed is.
        EXPECT_EQ(Tracked("SChanceCancelled"), c.cancelledNotice ? 1 : 0);
        if (c.revived) {
            EXPECT_FALSE(destroyer().isDestroyed);
            EXPECT_TRUE(destroyer().isInvincible);
            // The ordinary revive puts the head at the playfield's centre. The safe respawn test
            // below relies on the same distance of 1 to tell the two apart.
            EXPECT_LT(Vector3::Distance(playerHead().position(), refs().playfieldCenter->position()), 1.0f);
            EXPECT_EQ(player().ioPlayerData->GetPoints(), 1234) << "twelve gains of 100 and one of 34";
            EXPECT_EQ(player().ioPlayerData->KillCount(), 3);
            EXPECT_TRUE(TextShown("You got a second chance !"));
            EXPECT_EQ(Tracked("SChanceCompleted"), 1);
            // 126 frames, just over the two seconds of shield.
            StepSeconds(2.1);
            EXPECT_FALSE(destroyer().isInvincible) << "two seconds of shield";
            // Once per game: the next death goes to the loss screen.
            Die();
            EXPECT_FALSE(SecondChanceShown());
            EXPECT_TRUE(LossShown());
            EXPECT_EQ(Tracked("SChanceEnabled"), 1);
        }
        // The fixture's teardown runs only after the last row, so each row cleans up for itself:
        // first the runtime, then the statics, then the SDK record, so that the next row's event
        // counts start at zero.
        runtime.reset();
        ResetStaticGameState();
        vx::Sdk::Reset();
    }
}

TEST_F(GameLoop, ASafeRespawnRevivesAwayFromTheCentre)
{
    ConfigureSdk();
    Open();
    // Has to be set before the revive, which is when the position is chosen.
    SecondChanceManager::respawnToSafePosition = true;
    PressPlay();
    Step();
    Die();
    ASSERT_TRUE(Press("WatchAdButton"));
    Step(2);
    ASSERT_FALSE(destroyer().isDestroyed);
    // More than 1 from the centre rules out the ordinary revive, and less than 70 from the origin
    // rules out the far-off parking place.
    EXPECT_GT(Vector3::Distance(playerHead().position(), refs().playfieldCenter->position()), 1.0f);
    EXPECT_LT(playerHead().position().magnitude(), 70.0f);
}

TEST_F(GameLoop, TheLossTitleCelebratesOnlyAHighScoreBeatenThisGame)
{
    for (const bool beaten : {true, false}) {
        SCOPED_TRACE(beaten ? "beaten" : "not beaten");
        // The 500 points scored below beat a stored 10 but not a stored 1000000. The score is
        // written before the scene opens, so the scene finds it as the old record.
        vx::SaveGame::SaveLong(OLScoreManager::kHighScoreKey, beaten ? 10 : 1000000);
        vx::SaveGame::Flush();
        ConfigureSdk(false);
        Open();
        PressPlay();
        Step();
        player().ioPlayerData->AddPoints(500, true);
        Step();
        Die();
        ASSERT_TRUE(LossShown());
        EXPECT_EQ(TextShown("New Highscore!"), beaten);
        EXPECT_EQ(TextShown("Never give up!"), !beaten);
        EXPECT_TRUE(TextShown("Tap to restart"));
        // The title is still on show here, so it took its text before the flag was cleared.
        EXPECT_FALSE(OLScoreManager::instance->isNewHighscoreInScene) << "cleared for the next game";
        runtime.reset();
        ResetStaticGameState();
    }
}

TEST_F(GameLoop, TheLossTapShowsAnInterstitialUnlessPremiumThenTheMenuWithTheBestProgress)
{
    for (const bool premium : {false, true}) {
        SCOPED_TRACE(premium ? "premium" : "not premium");
        // No rewarded video, so the death leads straight to the loss screen, and only the premium
        // flag differs between the two rounds.
        ConfigureSdk(false, vx::RewardedOutcome::Watched, premium);
        Open();
        PressPlay();
        Step();
        // Enough points that the best ratio no longer prints as zero, which the comparison with
        // the zero text below needs.
        player().ioPlayerData->AddPoints(3000, true);
        Step();
        Die();
        // Read before the tap, which shows that the game is reported as finished at the death and
        // not when the player taps.
        const int finished = Calls("GameFinished");
        EXPECT_EQ(finished, 1);
        ASSERT_TRUE(Press("TapToRestartButton"));
        EXPECT_FALSE(LossShown()) << "the tap takes the screen down at once";
        EXPECT_FALSE(MenuShown()) << "the menu waits for the interstitial";
        Step(2);
        // The count asks for results with shown == true, so a recorded result that says the advert
        // was not shown does not count.
        EXPECT_EQ(Calls("InterstitialResult", "shown"), premium ? 0 : 1);
        ASSERT_TRUE(MenuShown());
        const std::string best =
            StringFormatterZarnik::GetPercentage_DD_FF(refs().progressAndScoreManager->GetBestRatio());
        EXPECT_EQ(OMGuiVexloMainMenu::instance->bestProgressValueLabel->text, best);
        // Without this, a label and a manager that both stayed at zero would pass the check above.
        EXPECT_NE(best, StringFormatterZarnik::GetPercentage_DD_FF(0));
        EXPECT_FALSE(OMGuiVexloMainMenu::instance->tipsLabel->text.empty());
        runtime.reset();
        ResetStaticGameState();
        vx::Sdk::Reset();
    }
}

TEST_F(GameLoop, TheLongerStartWaitsTwoMinutesFromTheFirstMenuThenGrowsTheSnake)
{
    ConfigureSdk();
    Open();
    vx::GameObject& button = *MainMenuGUIVexlo::instance->startLongerButton;
    // 18 frames, long enough for several of the button's checks, which come within 0.1 s of each
    // other.
    StepSeconds(0.3);
    EXPECT_FALSE(button.activeSelf()) << "a fresh install waits even with a video available";
    // Takes the wait to 119 s, one short of the limit; the 2 s added further down make it 121.
    UnifiedDateTime::Advance(119);
    StepSeconds(0.3);
    EXPECT_FALSE(button.activeSelf());
    UnifiedDateTime::Advance(2);
    // Seven frames are about 0.117 s, the fewest whole frames that clearly exceed the 0.1 s
    // between checks.
    Step(7);
    EXPECT_TRUE(button.activeSelf()) << "within 0.1 s once 120 s have passed";
    // Changes a copy of the running config, so the instant adverts and unpaced interstitials stay
    // as they were set.
    vx::SdkConfig noVideo = vx::Sdk::config();
    noVideo.rewardedAvailable = false;
    vx::Sdk::Configure(noVideo);
    Step(7);
    EXPECT_FALSE(button.activeSelf()) << "and gone within 0.1 s when no video is available";
    vx::SdkConfig video = noVideo;
    video.rewardedAvailable = true;
    vx::Sdk::Configure(video);
    Step(7);

    // The menu snake's length, to show that the bonus points also become body parts and not just
    // score.
    const size_t lengthBefore = playerModule().bodyParts.size();
    ASSERT_TRUE(Press("StartLongerButton"));
    Step(3);
    EXPECT_EQ(GameStateManagerZarnik::instance->gameState, GameStateEnumZarnik::playing);
    // 10 % of the 20000 target (and whatever orb the head met in those frames).
    EXPECT_GE(player().ioPlayerData->GetPoints(), 2000);
    EXPECT_LT(player().ioPlayerData->GetPoints(), 2100);
    EXPECT_TRUE(destroyer().isInvincible);
    EXPECT_TRUE(TextShown("Extra 10% Start ! "));
    EXPECT_GT(playerModule().bodyParts.size(), lengthBefore);
    EXPECT_EQ(Tracked("BonusRVCompleted"), 1);
}

TEST_F(GameLoop, TheTwoMinutesCountFromTheFirstMenuOnThisDeviceAcrossRestarts)
{
    ConfigureSdk();
    Open();
    UnifiedDateTime::Advance(100);
    // Writes the time of the first menu to the save, so the second run can read it back after the
    // runtime and statics are gone.
    vx::SaveGame::Flush();
    runtime.reset();
    ResetStaticGameState();
    Open();
    Step(7);
    EXPECT_FALSE(MainMenuGUIVexlo::instance->startLongerButton->activeSelf());
    // 100 s before the restart and 21 s after make 121. A count begun anew by the second run would
    // stand at 21 and keep the button hidden.
    UnifiedDateTime::Advance(21);
    Step(7);
    EXPECT_TRUE(MainMenuGUIVexlo::instance->startLongerButton->activeSelf()) << "100 s before the restart count";
}

TEST_F(GameLoop, ACancelledLongerStartStartsANormalGame)
{
    ConfigureSdk(true, vx::RewardedOutcome::ClosedEarly);
    Open();
    // Counts the wait as over without moving the clock; the seven frames that follow let the
    // button's check notice it.
    MainMenuGUIVexlo::instance->startLongerEnoughTimePassed = true;
    Step(7);
    ASSERT_TRUE(Press("StartLongerButton"));
    Step(3);
    EXPECT_EQ(GameStateManagerZarnik::instance->gameState, GameStateEnumZarnik::playing);
    // Exactly zero: a cancelled video starts the game but gives none of the 2000 bonus points.
    EXPECT_EQ(player().ioPlayerData->GetPoints(), 0);
    EXPECT_TRUE(TextShown("Ad was cancelled "));
    EXPECT_EQ(Tracked("BonusRVCancelled"), 1);
}

TEST_F(GameLoop, TheHudSpeedButtonBuysThirtySecondsOfBoostThatTheLossCancels)
{
    ConfigureSdk();
    Open();
    MainMenuGUIVexlo::instance->startLongerEnoughTimePassed = true;
    PressPlay();
    StepSeconds(0.5);
    ASSERT_TRUE(Press("SpeedBoostButton"));
    Step(3);
    RVInGame_SpeedModule& boost = *refs().rvInGame_speedModule;
    ASSERT_TRUE(boost.IsActivated());
    EXPECT_TRUE(TextShown("Speed Boost ! "));
    // 29 s keeps just inside the thirty seconds and the next 1.2 s pass them, so the boost's end
    // is pinned to a narrow span.
    StepSeconds(29);
    EXPECT_TRUE(boost.IsActivated());
    StepSeconds(1.2);
    EXPECT_FALSE(boost.IsActivated()) << "thirty seconds of boost";

    // The button may not be back at once when the boost ends. Only if the first press fails does
    // the right side run, which waits half a second and presses again.
    ASSERT_TRUE(Press("SpeedBoostButton") || (StepSeconds(0.5), Press("SpeedBoostButton")));
    Step(3);
    ASSERT_TRUE(boost.IsActivated());
    // Uses up the offer by hand, so this death is a loss at once instead of a pause for the second
    // chance.
    refs().secondChanceManager->secondChanceEnabled = false;
    Die();
    EXPECT_FALSE(boost.IsActivated()) << "the loss cancels a running boost";
}

// Runs a game timer, a real-time timer, a tween and four snakes side by side, samples them once
// paused, and compares them after three seconds of paused frames and again after the resume.
TEST_F(GameLoop, PauseFreezesGameTimeAndResumeContinuesFromTheSameState)
{
    ConfigureSdk();
    Open(3);
    vx::Input::FeedKey(vx::KeyCode::Escape, true);
    Step();
    vx::Input::FeedKey(vx::KeyCode::Escape, false);
    EXPECT_FALSE(PauseManagerVexlo::instance->IsPaused()) << "no pause on the menu";
    PressPlay();
    StepSeconds(1);

    // Both timers last one second and start together; the last argument of the second one makes it
    // run on real time.
    bool gameTimerDone = false, realTimerDone = false;
    const vx::TimerHandle gameTimer = vx::Timer::Register(1, [&] { gameTimerDone = true; });
    vx::Timer::Register(1, [&] { realTimerDone = true; }, {}, false, true);
    vx::GameObject& probe = vx::CurrentWorld().CreateObject("TweenProbe");
    // Two seconds long, so the tween is still under way both at the pause and after the resume.
    vx::Tweens::Move(probe.transform(), Vector3(10, 0, 0), 2);
    StepSeconds(0.5);
    vx::Input::FeedKey(vx::KeyCode::Escape, true);
    Step();
    vx::Input::FeedKey(vx::KeyCode::Escape, false);
    ASSERT_TRUE(PauseManagerVexlo::instance->IsPaused());
    // One more frame, so the pause has fully taken hold before anything is sampled.
    Step();
    // A copy: the scoreboard re-ranks the roster in place.
    const std::vector<SnakeRefsCore*> snakes = refs().snakesList;
    std::vector<Vector3> heads;
    for (SnakeRefsCore* s : snakes) heads.push_back(s->snakeModule->GetHead()->position());
    const Vector3 playerBefore = playerHead().position();
    const float left = vx::Timer::GetTimeRemaining(gameTimer);
    const Vector3 tweened = probe.transform().position();
    EXPECT_TRUE(TextShown("Paused"));
    // Far longer than the half second or so that each timer has left, so the game timer would
    // surely fire here if the pause did not hold it.
    StepSeconds(3);
    EXPECT_TRUE(realTimerDone) << "real-time timers keep real time";
    EXPECT_FALSE(gameTimerDone);
    EXPECT_FLOAT_EQ(vx::Timer::GetTimeRemaining(gameTimer), left);
    EXPECT_EQ(probe.transform().position(), tweened);
    // Compares exactly, with no tolerance: a paused snake may not drift at all.
    for (size_t i = 0; i < heads.size(); ++i) EXPECT_EQ(snakes[i]->snakeModule->GetHead()->position(), heads[i]);

    ASSERT_TRUE(Press("ResumeButton"));
    EXPECT_FALSE(PauseManagerVexlo::instance->IsPaused());
    EXPECT_EQ(vx::Time::timeScale(), 1.0f);
    // The game timer had about 0.48 s left at the pause, so 0.6 s completes it, while the tween
    // still has time to run.
    StepSeconds(0.6);
    EXPECT_TRUE(gameTimerDone);
    EXPECT_NE(probe.transform().position(), tweened);
    EXPECT_GT(Vector3::Distance(playerHead().position(), playerBefore), 1.0f);
}

TEST_F(GameLoop, FocusLossPausesAndSavesAndMenuLeavesTheGame)
{
    ConfigureSdk();
    Open();
    PressPlay();
    StepSeconds(0.5);
    const std::string saveFile = dir + "/savegame.json";
    // Removed so that the file's existence afterwards can only come from the save made by the
    // pause.
    std::filesystem::remove(saveFile);
    // Called directly, in place of the platform's notice that the app lost focus.
    OnApplicationPaused();
    EXPECT_TRUE(PauseManagerVexlo::instance->IsPaused());
    EXPECT_TRUE(std::filesystem::exists(saveFile)) << "the pause save ran";

    ASSERT_TRUE(Press("MenuButton"));
    Step(2);
    EXPECT_FALSE(PauseManagerVexlo::instance->IsPaused());
    EXPECT_EQ(vx::Time::timeScale(), 1.0f);
    EXPECT_TRUE(MenuShown());
    // Leaving through the menu ends the game and reports it as finished, but passes by both the
    // offer and the loss screen.
    EXPECT_FALSE(SecondChanceShown());
    EXPECT_FALSE(LossShown());
    EXPECT_TRUE(destroyer().isDestroyed);
    EXPECT_EQ(Calls("GameFinished"), 1);
    ASSERT_TRUE(Press("PlayButton"));
    Step();
    EXPECT_FALSE(destroyer().isDestroyed) << "the next game starts as after a loss";
}

} // namespace
} // namespace vexlo::testing
