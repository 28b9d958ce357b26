// The desktop's haptic device: supported only while a connected gamepad can rumble (so a desktop
// without one, or a run with --no-haptics, plays nothing), and a rumble of its own for each kind.
#include "app/desktop/gamepad_haptics.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace {

using vexlo::desktop::GamepadHaptics;
using vx::HapticKind;
using vx::Haptics;

class GamepadHapticsTest : public ::testing::Test
{
protected:
    void SetUp() override { Haptics::Reset(); }
    void TearDown() override { Haptics::Reset(); }
};

TEST_F(GamepadHapticsTest, WithoutARumblingGamepadTheDesktopHasNoHaptics)
{
    const std::vector<SDL_GameController*> none;
    for (bool forcedOff : {false, true}) {
        SCOPED_TRACE(forcedOff ? "forced off" : "no gamepad");
        GamepadHaptics device(none, forcedOff);
        EXPECT_FALSE(Haptics::IsSupported());
        Haptics::Play(HapticKind::Failure);
        EXPECT_EQ(Haptics::TotalCount(), 0) << "nothing played, nothing recorded";
    }
}

TEST_F(GamepadHapticsTest, EachKindRumblesDifferentlyAndNoneIsSilent)
{
    std::set<std::tuple<Uint16, Uint16, Uint32>> seen;
    for (HapticKind kind :
         {HapticKind::LightImpact, HapticKind::Success, HapticKind::Failure, HapticKind::Vibrate}) {
        const GamepadHaptics::Rumble r = GamepadHaptics::RumbleFor(kind);
        EXPECT_GT(r.milliseconds, 0u) << vx::ToString(kind);
        EXPECT_GT(r.low + r.high, 0) << vx::ToString(kind);
        seen.insert({r.low, r.high, r.milliseconds});
    }
    EXPECT_EQ(seen.size(), 4u);
    // The light tick is the shortest, the failure the longest: they must read apart by feel.
    EXPECT_LT(GamepadHaptics::RumbleFor(HapticKind::LightImpact).milliseconds,
              GamepadHaptics::RumbleFor(HapticKind::Success).milliseconds);
    EXPECT_GT(GamepadHaptics::RumbleFor(HapticKind::Failure).milliseconds,
              GamepadHaptics::RumbleFor(HapticKind::Vibrate).milliseconds);
}

} // namespace
