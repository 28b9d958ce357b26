// Routines: when bodies run, how waits count time, nesting, and who stops them.
#include "engine/log/log.h"
#include "engine/routine/routine.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using Journal = std::vector<std::string>;

// Its Update runs whatever callback a test has put in onUpdate, which lets a test act from inside
// the frame's update phase and not just between frames.
class Host : public vx::Behaviour
{
public:
    void Update() override
    {
        // Calling an empty std::function throws std::bad_function_call, and most tests never set
        // this one.
        if (onUpdate) onUpdate();
    }
    std::function<void()> onUpdate;
};

// Sets a flag when the routine frame is torn down, finished or not.
struct Guard
{
    bool* destroyed;
    ~Guard()
    {
        // A null pointer means the test does not care about teardown, as with the default argument
        // of Steps.
        if (destroyed) *destroyed = true;
    }
};

// Logs one "stepN" per resume and then "end". With count 2, StartCoroutine logs step0, the first
// frame logs step1 and the second logs end. With count 0 the body never suspends.
vx::Routine Steps(Journal* log, int count, bool* destroyed = nullptr)
{
    // As a local it lives in the coroutine frame, so its destructor runs when the body ends and
    // also when a suspended frame is destroyed.
    Guard guard{destroyed};
    for (int i = 0; i < count; ++i) {
        log->push_back("step" + std::to_string(i));
        co_await vx::NextFrame{};
    }
    log->push_back("end");
}

// The flag is written through a pointer to the caller's variable, so that variable must live until
// the routine has finished or been stopped.
vx::Routine WaitGame(float seconds, bool* done)
{
    co_await vx::WaitForSeconds(seconds);
    *done = true;
}

vx::Routine WaitReal(float seconds, bool* done)
{
    co_await vx::WaitForSecondsRealtime(seconds);
    *done = true;
}

// The predicate captures the pointer and not the value, so each check reads the caller's flag as
// it is then. The frame number is stored only after the wait has ended.
vx::Routine Until(const bool* flag, int* resumedAtFrame)
{
    co_await vx::WaitUntil([flag] { return *flag; });
    *resumedAtFrame = vx::Time::frameCount();
}

vx::Routine While(const bool* flag, int* resumedAtFrame)
{
    co_await vx::WaitWhile([flag] { return *flag; });
    *resumedAtFrame = vx::Time::frameCount();
}

// Suspends once per requested frame. The frame number in the last entry lets a test compare it
// with the one Outer logs on resuming.
vx::Routine Inner(Journal* log, int frames)
{
    log->push_back("inner-begin");
    for (int i = 0; i < frames; ++i)
        co_await vx::NextFrame{};
    log->push_back("inner-end@" + std::to_string(vx::Time::frameCount()));
}

// Awaiting another Routine runs it as a nested one. The entry after the await shows in which frame
// control came back.
vx::Routine Outer(Journal* log, int innerFrames)
{
    log->push_back("outer-begin");
    co_await Inner(log, innerFrames);
    log->push_back("outer-resumed@" + std::to_string(vx::Time::frameCount()));
}

// Each test gets a new Runtime, so frame counts start afresh and the numbers in the journal can be
// written out literally.
class Routines : public testing::Test
{
protected:
    Routines()
    {
        vx::Log::SetEcho(false);
        object = &runtime.world().CreateObject("Host");
        host = &object->AddComponent<Host>();
    }
    // Counts the routines the scheduler still holds. Zero means finished and stopped ones have
    // been let go, nested ones included.
    int Live() { return runtime.System<vx::RoutineScheduler>().Count(); }

    vx::Runtime runtime;
    vx::GameObject* object = nullptr;
    Host* host = nullptr;
    Journal log;
};

TEST_F(Routines, BodyRunsToFirstSuspensionInsideStartThenOnceEachFrame)
{
    bool destroyed = false;
    vx::RoutineHandle h = host->StartCoroutine(Steps(&log, 2, &destroyed));
    // No frame has run yet, so this entry can only come from StartCoroutine itself.
    EXPECT_EQ(log, (Journal{"step0"}));
    EXPECT_TRUE(runtime.System<vx::RoutineScheduler>().IsRunning(h));
    runtime.Frame(0.02);
    EXPECT_EQ(log, (Journal{"step0", "step1"}));
    runtime.Frame(0.02);
    EXPECT_EQ(log, (Journal{"step0", "step1", "end"}));
    EXPECT_TRUE(destroyed) << "a finished routine frees its frame";
    EXPECT_EQ(Live(), 0);
    EXPECT_FALSE(runtime.System<vx::RoutineScheduler>().IsRunning(h));
}

// The body runs up to its first co_await inside StartCoroutine, so "step0" comes before
// "started@1". The wait begun in frame 1 is not over when that frame steps its routines, so "end"
// appears only in frame 2.
TEST_F(Routines, StartedDuringUpdateIsNotSteppedAgainThatFrame)
{
    host->onUpdate = [this] {
        host->onUpdate = nullptr;
        host->StartCoroutine(Steps(&log, 1));
        log.push_back("started@" + std::to_string(vx::Time::frameCount()));
    };
    runtime.Frame(0.02);
    EXPECT_EQ(log, (Journal{"step0", "started@1"}));
    runtime.Frame(0.02);
    EXPECT_EQ(log, (Journal{"step0", "started@1", "end"}));
}

TEST_F(Routines, FinishingInsideStartGivesAStaleHandle)
{
    // With no steps the body reaches its end before StartCoroutine returns, so the handle refers
    // to a routine that is already over.
    vx::RoutineHandle h = host->StartCoroutine(Steps(&log, 0));
    EXPECT_EQ(log, (Journal{"end"}));
    EXPECT_FALSE(runtime.System<vx::RoutineScheduler>().IsRunning(h));
    EXPECT_EQ(Live(), 0);
}

// 0.05 s frames: a 0.5 s wait ends on the tenth frame after the one it began in.
TEST_F(Routines, GameTimeWaitsFreezeWithTimeScaleZeroRealTimeWaitsDoNot)
{
    struct Case
    {
        bool realTime;
        float timeScale;
        bool finishes;
    };
    // Only the game-time wait at scale 0 is expected not to finish. The real-time wait at the same
    // scale shows that the clock, and not the scheduler, is what stops.
    for (Case c : {Case{false, 1, true}, Case{true, 1, true}, Case{false, 0, false}, Case{true, 0, true}}) {
        SCOPED_TRACE(testing::Message() << "realTime " << c.realTime << " timeScale " << c.timeScale);
        runtime.time().timeScale = c.timeScale;
        bool done = false;
        host->StartCoroutine(c.realTime ? WaitReal(0.5f, &done) : WaitGame(0.5f, &done));
        // Nine frames add up to 0.45 s, still short of 0.5 s. The next one reaches it.
        runtime.RunFrames(9, 0.05);
        EXPECT_FALSE(done);
        runtime.Frame(0.05);
        EXPECT_EQ(done, c.finishes);
        // The frozen wait is still pending here and holds a pointer to done, which goes out of
        // scope with this pass of the loop.
        host->StopAllCoroutines();
    }
}

TEST_F(Routines, WaitUntilAndWaitWhileCheckFromTheNextFrame)
{
    bool untilFlag = true; // already true: still waits for the next step
    bool whileFlag = true;
    int untilFrame = 0, whileFrame = 0;
    host->StartCoroutine(Until(&untilFlag, &untilFrame));
    host->StartCoroutine(While(&whileFlag, &whileFrame));
    EXPECT_EQ(untilFrame, 0);
    runtime.Frame(0.02);
    EXPECT_EQ(untilFrame, 1);
    // Frames 2 and 3 pass with the flag still true. It is cleared between frames, so the routine
    // resumes in frame 4.
    runtime.RunFrames(2, 0.02);
    EXPECT_EQ(whileFrame, 0);
    whileFlag = false;
    runtime.Frame(0.02);
    EXPECT_EQ(whileFrame, 4);
}

// With two inner frames, the inner passes its first wait in frame 1 and ends in frame 2, and the
// outer goes on in that same frame without waiting for another step.
TEST_F(Routines, NestedRoutineStartsAtOnceAndOuterResumesInTheFrameItEnds)
{
    host->StartCoroutine(Outer(&log, 2));
    EXPECT_EQ(log, (Journal{"outer-begin", "inner-begin"}));
    runtime.RunFrames(2, 0.02);
    EXPECT_EQ(log, (Journal{"outer-begin", "inner-begin", "inner-end@2", "outer-resumed@2"}));
    EXPECT_EQ(Live(), 0);

    log.clear();
    host->StartCoroutine(Outer(&log, 0)); // the inner never suspends: neither does the outer
    // No frame has run since the first half, so the frame count is still 2 although all four
    // entries were logged inside StartCoroutine.
    EXPECT_EQ(log, (Journal{"outer-begin", "inner-begin", "inner-end@2", "outer-resumed@2"}));
}

TEST_F(Routines, StoppingAnOuterRoutineDestroysTheInnerOne)
{
    vx::RoutineHandle h = host->StartCoroutine(Outer(&log, 5));
    runtime.Frame(0.02);
    host->StopCoroutine(h);
    // Ten more frames are more than the inner's five waits need, so a surviving inner would have
    // logged its end by now.
    runtime.RunFrames(10, 0.02);
    EXPECT_EQ(log, (Journal{"outer-begin", "inner-begin"}));
    EXPECT_EQ(Live(), 0);
}

TEST_F(Routines, DeactivatingTheObjectOrAnAncestorStopsDisablingDoesNot)
{
    auto& child = runtime.world().CreateObject("Child", &object->transform());
    auto& childHost = child.AddComponent<Host>();
    bool ownDestroyed = false, childDestroyed = false;
    host->StartCoroutine(Steps(&log, 100, &ownDestroyed));
    childHost.StartCoroutine(Steps(&log, 100, &childDestroyed));

    host->SetEnabled(false);
    childHost.SetEnabled(false);
    runtime.Frame(0.02);
    // Two entries from the starts plus two from the frame just run, in which both behaviours were
    // already disabled.
    EXPECT_EQ(log.size(), 4u) << "disabled behaviours keep their routines";

    // The flags are checked with no frame in between, so the frames must be torn down inside
    // SetActive.
    object->SetActive(false);
    EXPECT_TRUE(ownDestroyed);
    EXPECT_TRUE(childDestroyed) << "the child became inactive in hierarchy";
    object->SetActive(true);
    runtime.Frame(0.02);
    EXPECT_EQ(log.size(), 4u) << "reactivation does not bring them back";
    EXPECT_EQ(Live(), 0);
}

TEST_F(Routines, DestroyingTheOwnerStopsItsRoutinesAtTheEndOfTheFrame)
{
    bool destroyed = false;
    host->StartCoroutine(Steps(&log, 100, &destroyed));
    vx::Destroy(*host);
    runtime.Frame(0.02);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(Live(), 0);
}

// A routine that stops something while it is itself being stepped.
vx::Routine Stopper(Journal* log, std::function<void()> action, bool* destroyed)
{
    Guard guard{destroyed};
    log->push_back("before");
    // This wait puts the action inside a scheduler step. By then StartCoroutine has returned, so a
    // caller's handle variable that the action uses has been assigned.
    co_await vx::NextFrame{};
    action();
    // Stopping does not cut the body short: it runs on to the next co_await, and only the entry
    // after that must not appear.
    log->push_back("after-action");
    co_await vx::NextFrame{};
    log->push_back("never");
}

TEST_F(Routines, StoppingFromInsideARunningRoutineIsSafe)
{
    struct Case
    {
        const char* name;
        // Gets the routine's own handle because stopping itself needs it. The other two cases work
        // through the owner and ignore it.
        std::function<void(vx::RoutineHandle*)> act;
    };
    std::vector<Case> cases = {
        {"stop itself", [this](vx::RoutineHandle* self) { host->StopCoroutine(*self); }},
        {"stop all of its owner", [this](vx::RoutineHandle*) { host->StopAllCoroutines(); }},
        {"deactivate its owner", [this](vx::RoutineHandle*) { object->SetActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Deactivating the owner leaves the object inactive, and a start on an inactive object is
        // refused, so each case begins by activating it.
        object->SetActive(true);
        log.clear();
        bool destroyed = false, otherDestroyed = false;
        // Declared before the start because the action captures it by reference. It is filled in
        // when StartCoroutine returns, a frame before the action reads it.
        vx::RoutineHandle self;
        self = host->StartCoroutine(Stopper(
            &log, [&c, &self] { c.act(&self); }, &destroyed));
        host->StartCoroutine(Steps(&log, 100, &otherDestroyed)); // same owner, stepped after
        runtime.RunFrames(3, 0.02);
        EXPECT_TRUE(destroyed);
        EXPECT_EQ(std::count(log.begin(), log.end(), "never"), 0);
        EXPECT_EQ(std::count(log.begin(), log.end(), "after-action"), 1) << "the body runs to its suspension";
        // Stopping itself must leave the owner's other routine alone, while the two owner-wide
        // stops must take both.
        EXPECT_EQ(otherDestroyed, std::string(c.name) != "stop itself");
        // In the first case Steps is still alive and its guard points at otherDestroyed, a local
        // of this pass.
        host->StopAllCoroutines();
    }
}

// The victim is started second and would be stepped after the stopper in the same frame. The
// absence of "step1" shows that it was dropped before its turn.
TEST_F(Routines, StoppingAnotherRoutineFromInsideSkipsItThatFrame)
{
    vx::RoutineHandle victim;
    bool victimDestroyed = false;
    host->StartCoroutine(Stopper(
        &log, [this, &victim] { host->StopCoroutine(victim); }, nullptr));
    victim = host->StartCoroutine(Steps(&log, 100, &victimDestroyed));
    runtime.Frame(0.02);
    EXPECT_TRUE(victimDestroyed);
    EXPECT_EQ(log, (Journal{"before", "step0", "after-action"}));
}

TEST_F(Routines, StartOnAnInactiveObjectIsRefusedWithAnError)
{
    // Created before the start so that it is in place when the error is logged.
    vx::LogCapture capture;
    object->SetActive(false);
    vx::RoutineHandle h = host->StartCoroutine(Steps(&log, 1));
    EXPECT_FALSE(h);
    EXPECT_TRUE(log.empty()) << "the body never runs";
    EXPECT_TRUE(capture.ContainsError("Coroutine couldn't be started because the game object is inactive"));
}

TEST_F(Routines, StaleHandleDoesNotStopTheRoutineThatReusedItsSlot)
{
    vx::RoutineHandle first = host->StartCoroutine(Steps(&log, 1));
    runtime.Frame(0.02); // first ends
    bool destroyed = false;
    vx::RoutineHandle second = host->StartCoroutine(Steps(&log, 100, &destroyed));
    EXPECT_EQ(second.index, first.index) << "the slot is reused";
    // Both handles carry the same index, so the index alone cannot decide which routine is meant.
    // The old handle must be recognised as stale and the call must do nothing.
    host->StopCoroutine(first);
    EXPECT_FALSE(destroyed);
    EXPECT_TRUE(runtime.System<vx::RoutineScheduler>().IsRunning(second));
    host->StopCoroutine(second); // its guard points at this frame's `destroyed`
    EXPECT_TRUE(destroyed);
}

} // namespace
