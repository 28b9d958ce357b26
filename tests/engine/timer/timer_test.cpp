// Timers: counting in game or real time, loops, cancellation from callbacks, owners, handles.
#include "engine/scene/scene.h"
#include "engine/timer/timer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Each test owns a Runtime, and the static Timer calls act on it. Step advances it in frames of
// 0.25 s, so a 1 s timer is due in the fourth frame.
class Timers : public testing::Test
{
protected:
    // 0.25 s is exact in binary, so elapsed times compare exactly.
    void Step(int frames = 1) { runtime.RunFrames(frames, 0.25); }
    vx::Runtime runtime;
};

TEST_F(Timers, CountsFromTheNextFrameAndReportsProgressBeforeCompleting)
{
    std::vector<float> progress;
    int completed = 0;
    vx::TimerHandle h = vx::Timer::Register(
        1.0f, [&] { ++completed; }, [&](float elapsed) { progress.push_back(elapsed); });
    Step(3);
    EXPECT_EQ(completed, 0);
    EXPECT_FLOAT_EQ(vx::Timer::GetTimeElapsed(h), 0.75f);
    EXPECT_FLOAT_EQ(vx::Timer::GetTimeRemaining(h), 0.25f);
    Step();
    EXPECT_EQ(completed, 1);
    // The completing frame reports progress too: the last entry is the full 1.0, not 0.75.
    EXPECT_EQ(progress, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_TRUE(vx::Timer::IsDone(h));
    Step(4);
    EXPECT_EQ(completed, 1) << "one-shot";
}

TEST_F(Timers, GameTimeStopsWithTimeScaleZeroRealTimeDoesNot)
{
    int game = 0, real = 0;
    vx::Timer::Register(1.0f, [&] { ++game; });
    // The trailing arguments are an empty update callback, no loop, and real time instead of game
    // time.
    vx::Timer::Register(
        1.0f, [&] { ++real; }, {}, false, true);
    runtime.time().timeScale = 0;
    // Four frames are 1 s of real time but add nothing to the game timer while the scale is 0.
    Step(4);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 1);
    runtime.time().timeScale = 2;
    Step(2);
    EXPECT_EQ(game, 1) << "scaled: 2 frames of 0.25 s at 2x";
}

TEST_F(Timers, LoopedTimerCarriesOvershootIntoTheNextLoop)
{
    // Holds the frame number of each call; the first frame stepped is number 1.
    std::vector<int> fired;
    vx::Timer::Register(
        0.6f, [&] { fired.push_back(vx::Time::frameCount()); }, {}, true);
    Step(10);
    // Elapsed 0.75 -> fire, carry 0.15; 0.65 -> fire, carry 0.05; 0.8 -> fire, carry 0.2; 0.7.
    // Without the carry it would fire every third frame.
    EXPECT_EQ(fired, (std::vector<int>{3, 5, 8, 10}));
}

TEST_F(Timers, LoopedTimerCompletesAtMostOncePerFrame)
{
    int fired = 0;
    vx::TimerHandle h = vx::Timer::Register(
        0.1f, [&] { ++fired; }, {}, true);
    // Each frame spans two and a half periods, yet three frames give three calls, not seven. The
    // first frame leaves 0.05 s (0.25 modulo 0.1) on the timer.
    Step(3);
    EXPECT_EQ(fired, 3);
    EXPECT_LT(vx::Timer::GetTimeElapsed(h), 0.1f) << "a long frame keeps the overshoot modulo the period";
}

TEST_F(Timers, CancelInsideItsOwnCallbacksEndsItAtOnce)
{
    int completed = 0, updates = 0;
    // Declared before Register because the callback captures the handle by reference; the callback
    // first runs in a later frame, when the handle has been assigned.
    vx::TimerHandle looped;
    looped = vx::Timer::Register(
        0.25f,
        [&] {
            if (++completed == 2) vx::Timer::Cancel(looped);
        },
        [&](float) { ++updates; }, true);
    // Its first update comes at 0.25 s, the very frame in which it would complete, so the cancel
    // has to suppress a completion that is already due.
    vx::TimerHandle byUpdate;
    int byUpdateCompleted = 0;
    byUpdate = vx::Timer::Register(
        0.25f, [&] { ++byUpdateCompleted; }, [&](float) { vx::Timer::Cancel(byUpdate); });
    Step(5);
    EXPECT_EQ(completed, 2);
    // The update of the second frame ran before the completion that cancelled the timer, hence two
    // updates and not one.
    EXPECT_EQ(updates, 2);
    EXPECT_TRUE(vx::Timer::IsDone(looped));
    EXPECT_EQ(byUpdateCompleted, 0) << "cancelled in onUpdate: no onComplete in the same frame";
}

TEST_F(Timers, TimerRegisteredInACallbackStartsCountingNextFrame)
{
    std::vector<int> fired;
    vx::Timer::Register(0.25f, [&] {
        fired.push_back(vx::Time::frameCount());
        // Registered during frame 1 with a delay of one frame. If it counted the frame it was born
        // in, both entries would be 1.
        vx::Timer::Register(0.25f, [&] { fired.push_back(vx::Time::frameCount()); });
    });
    Step(3);
    EXPECT_EQ(fired, (std::vector<int>{1, 2}));
}

TEST_F(Timers, OwnerDestroyedCancelsOwnerDeactivatedDoesNot)
{
    auto& object = runtime.world().CreateObject("Owner");
    auto& owner = object.AddComponent<vx::Behaviour>();
    int fired = 0;
    vx::TimerHandle h = vx::Timer::Register(
        0.5f, [&] { ++fired; }, {}, true, false, &owner);
    object.SetActive(false);
    Step(2);
    EXPECT_EQ(fired, 1) << "inactive owners keep their timers";
    // The owner goes at the end of the next frame, which only brings the second loop to 0.25 s, so
    // no call is due before the cancel. A timer that survived would fire twice in the four frames.
    vx::Destroy(owner);
    Step(4);
    EXPECT_EQ(fired, 1) << "cancelled at the end of the destroying frame";
    EXPECT_TRUE(vx::Timer::IsDone(h));
}

TEST_F(Timers, PauseFreezesElapsedAndCallbacks)
{
    int updates = 0, completed = 0;
    vx::TimerHandle h = vx::Timer::Register(
        1.0f, [&] { ++completed; }, [&](float) { ++updates; });
    Step(2);
    vx::Timer::Pause(h);
    EXPECT_TRUE(vx::Timer::IsPaused(h));
    // Ten frames would be far more than the 0.5 s left, so any counting during the pause would
    // complete the timer.
    Step(10);
    EXPECT_EQ(updates, 2);
    EXPECT_FLOAT_EQ(vx::Timer::GetTimeRemaining(h), 0.5f);
    vx::Timer::Resume(h);
    Step(2);
    EXPECT_EQ(completed, 1);

    vx::TimerHandle a = vx::Timer::Register(0.5f, [] {});
    vx::TimerHandle b = vx::Timer::Register(0.5f, [] {});
    // Both timers need two frames; four frames under PauseAll must not finish them, and two after
    // ResumeAll must.
    vx::Timer::PauseAll();
    Step(4);
    EXPECT_FALSE(vx::Timer::IsDone(a));
    vx::Timer::ResumeAll();
    Step(2);
    EXPECT_TRUE(vx::Timer::IsDone(a));
    EXPECT_TRUE(vx::Timer::IsDone(b));
}

TEST_F(Timers, StaleHandleIsHarmless)
{
    vx::TimerHandle first = vx::Timer::Register(0.25f, [] {});
    Step();
    int fired = 0;
    // The new timer takes over the finished one's index, so the index alone cannot tell the two
    // handles apart.
    vx::TimerHandle second = vx::Timer::Register(0.25f, [&] { ++fired; });
    EXPECT_EQ(second.index, first.index) << "the slot is reused";
    // Neither call through the old handle may reach the timer now in the slot; it still fires on
    // time below.
    vx::Timer::Cancel(first);
    vx::Timer::Pause(first);
    EXPECT_TRUE(vx::Timer::IsDone(first));
    EXPECT_EQ(vx::Timer::GetTimeRemaining(first), 0.0f);
    // A default-constructed handle refers to no timer and counts as done.
    EXPECT_TRUE(vx::Timer::IsDone(vx::TimerHandle{}));
    Step();
    EXPECT_EQ(fired, 1);
}

TEST_F(Timers, CancelAllFromACallbackStopsEveryoneIncludingNewTimers)
{
    int late = 0;
    // Both outer timers are due in frame 1. The one registered first runs first, and its CancelAll
    // must stop the timer it has just created as well as the second one, whose call is due in the
    // same frame.
    vx::Timer::Register(0.25f, [&] {
        vx::Timer::Register(0.25f, [&] { ++late; });
        vx::Timer::CancelAll();
    });
    vx::Timer::Register(0.25f, [&] { ++late; });
    Step(3);
    EXPECT_EQ(late, 0);
    EXPECT_EQ(runtime.System<vx::TimerSystem>().Count(), 0u);
}

} // namespace
