// The input core both windowed front ends feed: finger ids, Escape from several sources, and a
// pause that lets go of everything held.
#include "app/common/input_feed.h"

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

} // namespace
