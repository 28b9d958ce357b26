/*
 * Exercises the static Haptics service through its public calls, with a counting or recording
 * lambda in place of a device. A played kind goes to the device hook, the per-kind and total
 * counts, the last kind and a recent list that is emptied when taken. Switching haptics off or
 * marking them unsupported stops a play before it reaches any of these. Since this state is shared
 * by the whole process, the tests depend on a reset around each one.
 */
#include <gtest/gtest.h>

#include "engine/haptics/haptics.h"

namespace vx::test {
namespace {

// The hooks capture local variables of a test by reference, so none of them may be called after
// its body has returned.
class HapticsTest : public testing::Test {
protected:
    void SetUp() override { Haptics::Reset(); }
    void TearDown() override { Haptics::Reset(); }
};

TEST_F(HapticsTest, PlayedHapticsAreRecordedAndSentToTheDevice)
{
    std::vector<HapticKind> device;
    Haptics::SetDeviceHook([&](HapticKind kind) { device.push_back(kind); });
    EXPECT_FALSE(Haptics::LastKind().has_value());

    Haptics::Play(HapticKind::LightImpact);
    Haptics::Play(HapticKind::Success);
    Haptics::Play(HapticKind::LightImpact);

    EXPECT_EQ(Haptics::Count(HapticKind::LightImpact), 2);
    EXPECT_EQ(Haptics::Count(HapticKind::Success), 1);
    EXPECT_EQ(Haptics::Count(HapticKind::Failure), 0);
    EXPECT_EQ(Haptics::TotalCount(), 3);
    EXPECT_EQ(Haptics::LastKind(), HapticKind::LightImpact);
    const std::vector<HapticKind> expected {HapticKind::LightImpact, HapticKind::Success,
                                            HapticKind::LightImpact};
    EXPECT_EQ(device, expected);
    EXPECT_EQ(Haptics::TakeRecent(), expected);
    EXPECT_TRUE(Haptics::TakeRecent().empty()); // drained; the counts stay
    Haptics::Play(HapticKind::Failure);
    // Only the play made since the last take is returned, while the total below goes on from 3 to
    // 4.
    EXPECT_EQ(Haptics::TakeRecent(), std::vector<HapticKind> {HapticKind::Failure});
    EXPECT_EQ(Haptics::TotalCount(), 4);
}

TEST_F(HapticsTest, SwitchedOffNothingIsRecordedOrSent)
{
    int deviceCalls = 0;
    Haptics::SetDeviceHook([&](HapticKind) { ++deviceCalls; });
    Haptics::SetEnabled(false);
    Haptics::Play(HapticKind::Failure);
    EXPECT_EQ(deviceCalls, 0);
    EXPECT_EQ(Haptics::TotalCount(), 0);
    EXPECT_FALSE(Haptics::LastKind().has_value());
    EXPECT_TRUE(Haptics::TakeRecent().empty());

    // The play made while switched off is dropped, not held back: after this the device sees one
    // call, not two.
    Haptics::SetEnabled(true);
    Haptics::Play(HapticKind::Vibrate);
    EXPECT_EQ(deviceCalls, 1);
}

TEST_F(HapticsTest, AnUndumpedGameKeepsOnlyTheNewestKinds)
{
    for (int i = 0; i < 300; ++i)
        Haptics::Play(i < 299 ? HapticKind::LightImpact : HapticKind::Failure);
    const std::vector<HapticKind> recent = Haptics::TakeRecent();
    ASSERT_EQ(recent.size(), 256u);
    EXPECT_EQ(recent.back(), HapticKind::Failure) << "the newest kept, the oldest dropped";
    EXPECT_EQ(Haptics::TotalCount(), 300) << "the counts see every one";
}

TEST_F(HapticsTest, ADeviceWithoutSupportPlaysAndRecordsNothing)
{
    int deviceCalls = 0;
    Haptics::SetDeviceHook([&](HapticKind) { ++deviceCalls; });
    EXPECT_TRUE(Haptics::IsSupported());
    Haptics::SetSupported(false);
    Haptics::Play(HapticKind::Success);
    EXPECT_EQ(deviceCalls, 0);
    EXPECT_EQ(Haptics::TotalCount(), 0);
    // As with the switch, the earlier play is not made up for once support returns.
    Haptics::SetSupported(true);
    Haptics::Play(HapticKind::Success);
    EXPECT_EQ(deviceCalls, 1);
}

TEST_F(HapticsTest, TheEngineStaysInitialisedUntilItsLastHolderReleasesIt)
{
    EXPECT_FALSE(Haptics::IsInitialized());
    // Holders are counted: two calls here need two releases. A third release must leave the count
    // at 0, because at -1 the next Initialize would only bring it back to 0.
    Haptics::Initialize();
    Haptics::Initialize();
    Haptics::Release();
    EXPECT_TRUE(Haptics::IsInitialized());
    Haptics::Release();
    Haptics::Release(); // unbalanced: ignored, the next holder still counts
    EXPECT_FALSE(Haptics::IsInitialized());
    Haptics::Initialize();
    EXPECT_TRUE(Haptics::IsInitialized());
}

TEST_F(HapticsTest, KindsHaveStableNames)
{
    // The names are compared as text, so renaming a kind's string breaks this test even if the
    // enum stays the same.
    EXPECT_STREQ(ToString(HapticKind::Success), "Success");
    EXPECT_STREQ(ToString(HapticKind::Failure), "Failure");
    EXPECT_STREQ(ToString(HapticKind::LightImpact), "LightImpact");
    EXPECT_STREQ(ToString(HapticKind::Vibrate), "Vibrate");
}

} // namespace
} // namespace vx::test
