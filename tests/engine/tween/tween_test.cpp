// Tweens in a running world: timing, loops, delays, control by target, sequences, punch and
// shake, real time, and destroyed targets. Frames of 0.25 s keep times exact in binary.
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vx::Vector3;

// Gives each test a running world with one target object. Step counts in quarter seconds, so most
// tests check positions at times that can be worked out by hand.
class TweenTest : public testing::Test
{
protected:
    TweenTest() : object(runtime.world().CreateObject("Target")), t(object.transform()) {}
    void Step(int frames = 1) { runtime.RunFrames(frames, 0.25); }

    // Must stay declared before the two references: members are initialised in declaration order,
    // and both references come from the world inside this runtime.
    vx::Runtime runtime;
    vx::GameObject& object;
    vx::Transform& t;
};

TEST_F(TweenTest, DefaultEaseIsOutQuadAndTheEndValueIsExact)
{
    // A value outside the range 0 to 1, so any early write would show.
    float value = -1;
    vx::Tweens::FloatTo(0, 1, 1.0f, [&](float v) { value = v; });
    EXPECT_EQ(value, -1) << "nothing is written before the first counted frame";
    Step(2);
    // Halfway through, OutQuad gives 1 - 0.5^2 = 0.75, where a linear tween would give 0.5.
    EXPECT_FLOAT_EQ(value, 0.75f);
    Step(2);
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, LoopTypesAtKnownTimes)
{
    struct Case
    {
        vx::LoopType type;
        std::vector<float> expected; // at 0.25 .. 2.0 s, then after the end
    };
    // Two loops of 1 s take eight frames; the ninth value checks that nothing is written after the
    // end. Restart shows 0 at 1.0 s but 10 at 2.0 s, because no third loop follows. Yoyo finishes
    // back at 0, and Incremental adds another 10 in its second loop.
    const Case cases[] = {
        {vx::LoopType::Restart, {2.5f, 5, 7.5f, 0, 2.5f, 5, 7.5f, 10, 10}},
        {vx::LoopType::Yoyo, {2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0, 0}},
        {vx::LoopType::Incremental, {2.5f, 5, 7.5f, 10, 12.5f, 15, 17.5f, 20, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        float value = -1;
        vx::TweenHandle h = vx::Tweens::FloatTo(0, 10, 1.0f, [&](float v) { value = v; })
                                .SetEase(vx::Ease::Linear)
                                .SetLoops(2, c.type);
        std::vector<float> seen;
        for (size_t i = 0; i < c.expected.size(); ++i) {
            Step();
            seen.push_back(value);
        }
        // Restart at exactly 1.0 s shows the start of loop 2.
        EXPECT_EQ(seen, c.expected);
        EXPECT_FALSE(h.IsActive());
    }
}

TEST_F(TweenTest, InfiniteLoopsRunUntilKilledAndCompleteEndsOneLoop)
{
    float value = 0;
    vx::TweenHandle h = vx::Tweens::FloatTo(0, 4, 1.0f, [&](float v) { value = v; })
                            .SetEase(vx::Ease::Linear)
                            .SetLoops(-1, vx::LoopType::Yoyo);
    Step(23); // 5.75 s: loop 5 (backwards), 0.75 into it
    EXPECT_TRUE(h.IsActive());
    // Loops are counted from 0, so the odd loop 5 runs from 4 down to 0 and reads 4 x (1 - 0.75) =
    // 1.
    EXPECT_FLOAT_EQ(value, 1.0f);
    h.Complete();
    // Complete lands on the end value 4, although the loop under way was heading for 0.
    EXPECT_EQ(value, 4.0f);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, CallbacksRunInOrderAndAHandleGoesInertAfterTheEnd)
{
    std::vector<std::string> calls;
    vx::TweenHandle h = vx::Tweens::FloatTo(0, 1, 0.5f, [&](float) { calls.push_back("set"); })
                            .OnUpdate([&] { calls.push_back("update"); })
                            .OnComplete([&] { calls.push_back("complete"); })
                            .OnKill([&] { calls.push_back("kill"); });
    // The tween needs only two frames; the third shows that nothing more is called.
    Step(3);
    // In each frame the setter runs before OnUpdate, so an update callback already sees the new
    // value. A natural end also reports OnKill, after OnComplete.
    EXPECT_EQ(calls, (std::vector<std::string>{"set", "update", "set", "update", "complete", "kill"}));
    EXPECT_FALSE(h.IsActive());
    h.SetDelay(5).Pause(); // stale: nothing happens
    h.Kill();
    h.Complete();
    // Still six entries: Kill and Complete through the stale handle did not run the callbacks a
    // second time.
    EXPECT_EQ(calls.size(), 6u);
}

TEST_F(TweenTest, DelayThenStartValueCapturedWhenItStarts)
{
    vx::TweenHandle h = vx::Tweens::Move(t, Vector3(10, 0, 0), 1.0f).SetEase(vx::Ease::Linear).SetDelay(0.5f);
    Step();
    EXPECT_EQ(t.position(), Vector3(0, 0, 0));
    t.SetPosition(Vector3(2, 0, 0)); // moved during the delay: the tween starts from here
    // Now at 1.0 s, which is 0.5 s into the move: halfway from 2 to 10 is 6. A start value
    // captured at creation would give 5.
    Step(3);
    EXPECT_EQ(t.position(), Vector3(6, 0, 0));
    EXPECT_TRUE(h.IsPlaying());
    Step(2);
    EXPECT_EQ(t.position(), Vector3(10, 0, 0));
}

TEST_F(TweenTest, RewindBeforeTheDelayEndsLeavesTheTargetAndRestartsTheDelay)
{
    t.SetPosition(Vector3(1, 0, 0));
    vx::TweenHandle h = vx::Tweens::Move(t, Vector3(5, 0, 0), 1.0f).SetEase(vx::Ease::Linear).SetDelay(1.0f);
    // Half of the delay has passed, so no start value has been captured and the rewind has nothing
    // to restore.
    Step(2);
    EXPECT_EQ(vx::Tweens::Rewind(&t), 1);
    EXPECT_TRUE(h.IsActive());
    EXPECT_FALSE(h.IsPlaying()) << "a rewound tween waits, paused";
    Step(8);
    EXPECT_EQ(t.position(), Vector3(1, 0, 0));
    h.Play();
    // 0.75 s of the new delay. Had the first 0.5 s still counted, the move would be 0.25 s in and
    // x would be 2.
    Step(3); // the whole delay again
    EXPECT_EQ(t.position(), Vector3(1, 0, 0));
    // 1.5 s after Play, so halfway through the move from 1 to 5.
    Step(3);
    EXPECT_EQ(t.position(), Vector3(3, 0, 0));
}

TEST_F(TweenTest, RewindAfterItStartedRestoresTheStartValues)
{
    t.SetLocalScale(Vector3(1, 1, 1));
    vx::Tweens::Scale(t, 3.0f, 1.0f).SetEase(vx::Ease::Linear);
    vx::Tweens::LocalMove(t, Vector3(0, 4, 0), 1.0f);
    Step(2);
    EXPECT_EQ(t.localScale(), Vector3(2, 2, 2));
    // Rewind returns the number of tweens it touched, here the scale and the move.
    EXPECT_EQ(vx::Tweens::Rewind(&t), 2);
    EXPECT_EQ(t.localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(t.localPosition(), Vector3(0, 0, 0));
    EXPECT_TRUE(vx::Tweens::IsTweening(&t));
    // With the second argument true, only tweens that are playing count, and the rewound ones are
    // paused.
    EXPECT_FALSE(vx::Tweens::IsTweening(&t, true)) << "only paused ones left";
}

TEST_F(TweenTest, CompleteAndKillByTargetTouchOnlyThatTarget)
{
    auto& other = runtime.world().CreateObject("Other").transform();
    int completed = 0, killed = 0;
    vx::Tweens::Move(t, Vector3(4, 0, 0), 1.0f).OnComplete([&] { ++completed; });
    vx::Tweens::Rotate(t, Vector3(0, 90, 0), 1.0f).OnComplete([&] { ++completed; });
    vx::Tweens::Move(other, Vector3(0, 0, 8), 1.0f).OnComplete([&] { ++completed; }).OnKill([&] {
        ++killed;
    });
    // One frame in, both tweens of the target are far from their ends, so the end values below can
    // only come from Complete.
    Step();

    EXPECT_EQ(vx::Tweens::Complete(&t), 2);
    EXPECT_EQ(t.position(), Vector3(4, 0, 0));
    // Compared with a tolerance, since the angle is read back from the rotation.
    EXPECT_NEAR(t.eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(completed, 2);
    EXPECT_FALSE(vx::Tweens::IsTweening(&t));
    EXPECT_TRUE(vx::Tweens::IsTweening(&other));

    // OutQuad at 0.25 is 1 - 0.75^2 = 0.4375, so z stands at 3.5 of 8. Kill must leave it there
    // instead of jumping to the end.
    const Vector3 stopped = other.position();
    EXPECT_EQ(vx::Tweens::Kill(&other), 1);
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(completed, 2) << "a kill is not a completion";
    Step(8);
    EXPECT_EQ(other.position(), stopped);
    EXPECT_EQ(vx::Tweens::Count(), 0);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeScaleIsZero)
{
    float game = 0, real = 0;
    vx::Tweens::FloatTo(0, 1, 1.0f, [&](float v) { game = v; });
    vx::Tweens::FloatTo(0, 1, 1.0f, [&](float v) { real = v; }).SetUpdate(true);
    runtime.time().timeScale = 0;
    Step(4);
    EXPECT_EQ(real, 1.0f);
    // The variable starts at 0, so this holds whether the halted tween writes its start value or
    // nothing at all.
    EXPECT_EQ(game, 0.0f);
}

TEST_F(TweenTest, ATweenWhoseTransformIsDestroyedIsKilledWithoutCallbacks)
{
    int callbacks = 0;
    vx::TweenHandle h =
        vx::Tweens::Move(t, Vector3(1, 1, 1), 1.0f).OnComplete([&] { ++callbacks; }).OnKill([&] {
            ++callbacks;
        });
    vx::Destroy(object); // at the end of the next frame; the tween still plays that frame
    Step(8);
    EXPECT_FALSE(h.IsActive());
    // Neither callback runs, unlike Tweens::Kill, which does report OnKill.
    EXPECT_EQ(callbacks, 0);
}

TEST_F(TweenTest, ATweenStartedFromOnCompleteChainsFromWhereTheFirstEnded)
{
    vx::Tweens::LocalMove(t, Vector3(2, 0, 0), 0.5f).SetEase(vx::Ease::Linear).OnComplete([this] {
        // Starts in the frame in which the first tween completes, after the end position has been
        // written, so it captures (2, 0, 0). It begins counting in the next frame and is halfway,
        // at y = 2, one step later.
        vx::Tweens::LocalMove(t, Vector3(2, 4, 0), 0.5f).SetEase(vx::Ease::Linear);
    });
    Step(2);
    EXPECT_EQ(t.localPosition(), Vector3(2, 0, 0));
    Step();
    EXPECT_EQ(t.localPosition(), Vector3(2, 2, 0));
    Step();
    EXPECT_EQ(t.localPosition(), Vector3(2, 4, 0));
}

TEST_F(TweenTest, SingleAxisMoveLeavesTheOtherAxesToOthers)
{
    vx::Tweens::LocalMoveY(t, -2.0f, 0.5f).SetEase(vx::Ease::Linear);
    Step();
    // Moves x and z in the middle of the tween while keeping the tweened y. A tween that wrote the
    // whole vector would undo the 7 and the 3 in its last frame.
    t.SetLocalPosition(Vector3(7, t.localPosition().y, 3));
    Step();
    EXPECT_EQ(t.localPosition(), Vector3(7, -2, 3));
}

TEST_F(TweenTest, SequencePlaysItsTimelineInOrder)
{
    std::vector<std::string> events;
    float value = 0;
    vx::Sequence s = vx::Tweens::NewSequence();
    // Join starts together with the move appended before it. The Insert at 0.25 s is placed before
    // the PrependInterval, which then shifts everything already added by 0.5 s, so the inserted
    // tween runs from 0.75 to 1.0 s.
    s.Append(vx::Tweens::LocalMove(t, Vector3(4, 0, 0), 1.0f).SetEase(vx::Ease::Linear))
        .Join(vx::Tweens::Scale(t, 2.0f, 0.5f).SetEase(vx::Ease::Linear))
        .AppendCallback([&] { events.push_back("callback@" + std::to_string(vx::Time::frameCount())); })
        .Append(vx::Tweens::LocalMove(t, Vector3(4, 4, 0), 0.5f).SetEase(vx::Ease::Linear)) // from (4, 0, 0)
        .AppendInterval(0.5f)
        .Insert(0.25f,
                vx::Tweens::FloatTo(0, 1, 0.25f, [&](float v) { value = v; }).SetEase(vx::Ease::Linear))
        .PrependInterval(0.5f);
    s.OnComplete([&] { events.push_back("done@" + std::to_string(vx::Time::frameCount())); });
    // 1.0 for the first move, 0.5 for the second, 0.5 for the interval and 0.5 prepended; the
    // joined and inserted tweens lie within that time.
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);

    Step(2); // 0.5 s: still in the prepended interval
    EXPECT_EQ(t.localPosition(), Vector3(0, 0, 0));
    Step(2); // 1.0 s: 0.5 into the first move, the joined scale is done, the insert is done
    EXPECT_EQ(t.localPosition(), Vector3(2, 0, 0));
    EXPECT_EQ(t.localScale(), Vector3(2, 2, 2));
    EXPECT_FLOAT_EQ(value, 1.0f);
    Step(2); // 1.5 s: first move done, the callback fired, the second move starts from (4, 0, 0)
    EXPECT_EQ(t.localPosition(), Vector3(4, 0, 0));
    // The callback sits at 1.5 s, the end of frame 6.
    EXPECT_EQ(events, (std::vector<std::string>{"callback@6"}));
    // 1.75 s: halfway through the second move, which captured its start when it began, not when
    // the sequence was built.
    Step();
    EXPECT_EQ(t.localPosition(), Vector3(4, 2, 0));
    Step(3);
    EXPECT_EQ(t.localPosition(), Vector3(4, 4, 0));
    // The trailing interval counts as well: the moves end at 2.0 s, but completion waits until 2.5
    // s, frame 10.
    EXPECT_EQ(events, (std::vector<std::string>{"callback@6", "done@10"}));
    EXPECT_TRUE(vx::Tweens::Count() == 0) << "the sequence takes its tweens with it";
}

TEST_F(TweenTest, RestartingSequenceReplaysFromItsStartValuesAndKillByChildTarget)
{
    vx::Sequence s = vx::Tweens::NewSequence();
    s.Append(vx::Tweens::LocalMoveX(t, 2.0f, 0.5f).SetEase(vx::Ease::Linear))
        .Append(vx::Tweens::LocalMoveX(t, 4.0f, 0.5f).SetEase(vx::Ease::Linear));
    s.SetLoops(-1);
    Step(5); // 1.25 s: 0.25 into loop 2
    // Loop 2 starts from x = 0 again and is halfway to 2. If the first move captured its start
    // anew from 4, x would be 3.
    EXPECT_FLOAT_EQ(t.localPosition().x, 1.0f);
    EXPECT_TRUE(vx::Tweens::IsTweening(&t)) << "a sequence counts for its tweens' targets";
    // The result is 1 although two tweens move this target: the sequence is killed as one unit
    // together with its children.
    EXPECT_EQ(vx::Tweens::Kill(&t), 1);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(vx::Tweens::Count(), 0);
}

TEST_F(TweenTest, PunchesReturnExactlyToTheStart)
{
    t.SetLocalPosition(Vector3(1, 2, 3));
    t.SetLocalScale(Vector3(1, 1, 1));
    t.SetLocalEulerAngles(Vector3(0, 30, 0));
    // A tilted start rotation, kept as a quaternion, so the restore can be compared component by
    // component without a detour through angles.
    const vx::Quaternion startRotation = t.localRotation();
    vx::Tweens::PunchPosition(t, Vector3(0, 1, 0), 1.0f, 6, 2.0f);
    vx::Tweens::PunchScale(t, Vector3(0.2f, 0.2f, 0), 1.0f, 6, 2.0f);
    vx::Tweens::PunchRotation(t, Vector3(0, 0, 20), 1.0f, 6, 1.0f);
    float maxOffset = 0;
    for (int i = 0; i < 3; ++i) {
        runtime.Frame(1.0 / 48.0); // near the first peak at 1/24 s
        // Takes the largest offset of three frames, so the check does not depend on which of them
        // is closest to the peak.
        maxOffset = std::max(maxOffset, t.localPosition().y - 2.0f);
    }
    EXPECT_GT(maxOffset, 0.5f) << "the punch goes out";
    // 60 frames of 1/48 s are 1.25 s, well past the 1 s the punches last.
    runtime.RunFrames(60, 1.0 / 48.0);
    // Exact comparisons: a decaying oscillation that merely came close to the start would leave a
    // small drift after each punch.
    EXPECT_EQ(t.localPosition().x, 1.0f);
    EXPECT_EQ(t.localPosition().y, 2.0f);
    EXPECT_EQ(t.localPosition().z, 3.0f);
    EXPECT_EQ(t.localScale().x, 1.0f);
    EXPECT_EQ(t.localRotation().x, startRotation.x);
    EXPECT_EQ(t.localRotation().y, startRotation.y);
    EXPECT_EQ(t.localRotation().w, startRotation.w);
}

TEST_F(TweenTest, ShakeEndsAtTheStartAndIsTheSameInAReplayedRun)
{
    // Runs a 0.5 s shake for 12 frames of 0.05 s. It lasts about ten frames, and the remaining
    // ones show that the target rests at its start.
    auto trajectory = [](vx::Runtime& rt, vx::Transform& target) {
        std::vector<Vector3> out;
        vx::Tweens::ShakePosition(target, 0.5f, Vector3(1, 1, 0), 10, 90.0f);
        for (int i = 0; i < 12; ++i) {
            rt.Frame(0.05);
            out.push_back(target.localPosition());
        }
        return out;
    };
    const std::vector<Vector3> first = trajectory(runtime, t);
    std::vector<Vector3> second;
    {
        // A new Runtime in the same process must give the same path, so the shake may not draw on
        // random state that carries over from the first run.
        vx::Runtime replay;
        second = trajectory(replay, replay.world().CreateObject("T").transform());
    }
    ASSERT_EQ(first.size(), second.size());
    // Guards against a shake that does nothing, which would pass both the replay and the end
    // check.
    bool moved = false;
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i], second[i]) << i;
        EXPECT_EQ(first[i].z, 0.0f) << "a zero strength axis does not shake";
        moved = moved || first[i].magnitude() > 0.1f;
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(first.back(), Vector3(0, 0, 0));
}

} // namespace
