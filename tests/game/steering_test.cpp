// Steering: the joystick threshold, the boost inputs, the arrow and the small input helpers.
#include "game_scene_fixture.h"

#include "game/core/game_events_zarnik.h"
#include "game/snake/do_something_at_tap_x.h"
#include "game/snake/snake_arrow_controller.h"
#include "game/snake/visible_joystick_module.h"
#include "game/snake/snake_destroyer_module.h"
#include "engine/time/time.h"

#include <functional>

namespace vexlo::testing {
namespace {

using vx::Vector2;
using vx::Vector3;

// Feeds raw mouse, touch and key input into a running game and checks what the snake does with it.
// SetUp loads the scene and launches play, so each test of the fixture starts with a moving snake.
// Input takes effect when a frame is stepped, which is why the helpers step between one event and
// the next. The last two tests need no game scene and build small runtimes of their own.
class Steering : public GameScene {
protected:
    void SetUp() override
    {
        LoadWaiting(1);
        Step();
        GameEventsZarnik::LaunchStartGamePlay();
    }
    /// Presses the floating joystick at `at` and drags it by `offset` pixels.
    void Drag(Vector2 at, Vector2 offset)
    {
        // The pointer is moved before the press so that the floating stick has its base at this
        // spot. The button is still down when Drag returns; the caller releases it.
        vx::Input::FeedMouseMove(at);
        vx::Input::FeedMouseButton(0, true);
        Step();
        vx::Input::FeedMouseMove(at + offset);
        Step();
    }
    // From touch to return this takes framesHeld frames plus one, which counts towards the time
    // between two taps.
    void Tap(int finger, int framesHeld)
    {
        vx::Input::FeedTouch(finger, {300, 300}, vx::TouchPhase::Began);
        Step(framesHeld);
        vx::Input::FeedTouch(finger, {300, 300}, vx::TouchPhase::Ended);
        Step();
    }
};

TEST_F(Steering, JoystickBelowThresholdGoesStraightAtThresholdSteers)
{
    // The stick's base is 300 canvas units across: 150 pixels of drag is full deflection.
    struct Case {
        float deflection;
        bool steers;
    } cases[] = {{0.19f, false}, {0.2f, true}, {1.0f, true}};
    // A deflection of 0.19 is a drag of 28.5 pixels and must leave the heading alone; 0.2 is 30
    // pixels and already steers, so the threshold itself is included.
    for (const Case& c : cases) {
        const float before = Heading(playerHead());
        Drag({540, 500}, {150.0f * c.deflection, 0});
        EXPECT_NEAR(player().snakeController->GetVirtualJoystickVector().x, c.deflection, 1e-4f);
        Step(20);
        const float turned = Heading(playerHead()) - before;
        if (c.steers)
            EXPECT_GT(turned, 20.0f) << c.deflection;
        else
            EXPECT_NEAR(turned, 0.0f, 1e-3f) << c.deflection;
        vx::Input::FeedMouseButton(0, false);
        Step();
        EXPECT_EQ(player().snakeController->GetVirtualJoystickVector(), Vector2()) << "release reads zero";
        // Face +z again for the next case.
        playerModule().LookAtImmediatly(playerHead().position() + Vector3(0, 0, 10));
        // The point that the head gradually turns towards has a rotation of its own. Unless it is
        // lined up with the head, the last case's turn could run on into the next.
        playerModule().pointToLookAtGradually->SetRotation(playerHead().rotation());
    }
}

TEST_F(Steering, DoubleTapWithinAQuarterSecondBoostsUntilTheSecondTouchEnds)
{
    vx::Input::SetPlatform(vx::Platform::Android);
    SnakeController& c = *player().snakeController;

    Tap(0, 1);
    EXPECT_FALSE(c.doubleSpeedActive) << "a single tap never boosts";
    // The tap took 2 frames, so with these 10 the second touch begins 12 frames after the first,
    // which is 0.2 seconds at 60 frames a second.
    Step(10); // the second touch begins 0.2 s after the first
    vx::Input::FeedTouch(1, {300, 300}, vx::TouchPhase::Began);
    Step();
    EXPECT_TRUE(c.doubleSpeedActive);
    vx::Input::FeedTouch(1, {340, 300}, vx::TouchPhase::Moved);
    Step(30);
    EXPECT_TRUE(c.doubleSpeedActive) << "moving the finger does not end the boost";
    const Vector3 before = playerHead().position();
    Step();
    // One frame's travel divided by the frame time gives the speed, here the boosted 17 units a
    // second.
    EXPECT_NEAR(Vector3::Distance(playerHead().position(), before) / vx::Time::smoothDeltaTime(), 17.0f, 0.01f);
    vx::Input::FeedTouch(1, {340, 300}, vx::TouchPhase::Ended);
    Step();
    EXPECT_FALSE(c.doubleSpeedActive);

    // Half a second passes so that the touches above cannot pair up with the next tap.
    Step(30);
    Tap(0, 1);
    // 2 frames of tap and 16 of waiting make 18 frames, just over the quarter second allowed.
    Step(16); // 0.3 s between the two beginnings
    vx::Input::FeedTouch(1, {300, 300}, vx::TouchPhase::Began);
    Step(5);
    EXPECT_FALSE(c.doubleSpeedActive);
}

TEST_F(Steering, EveryHeldBoostInputBoostsOnlyOffTouchPlatforms)
{
    SnakeController& c = *player().snakeController;
    struct BoostInput
    {
        const char* name;
        std::function<void(bool)> hold;
    };
    const BoostInput inputs[] = {
        {"right mouse button", [](bool down) { vx::Input::FeedMouseButton(1, down); }},
        {"Space", [](bool down) { vx::Input::FeedKey(vx::KeyCode::Space, down); }},
        {"controller A", [](bool down) { vx::Input::FeedKey(vx::KeyCode::GamepadA, down); }},
        {"right trigger", [](bool down) { vx::Input::FeedKey(vx::KeyCode::GamepadRightTrigger, down); }},
    };
    // Each input is tried on both kinds of platform and released after each try, so one still held
    // cannot make the next one pass.
    for (const BoostInput& input : inputs) {
        SCOPED_TRACE(input.name);
        vx::Input::SetPlatform(vx::Platform::Desktop);
        input.hold(true);
        Step();
        EXPECT_TRUE(c.doubleSpeedActive);
        const Vector3 before = playerHead().position();
        Step();
        // Measured over a whole frame that began with the boost already active, so the distance is
        // that of the boosted speed alone.
        EXPECT_NEAR(Vector3::Distance(playerHead().position(), before),
                    playerModule().doubleSpeedValue * vx::Time::smoothDeltaTime(), 1e-4f);
        input.hold(false);
        Step();
        EXPECT_FALSE(c.doubleSpeedActive);

        vx::Input::SetPlatform(vx::Platform::IPhone);
        input.hold(true);
        Step(3);
        EXPECT_FALSE(c.doubleSpeedActive) << "touch platforms boost by double tap only";
        input.hold(false);
        Step();
    }
}

TEST_F(Steering, ArrowShowsOnlyForThePlayerAndStretchesWithTheStick)
{
    SnakeArrowController& arrow = *player().snakeArrowController;
    Step();
    // With the stick at rest the arrow still sits 0.75 ahead of its start position; the full drag
    // of 150 pixels below pushes it to 5.
    EXPECT_NEAR(arrow.arrowBody->localPosition().z - arrow.startLocalPos.z, 0.75f, 1e-4f);
    // On the head where this step put it, not one step further on.
    EXPECT_EQ(Vector3(arrow.transform().position().x, 0, arrow.transform().position().z),
              Vector3(playerHead().position().x, 0, playerHead().position().z));
    Drag({540, 500}, {0, 150});
    EXPECT_NEAR(arrow.arrowBody->localPosition().z - arrow.startLocalPos.z, 5.0f, 1e-3f);
    EXPECT_FALSE(refs().snakesList[1]->snakeArrowController->arrowParent->gameObject().activeSelf());

    // It dies with the snake instead of staying in the middle of the stopped camera's view, and
    // is back once the snake moves again.
    player().SnakeDestroyerModule->DestroySnakeAndRespawnPlayerActions(false, nullptr);
    Step();
    // Asks about the hierarchy, so the arrow also counts as hidden when one of its parents is
    // switched off.
    EXPECT_FALSE(arrow.arrowParent->gameObject().activeInHierarchy());
    SnakeDestroyerModule::playButtonWasPressed = true; // this game began with a play press
    player().SnakeDestroyerModule->LocalPlayerPlayButtonActions();
    GameEventsZarnik::LaunchStartGamePlay();
    Step();
    EXPECT_TRUE(arrow.arrowParent->gameObject().activeInHierarchy());
}

TEST(VisibleJoystick, ShowsOrHidesOnlyWhenTheFeatureIsOn)
{
    vx::Runtime runtime;
    ManagersRefs& refs = runtime.world().CreateObject("M").AddComponent<ManagersRefs>();
    refs.stickControlCameraGO = &runtime.world().CreateObject("StickCamera");
    VisibleJoystickModule& module = runtime.world().CreateObject("V").AddComponent<VisibleJoystickModule>();
    module.managersRefs = &refs;
    // While the feature is off the call must change nothing, so the camera object stays active as
    // it was created.
    module.TryShowJoystick(false);
    EXPECT_TRUE(refs.stickControlCameraGO->activeSelf());
    VisibleJoystickModule::isFeatureEnabled = true;
    module.TryShowJoystick(false);
    EXPECT_FALSE(refs.stickControlCameraGO->activeSelf());
    // The feature flag is static and would otherwise stay on for the tests that run after this
    // one.
    ResetStaticGameState();
}

TEST(TapCounter, FiresOnTheTargetTapThenWaitsForAReset)
{
    // Input is static too, so a button left down by an earlier test could be taken for a tap.
    vx::Input::Reset();
    vx::Runtime runtime;
    DoSomethingAtTapX& counter = runtime.world().CreateObject("Taps").AddComponent<DoSomethingAtTapX>();
    counter.targetTap = 3;
    int fired = 0;
    counter.onTargetReached.push_back([&] { ++fired; });
    // Press and release fall in separate frames, so each click shows the counter a button that
    // went down and came up again.
    const auto click = [&] {
        vx::Input::FeedMouseButton(0, true);
        runtime.RunFrames(1);
        vx::Input::FeedMouseButton(0, false);
        runtime.RunFrames(1);
    };
    runtime.RunFrames(2);
    // The third click reaches the target and the counter switches itself off, so the fourth and
    // fifth are not counted.
    for (int i = 0; i < 5; ++i) click();
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(counter.enabled());
    counter.ResetTapCountAndEnable();
    // Two clicks after the reset do nothing and the third fires, so counting starts again from
    // zero and not from the old total.
    click();
    click();
    EXPECT_EQ(fired, 1);
    click();
    EXPECT_EQ(fired, 2);
    vx::Input::Reset();
}

} // namespace
} // namespace vexlo::testing
