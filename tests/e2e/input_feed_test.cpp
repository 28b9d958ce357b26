// The input core both windowed front ends feed: finger ids, Escape from several sources, and a
// pause that lets go of everything held.
#include "app/common/input_feed.h"

#include "engine/input/screen.h"
#include "engine/scene/runtime.h"
#include "engine/ui/joystick.h"
#include "engine/ui/ui.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using vexlo::app::InputFeed;
using vx::Input;
using vx::KeyCode;

void Frame()
{
    Input::ProcessFrame(0, 1.0f / 60.0f);
}

std::vector<int> ActiveFingerIds()
{
    std::vector<int> ids;
    for (int i = 0; i < Input::touchCount(); ++i)
        if (Input::GetTouch(i).phase != vx::TouchPhase::Ended) ids.push_back(Input::GetTouch(i).fingerId);
    return ids;
}

TEST(InputFeed, FingersTakeTheLowestFreeIdAndAPauseEndsThem)
{
    Input::Reset();
    InputFeed feed;
    // Device ids are whatever the platform hands out; the game sees 1, 2, ...
    feed.FingerDown(7001, {10, 10});
    feed.FingerDown(42, {20, 20});
    Frame();
    EXPECT_EQ(ActiveFingerIds(), (std::vector<int>{1, 2}));

    feed.FingerUp(7001, {10, 10});
    Frame();
    feed.FingerDown(-3, {30, 30}); // reuses 1, the id the first finger freed
    feed.FingerDown(42, {25, 25}); // already down: no second touch for it
    Frame();
    EXPECT_EQ(ActiveFingerIds(), (std::vector<int>{2, 1}));

    feed.Key(KeyCode::Space, true);
    feed.ReleaseAll();
    Frame();
    Frame();
    EXPECT_TRUE(ActiveFingerIds().empty());
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    Input::Reset();
}

TEST(InputFeed, EscapeIsHeldWhileAnyOfItsSourcesIs)
{
    Input::Reset();
    InputFeed feed;
    feed.EscapeHeld(InputFeed::ControllerB, true);
    feed.EscapeHeld(InputFeed::ControllerBack, true);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    feed.EscapeHeld(InputFeed::ControllerB, false);
    Frame();
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape)); // one press, not two
    feed.EscapeHeld(InputFeed::ControllerBack, false);
    Frame();
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    Input::Reset();
}

// A controller's left stick drives the on-screen joystick as a drag from its centre, so the
// joystick's dead zone and sensitivity (the player's options) shape it as they shape a finger;
// the controller's own dead zone comes first.
TEST(InputFeed, AControllerStickSteersThroughTheJoystickAndItsFeel)
{
    Input::Reset();
    vx::Screen::SetSize(1080, 1920);
    vx::Runtime runtime;
    vx::GameObject& canvas = vx::UI::CreateCanvas(runtime.world(), "Canvas", 0);
    vx::Joystick& j = vx::Joystick::Create(canvas.transform(), vx::JoystickType::Floating, 300);
    runtime.Frame(1.0 / 60.0);
    InputFeed feed;
    struct Row
    {
        float deadZone, sensitivity, stick, reads;
    };
    const Row rows[] = {
        {0, 1, 0.5f, 0.5f},    // as designed: the stick's own deflection
        {0, 1, 0.15f, 0},      // inside the controller's dead zone
        {0.2f, 1, 0.6f, 0.5f}, // the player's dead zone, rescaled
        {0, 2, 0.3f, 0.6f},    // twice as sensitive
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.stick);
        j.deadZone = r.deadZone;
        j.rescaleDeadZone = r.deadZone > 0;
        j.sensitivity = r.sensitivity;
        feed.Stick({r.stick, 0});
        runtime.Frame(1.0 / 60.0);
        feed.Stick({r.stick, 0});
        runtime.Frame(1.0 / 60.0);
        EXPECT_NEAR(j.Horizontal(), r.reads, 1e-3f);
        feed.Stick({});
        runtime.Frame(1.0 / 60.0);
        EXPECT_EQ(j.Horizontal(), 0);
    }
    Input::Reset();
}

} // namespace
