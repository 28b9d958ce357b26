// Timers and wall-clock tracking: the raw date format, the tracker's 120-second rule across a
// restart, its one real-time accumulation timer over scene loads, and the countdown and
// enable-for helpers in game time versus real time.
#include "engine/storage/storage_fixture.h"

#include "engine/log/log.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/save_game.h"
#include "engine/time/time.h"
#include "engine/ui/text.h"
#include "game/util/do_something_after_x_seconds.h"
#include "game/util/enable_for.h"
#include "game/util/game_timer.h"
#include "game/util/timey_tracker.h"
#include "game/util/timey_tracker_referencor.h"
#include "game/util/unified_date_time.h"

#include <gtest/gtest.h>

namespace vexlo {
namespace {

using Clock = UnifiedDateTime;

// Tests the game's clocks by moving time by hand, so that nothing waits for real seconds.
// Wall-clock code reads a clock that is set and advanced explicitly, while timers in a runtime are
// driven by RunSeconds in frames of this length. Setting the time scale to zero tells the two
// kinds of timer apart: real-time ones go on and game-time ones stand still. Set clocks and the
// tracker's instance are static, so tests that touch them put them back.
constexpr double kFrame = 1.0 / 60.0;

void RunSeconds(vx::Runtime& rt, double seconds)
{
    // The half added before the cut rounds to the nearest frame; without it a quotient just under
    // a whole number would lose one.
    rt.RunFrames(int(seconds / kFrame + 0.5), kFrame);
}

TEST(UnifiedDateTimeTest, RawValuesAreLocalTicksSinceYearOneWithTheLocalKindBits)
{
    // The first moment of year one is zero ticks, so nothing but the kind bits is left in the raw
    // value.
    EXPECT_EQ(Clock::FromLocal(1, 1, 1, 0, 0, 0), Clock::kLocalKind);
    // The same tick count other runtimes give for midnight, 1 January 2000.
    EXPECT_EQ(Clock::Ticks(Clock::FromLocal(2000, 1, 1, 0, 0, 0)), 630822816000000000ull);
    EXPECT_EQ(Clock::FromLocal(2000, 1, 1, 0, 0, 0) & Clock::kKindMask, Clock::kLocalKind);
    // Leap days and month ends.
    EXPECT_DOUBLE_EQ(Clock::SecondsBetween(Clock::FromLocal(2024, 2, 28, 12, 0, 0),
                                           Clock::FromLocal(2024, 3, 1, 12, 0, 0)),
                     2 * 86400.0);
    EXPECT_DOUBLE_EQ(Clock::SecondsBetween(Clock::FromLocal(2023, 12, 31, 23, 59, 59),
                                           Clock::FromLocal(2024, 1, 1, 0, 0, 0)),
                     1.0);
    const uint64_t t = Clock::FromLocal(2026, 6, 1, 8, 0, 0);
    EXPECT_DOUBLE_EQ(Clock::SecondsBetween(t, Clock::AddSeconds(t, 120.5)), 120.5);
    // Going back a billion seconds, over 31 years, from ten seconds into year one stops at zero
    // ticks instead of wrapping round as an unsigned number would.
    EXPECT_EQ(Clock::AddSeconds(Clock::FromLocal(1, 1, 1, 0, 0, 10), -1e9), Clock::kLocalKind)
        << "never before year 1";

    // The settable clock moves only when told; many small steps add up without drift.
    Clock::SetNow(t);
    // A tick is 100 nanoseconds, so a frame is 166,666.67 ticks. Cutting that fraction on each of
    // the 6000 steps would lose about 4000 ticks, so the clock has to carry the remainder to land
    // on exactly 100 seconds.
    for (int i = 0; i < 6000; ++i)
        Clock::Advance(kFrame);
    EXPECT_EQ(Clock::Now(), Clock::AddSeconds(t, 100));
    Clock::UseWallClock();
    EXPECT_FALSE(Clock::IsSet());
    EXPECT_GT(Clock::SecondsBetween(Clock::FromLocal(2020, 1, 1, 0, 0, 0), Clock::Now()), 0);
}

TEST(UnifiedDateTimeTest, ParsesOnlyCompleteRealLocalDates)
{
    uint64_t raw = 0;
    ASSERT_TRUE(Clock::ParseLocal("2024-02-29T23:59:58", raw));
    EXPECT_EQ(raw, Clock::FromLocal(2024, 2, 29, 23, 59, 58));
    // Each text breaks one rule: days and months that do not exist, a space for the T, hour 24,
    // missing seconds, a zone suffix on what must be a local time, and text that is no date.
    for (const char* bad :
         {"2023-02-29T00:00:00", "2024-13-01T00:00:00", "2024-04-31T00:00:00", "2024-01-01 00:00:00",
          "2024-01-01T24:00:00", "2024-01-01T00:00", "2024-01-01T00:00:00Z", "now", ""})
        EXPECT_FALSE(Clock::ParseLocal(bad, raw)) << bad;
}

class TimeyTrackerTest : public vx::test::StorageTest
{
protected:
    void SetUp() override
    {
        StorageTest::SetUp();
        Clock::SetNow(Clock::FromLocal(2026, 6, 1, 8, 0, 0));
    }
    void TearDown() override
    {
        Clock::UseWallClock();
        // The tracker is a local of the test body and is gone by now, so the pointer left by
        // OnEnable would dangle.
        TimeyTracker::instance = nullptr;
        StorageTest::TearDown();
    }
    /// The process ends (unsaved memory is lost) and starts again with a fresh asset.
    static void Restart(TimeyTracker& tracker)
    {
        vx::Storage::Reset();
        // Assigning over the same object keeps its address, so only its contents are lost, as in a
        // new process.
        tracker = TimeyTracker{};
        tracker.OnEnable();
    }
};

TEST_F(TimeyTrackerTest, TheLongerStartWaitsFor120SecondsSinceTheFirstCheckAcrossARestart)
{
    TimeyTracker tracker;
    tracker.OnEnable();
    EXPECT_EQ(TimeyTracker::instance, &tracker);
    EXPECT_FALSE(tracker.HasTimePassed("StartLonger_PreTime", 120)) << "the first check starts the clock";
    tracker.SaveAllData();
    ASSERT_TRUE(vx::SaveGame::Flush());

    Clock::Advance(119);
    Restart(tracker);
    EXPECT_FALSE(tracker.HasTimePassed("StartLonger_PreTime", 120));
    // 119 seconds before this and 1 more make 120 since the first check, so the limit itself
    // counts as passed.
    Clock::Advance(1);
    EXPECT_TRUE(tracker.HasTimePassed("StartLonger_PreTime", 120)) << "at exactly 120 s";
    // The saved start time still stands after a check has passed, so a later start passes as well.
    Restart(tracker);
    EXPECT_TRUE(tracker.HasTimePassed("StartLonger_PreTime", 120));

    // A record that was never saved is lost with the process: its clock starts again.
    EXPECT_FALSE(tracker.HasTimePassed("Unsaved", 10));
    // Thirty seconds is well past the 10 asked for, so the false below can only come from a record
    // that began anew.
    Clock::Advance(30);
    Restart(tracker);
    EXPECT_FALSE(tracker.HasTimePassed("Unsaved", 10));
}

TEST_F(TimeyTrackerTest, RecordsKeepEveryFieldAndAccumulatedTimeMustExceedTheDuration)
{
    TimeyTracker tracker;
    tracker.OnEnable();
    tracker.SetStartTimeNoSave("A", Clock::FromLocal(2025, 1, 2, 3, 4, 5));
    tracker.SetAccumilatedTimeNoSave("A", 10);
    EXPECT_FALSE(tracker.HasAccumilatedTimePassed("A", 10)) << "strictly more than the duration";
    EXPECT_TRUE(tracker.HasAccumilatedTimePassed("A", 9.5f));
    // One update adds 10 seconds, taking the record from 10 to 20.
    tracker.OnUpdateAccumilatedTime();
    EXPECT_FLOAT_EQ(tracker.GetTrackedTimeObject("A").accumulatedTimeSeconds, 20);
    tracker.SaveAllData();
    ASSERT_TRUE(vx::SaveGame::Flush());

    Restart(tracker);
    ASSERT_EQ(tracker.trackedTimeObjectsList.size(), 1u);
    const TrackedTimeObject& a = tracker.GetTrackedTimeObject("A");
    EXPECT_EQ(a.startTime_dateData, Clock::FromLocal(2025, 1, 2, 3, 4, 5));
    EXPECT_FLOAT_EQ(a.accumulatedTimeSeconds, 20);
}

TEST_F(TimeyTrackerTest, ADamagedSavedListStartsEmptyAndIsReported)
{
    vx::SaveGame::SaveRecordList(
        "TimeyTrackerUniqueID",
        nlohmann::json::array(
            {{{"uniqueID", "A"}, {"startTime_dateData", -5}, {"accumulatedTimeSeconds", 1}}}));
    ASSERT_TRUE(vx::SaveGame::Flush());
    // Capturing begins before Restart because the list is read, and its damage logged, inside
    // OnEnable.
    vx::LogCapture log;
    TimeyTracker tracker;
    Restart(tracker);
    EXPECT_TRUE(tracker.trackedTimeObjectsList.empty());
    EXPECT_TRUE(log.Contains("TimeyTrackerUniqueID"));
    EXPECT_FALSE(tracker.HasTimePassed("A", 1)) << "a fresh record, not a garbage date";
}

TEST_F(TimeyTrackerTest, SceneLoadsKeepOneRealTimeAccumulationTimer)
{
    // Declared before the runtime and so destroyed after it: the scene's components hold a pointer
    // to this tracker.
    TimeyTracker tracker;
    vx::Runtime rt;
    rt.scenes().Register("Tracked", [&tracker](vx::Runtime& r) {
        r.world().CreateObject("Tracker").AddComponent<TimeyTrackerReferencor>().timeTracker = &tracker;
    });
    rt.scenes().LoadSceneNow(0);
    tracker.GetTrackedTimeObject("A");
    vx::Time::SetTimeScale(0); // real time goes on while the game is paused
    // Three stretches of 5 seconds and one of 15.05 make just over 30, three ticks of 10 seconds
    // each. If a load restarted the timer, only the last stretch would be long enough to tick,
    // giving 10; if each load added a timer, the sum would be well above 30.
    for (int load = 0; load < 3; ++load) {
        RunSeconds(rt, 5);
        rt.scenes().LoadSceneNow(0);
    }
    RunSeconds(rt, 15.05);
    EXPECT_FLOAT_EQ(tracker.GetTrackedTimeObject("A").accumulatedTimeSeconds, 30) << "three ticks in 30 s";
}

TEST(GameTimerTest, TheLabelShowsMinutesAndSecondsWithoutHours)
{
    // Hours are dropped, not folded into the minutes: 3725 seconds are 62 minutes and 5 seconds,
    // shown as 02:05. Fractions are cut and negative times read as zero.
    const struct
    {
        float seconds;
        const char* text;
    } cases[] = {{0, "00:00"},   {59.9f, "00:59"}, {60, "01:00"},
                 {605, "10:05"}, {3725, "02:05"},  {-3, "00:00"}};
    for (const auto& c : cases)
        EXPECT_EQ(GameTimer::FormatMinutesSeconds(c.seconds), c.text) << c.seconds;
}

TEST(GameTimerTest, TheCountdownRunsInGameTimeAndPauses)
{
    vx::Runtime rt;
    auto& object = rt.world().CreateObject("Timer");
    auto& timer = object.AddComponent<GameTimer>();
    auto& label = object.AddComponent<vx::Text>();
    timer.timerLabel = &label;
    EXPECT_EQ(GameTimer::instance, &timer);
    int completed = 0;
    float lastRemaining = -1;
    timer.StartCountdown(
        3725, [&] { ++completed; }, [&](float, float remaining) { lastRemaining = remaining; });
    EXPECT_EQ(label.text, "02:05");

    // 3725 - 60.5 leaves 3664.5 seconds, which is 61:04 and so shows as 01:04.
    RunSeconds(rt, 60.5);
    EXPECT_EQ(label.text, "01:04");
    EXPECT_NEAR(lastRemaining, 3725 - 60.5 + kFrame, 0.05);
    vx::Time::SetTimeScale(0);
    RunSeconds(rt, 100);
    EXPECT_EQ(label.text, "01:04") << "game time stands still";
    vx::Time::SetTimeScale(1);
    // Game time runs again from here, so it is the pause alone that holds the label still.
    timer.PauseCountdown();
    RunSeconds(rt, 100);
    EXPECT_EQ(label.text, "01:04");
    timer.ResumeCountdown();

    // A new countdown replaces the running one.
    timer.StartCountdown(2, [&] { completed += 10; });
    RunSeconds(rt, 3);
    EXPECT_EQ(completed, 10);
    EXPECT_EQ(label.text, "00:00");
}

TEST(EnableForTest, ALaterCallExtendsTheVisibleTimeInRealTime)
{
    vx::Runtime rt;
    auto& object = rt.world().CreateObject("Banner");
    auto& enableFor = object.AddComponent<EnableFor>();
    rt.RunFrames(1, kFrame);
    EXPECT_FALSE(object.activeSelf()) << "hidden when it starts";

    vx::Time::SetTimeScale(0);
    enableFor.EnableForSeconds(3);
    EXPECT_TRUE(object.activeSelf());
    RunSeconds(rt, 1);
    // Called one second in, this moves the end from 3 to 4 seconds. The checks fall on either side
    // of it, at 3.9 and 4.1.
    enableFor.EnableForSeconds(3);
    RunSeconds(rt, 2.9);
    EXPECT_TRUE(object.activeSelf()) << "the first call's end passed, the second holds it";
    RunSeconds(rt, 0.2);
    EXPECT_FALSE(object.activeSelf()) << "four seconds after the first call";
}

TEST(EnableForTest, ACallBeforeItsFirstFrameIsNotUndoneByTheStartUpHide)
{
    vx::Runtime rt;
    auto& object = rt.world().CreateObject("Banner");
    auto& enableFor = object.AddComponent<EnableFor>();
    // The object hides itself in its first frame, as the test above shows; a request made before
    // that frame has to win over the hiding.
    enableFor.EnableForSeconds(1);
    rt.RunFrames(2, kFrame);
    EXPECT_TRUE(object.activeSelf());
}

TEST(DoSomethingAfterXSecondsTest, RunsItsActionsAfterRealSeconds)
{
    vx::Runtime rt;
    auto& doer = rt.world().CreateObject("Doer").AddComponent<DoSomethingAfterXSeconds>();
    std::vector<int> order;
    // Both actions must run, in the order of the list: none by 1.9 seconds and both by 2.1, with
    // game time stopped throughout.
    doer.eventMine = {[&] { order.push_back(1); }, [&] { order.push_back(2); }};
    vx::Time::SetTimeScale(0);
    doer.DoSomethingAfter(2);
    RunSeconds(rt, 1.9);
    EXPECT_TRUE(order.empty());
    RunSeconds(rt, 0.2);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

} // namespace
} // namespace vexlo
