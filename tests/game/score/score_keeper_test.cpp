// The score keeper's high score and its once-per-game celebration, streaks and coins.

#include "engine/haptics/haptics.h"
#include "engine/ui/text.h"
#include "game/core/game_events_zarnik.h"
#include "game/gui/one_method_gui_level_progress_bar.h"
#include "game/gui/one_method_gui_top_notification.h"
#include "game/hud_fixture.h"
#include "game/score/ol_score_coin.h"
#include "game/score/ol_score_events.h"
#include "game/score/ol_score_manager.h"
#include "game/score/ol_score_streak_manager.h"
#include "game/score/progress_and_score_manager_vexlo.h"

namespace vexlo::testing {
namespace {

// Loads a HUD scene around the score keeper and checks what each score change does to the stored
// best, the celebration, the progress bar, streaks and coins. A test seeds the saved best, loads
// the scene, then raises the score through the keeper, the progress manager, the player's points
// or a coin. Results are read back from the notification on screen, the haptics counter and the
// new highs collected by a listener. The best must be saved before the load, because that is where
// the new keeper gets it.
class ScoreKeeper : public HudScene
{
protected:
    void LoadWithStoredBest(int64_t best)
    {
        // With 0 nothing is written, so the run counts as a first one, which has no best to beat.
        if (best > 0) {
            vx::SaveGame::SaveLong(OLScoreManager::kHighScoreKey, best);
            vx::SaveGame::Flush();
        }
        vx::Haptics::Reset();
        LoadWaiting(0);
        Step(2);
        // Added after the load, so only highs raised by the test itself are recorded.
        OLScoreEvents::OnNewHighScore.Add([this](int64_t h) { newHighs.push_back(h); });
    }
    bool Celebrated() const
    {
        // The text is compared too, because the same notification can be up with another message.
        const OneMethodGUITopNotification* n = OneMethodGUITopNotification::instance;
        return n && n->canvasGameObject->activeSelf() && n->label->text == OLScoreManager::kNewHighScoreText;
    }
    OLScoreManager& keeper() { return *OLScoreManager::instance; }
    std::vector<int64_t> newHighs;
};

TEST_F(ScoreKeeper, BeatingTheStoredBestCelebratesOncePerGame)
{
    LoadWithStoredBest(100);
    keeper().SetScore(150);
    EXPECT_TRUE(Celebrated());
    EXPECT_EQ(vx::Haptics::Count(vx::HapticKind::Vibrate), 1);
    // Waiting 2.1 s lets the first notification go away, so finding none afterwards proves that
    // 200 did not raise another.
    StepSeconds(2.1);
    keeper().SetScore(200);
    EXPECT_FALSE(Celebrated()) << "later gains in the same game raise the best silently";
    EXPECT_EQ(vx::Haptics::Count(vx::HapticKind::Vibrate), 1);
    EXPECT_EQ(newHighs, (std::vector<int64_t>{150, 200}));
    EXPECT_EQ(keeper().Highscore(), 200);

    keeper().SetScore(0);
    EXPECT_EQ(keeper().Highscore(), 200) << "a score of 0 never lowers the best";

    // The loss clears the in-game flag: the next game may celebrate again.
    keeper().isNewHighscoreInScene = false;
    keeper().SetScore(250);
    EXPECT_TRUE(Celebrated());
}

TEST_F(ScoreKeeper, AFirstRunNeverCelebratesUntilTheSceneIsLoadedAgain)
{
    LoadWithStoredBest(0);
    keeper().SetScore(50);
    keeper().SetScore(80);
    EXPECT_FALSE(Celebrated());
    EXPECT_EQ(vx::Haptics::Count(vx::HapticKind::Vibrate), 0);
    EXPECT_EQ(keeper().Highscore(), 80);
    keeper().SaveAllData();

    // A scene load in the same process: the new keeper still knows the best.
    runtime->scenes().LoadSceneNow(1);
    Step(2);
    ASSERT_NE(OLScoreManager::instance, nullptr);
    EXPECT_EQ(keeper().Highscore(), 80) << "a reloaded scene must not read the best as 0";
    // This time there was a best of 80 when the scene loaded, so 90 is celebrated where 50 and 80
    // were not.
    keeper().SetScore(90);
    EXPECT_TRUE(Celebrated());
}

TEST_F(ScoreKeeper, TheProgressManagersZeroAtStartKeepsTheStoredBest)
{
    LoadWithStoredBest(5000);
    EXPECT_EQ(keeper().Highscore(), 5000);
    EXPECT_EQ(keeper().Score(), 0);
    // 5000 of the 20000 target is 25 %.
    EXPECT_EQ(refs().playerProgressBar->bestLabel->text, "Best 25.00 %");
}

TEST_F(ScoreKeeper, ProgressRatioAndPointsAchievement)
{
    LoadWithStoredBest(0);
    ProgressAndScoreManagerVexlo& progress = *refs().progressAndScoreManager;
    progress.UpdatePlayerScore(25000);
    EXPECT_FLOAT_EQ(progress.GetProgressRatio(), 1.25f);
    EXPECT_EQ(progress.lastPointsAchievement, 125);
    EXPECT_EQ(refs().playerProgressBar->percentageLabel->text, "125.00 %");
    // The value follows the latest score, so it drops from 125 to 29 instead of keeping its
    // maximum.
    progress.UpdatePlayerScore(5800); // 0.29 of the target: 29, not 28.999...
    EXPECT_EQ(progress.lastPointsAchievement, 29);
}

TEST_F(ScoreKeeper, EatingRaisesTheScoreThroughThePlayersPoints)
{
    LoadWithStoredBest(0);
    player().ioPlayerData->AddPoints(40, true);
    EXPECT_EQ(keeper().Score(), 40);
    EXPECT_EQ(refs().playerProgressBar->percentageLabel->text, "0.20 %");
}

TEST_F(ScoreKeeper, AStreakThatRunsOutIsReportedAndFallsBackToOne)
{
    LoadWithStoredBest(0);
    OLScoreStreakManager& streaks = *OLScoreStreakManager::instance;
    std::vector<int> cancelled;
    OLScoreEvents::OnStreakCancelled.Add([&](int s) { cancelled.push_back(s); });
    streaks.AddStreak();
    StepSeconds(1);
    streaks.AddStreak();
    // Each gain restarts the countdown; without that the streak would be over by now.
    StepSeconds(2); // 3 s after the first gain, 2 after the second: still alive
    EXPECT_TRUE(streaks.isStreakAlive());
    // The streak starts at 1, and the two earlier gains made it 2 and then 3.
    EXPECT_EQ(streaks.AddStreak(), 4);
    StepSeconds(3.1);
    EXPECT_EQ(cancelled, (std::vector<int>{4}));
    EXPECT_EQ(streaks.streak, 1);
    EXPECT_FALSE(streaks.isStreakAlive());
}

TEST_F(ScoreKeeper, ACoinCountsOnceUntilTheLevelIsReset)
{
    LoadWithStoredBest(0);
    vx::GameObject& g = runtime->world().CreateObject("Coin");
    auto& coin = g.AddComponent<OLScoreStreakCoin>();
    EXPECT_EQ(coin.TryCollect("Untagged"), 0);
    // The coin raises the streak from 1 to 2 before multiplying; the other order would pay 3.
    EXPECT_EQ(coin.TryCollect("Player"), 6) << "streak 2 x 3 points";
    EXPECT_EQ(coin.TryCollect("Player"), 0);
    EXPECT_EQ(keeper().Score(), 6);
    EXPECT_FALSE(g.activeSelf());
    // The collected coin's object is inactive here, so the reset has to reach it in that state.
    GameEventsZarnik::LaunchResetLevelState();
    EXPECT_TRUE(g.activeSelf());
    EXPECT_FALSE(coin.isCollected);
}

} // namespace
} // namespace vexlo::testing
