// Analytics: the once-per-device progress milestones (their bands, their flags across a restart,
// the death flow that records them) and the longer-start placement's events, offered, started
// and then completed or cancelled, in the order the dashboards read them.
#include "game/hud_fixture.h"

#include "engine/sdk/sdk.h"
#include "engine/storage/stored_settings.h"
#include "engine/ui/event_system.h"
#include "game/gui/second_chance_manager.h"
#include "game/score/ol_score_manager.h"
#include "game/services/analytics_manager_vexlo.h"
#include "game/snake/snake_destroyer_module.h"

#include <limits>
#include <string>
#include <vector>

namespace vexlo::testing {
namespace {

using Names = std::vector<std::string>;

/// The custom events tracked since the last call whose names start with `prefix`.
Names TrackedEvents(const std::string& prefix = "")
{
    Names names;
    for (const auto& e : vx::Sdk::TakeCalls())
        if (e["call"] == "TrackCustomEvent" && e["name"].get<std::string>().rfind(prefix, 0) == 0)
            names.push_back(e["name"].get<std::string>());
    return names;
}

class Analytics : public HudScene
{
protected:
    void SetUp() override
    {
        HudScene::SetUp();
        vx::Sdk::Reset();
    }
    void TearDown() override
    {
        HudScene::TearDown();
        vx::Sdk::Reset();
    }
    static int Flag(int band) { return vx::StoredSettings::GetInt("GA_LEVEL_" + std::to_string(band), 0); }
};

TEST(AnalyticsBands, FivePercentBandsFromZeroToTwenty)
{
    const struct
    {
        float percent;
        int band;
    } cases[] = {{0, 0},    {4.99f, 0},   {5, 1},
                 {37, 7},   {99.99f, 19}, {100, 20},
                 {250, 20}, {-3, 0},      {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const auto& c : cases)
        EXPECT_EQ(AnalyticsManagerVexlo::ProgressBand(c.percent), c.band) << c.percent;
}

TEST_F(Analytics, EachBandIsRecordedOncePerDeviceAcrossARestart)
{
    const struct
    {
        float percent;
        bool isNew;
        int band;
    } before[] = {{37, true, 7}, {35, false, 7}, {100, true, 20}},
      after[] = {{38, false, 7}, {100, false, 20}, {3, true, 0}};
    for (const auto& c : before) {
        EXPECT_EQ(AnalyticsManagerVexlo::LogGameEndOurs(c.percent), c.isNew) << c.percent;
        EXPECT_EQ(Flag(c.band), 1);
    }
    EXPECT_EQ(Flag(6), 0) << "only the bands a game ended in";
    vx::Storage::Reset(); // a restart: the flags were written when they were set
    for (const auto& c : after) {
        EXPECT_EQ(AnalyticsManagerVexlo::LogGameEndOurs(c.percent), c.isNew) << c.percent;
        EXPECT_EQ(Flag(c.band), 1);
    }
    EXPECT_EQ(TrackedEvents(), Names{}) << "milestones are stored, never sent";
}

TEST_F(Analytics, ThePlayersDeathRecordsTheBandOfTheScoreItEndedWith)
{
    LoadWaiting(0);
    Step(2);
    PressPlay();
    Step(2);
    refs().secondChanceManager->secondChanceEnabled = false;
    OLScoreManager::instance->SetScore(7400); // 37 % of the 20000 target
    SnakeDestroyerModule& destroyer = *player().SnakeDestroyerModule;
    destroyer.CancelInvinsible();
    destroyer.DestroySnakeAndRespawnPlayerActions(false, nullptr);
    EXPECT_EQ(Flag(7), 1);
    for (int band = 0; band <= AnalyticsManagerVexlo::kLastBand; ++band)
        EXPECT_EQ(Flag(band), band == 7 ? 1 : 0) << band;
}

TEST_F(Analytics, TheLongerStartPlacementReportsOfferedStartedAndItsOutcome)
{
    const struct
    {
        vx::RewardedOutcome outcome;
        Names events;
    } cases[] = {
        {vx::RewardedOutcome::Watched, {"BonusRVEnabled", "BonusRVStarted", "BonusRVCompleted"}},
        {vx::RewardedOutcome::ClosedEarly, {"BonusRVEnabled", "BonusRVStarted", "BonusRVCancelled"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.events.back());
        vx::SdkConfig config;
        config.instantAds = true;
        config.rewardedOutcome = c.outcome;
        vx::Sdk::Configure(config);
        LoadWaiting(0);
        MainMenuGUIVexlo::instance->startLongerEnoughTimePassed = true;
        Step(20); // the poll shows the button; two frames later it is reported, once
        ASSERT_TRUE(MainMenuGUIVexlo::instance->startLongerButton->activeSelf());
        ASSERT_TRUE(vx::EventSystem::ClickButtonByName("StartLongerButton"));
        Step(3);
        // The menu's own skin offer reports itself too; only this placement's events count here.
        EXPECT_EQ(TrackedEvents("BonusRV"), c.events);
        runtime.reset();
        ResetStaticGameState();
    }
}

} // namespace
} // namespace vexlo::testing
