// The player's options: what is stored comes back after a restart, and a stored value out of
// range or of the wrong kind is named in the log and replaced by its default.
#include "game/options/player_options.h"

#include "engine/log/log.h"
#include "engine/storage/storage.h"
#include "engine/storage/stored_settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace vexlo::testing {
namespace {

// Checks the options store against real files: each test gets its own temporary storage directory,
// removed afterwards. The store and the storage are static, so the store is reset on both sides of
// a test to keep choices from leaking into the next. The tests contrast Set, which corrects and
// stores, Apply, which only changes the running values, and Load, which reads stored keys back.
class PlayerOptionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vexlo-options-XXXXXX").string();
        // mkdtemp fills in the XXXXXX in place, so pattern holds the real name only after it
        // succeeds.
        if (mkdtemp(pattern.data())) dir = pattern;
        vx::Storage::SetDirectory(dir);
        PlayerOptionsStore::Reset();
    }
    void TearDown() override
    {
        PlayerOptionsStore::Reset();
        vx::Storage::SetDirectory("");
        // With an error code, remove_all reports a failed removal there instead of throwing out of
        // the teardown.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::string dir;
};

TEST_F(PlayerOptionsTest, ChoicesSurviveARestartAndRaiseChangedOnce)
{
    int changes = 0;
    PlayerOptionsStore::Changed.Add([&] { ++changes; });
    PlayerOptions o;
    // Every field is given a value other than its default, so one that is not stored or not read
    // back breaks the final comparison.
    o.colorVision = ColorVisionMode::GreenWeak;
    o.leftHanded = true;
    o.joystickSize = 1.4f;
    o.joystickDeadZone = 0.2f;
    o.joystickSensitivity = 1.5f;
    o.textScale = 1.25f;
    o.reducedMotion = true;
    o.frameRate = 0;
    o.vsync = false;
    o.renderScale = 0.75f;
    PlayerOptionsStore::Set(o);
    PlayerOptionsStore::Set(o); // the same again changes nothing
    EXPECT_EQ(changes, 1);

    vx::Storage::Reset(); // a new process reads the file
    // Otherwise Current could still hold o, and the comparison would pass even if Load read
    // nothing.
    PlayerOptionsStore::Reset();
    PlayerOptionsStore::Load();
    EXPECT_EQ(PlayerOptionsStore::Current(), o);
}

TEST_F(PlayerOptionsTest, AppliedOptionsHoldForTheRunButAreNotStored)
{
    PlayerOptions o;
    o.colorVision = ColorVisionMode::BlueWeak;
    PlayerOptionsStore::Apply(o);
    EXPECT_EQ(PlayerOptionsStore::Current().colorVision, ColorVisionMode::BlueWeak);
    EXPECT_FALSE(vx::StoredSettings::HasKey("Options_ColorVision"));
}

TEST_F(PlayerOptionsTest, OutOfRangeValuesAreClampedWhenSetAndRefusedWhenLoaded)
{
    PlayerOptions o;
    o.joystickSize = 9;
    // NaN compares false with both bounds, so an ordinary range check can miss it; the default 1
    // is expected.
    o.joystickSensitivity = NAN;
    o.frameRate = 75;
    PlayerOptionsStore::Set(o);
    EXPECT_EQ(PlayerOptionsStore::Current().joystickSize, PlayerOptions::kJoystickSizeMax);
    EXPECT_EQ(PlayerOptionsStore::Current().joystickSensitivity, 1.0f);
    EXPECT_EQ(PlayerOptionsStore::Current().frameRate, 60);

    // Written straight to the settings because Set would correct them first: modes run from 0 to
    // 3, and a switch is 0 or 1.
    vx::StoredSettings::SetInt("Options_ColorVision", 7);
    vx::StoredSettings::SetFloat("Options_TextScale", 0.1f);
    vx::StoredSettings::SetInt("Options_LeftHanded", 3);
    vx::LogCapture log;
    PlayerOptionsStore::Load();
    EXPECT_EQ(PlayerOptionsStore::Current().colorVision, ColorVisionMode::Off);
    EXPECT_EQ(PlayerOptionsStore::Current().textScale, 1.0f);
    EXPECT_FALSE(PlayerOptionsStore::Current().leftHanded);
    EXPECT_TRUE(log.Contains("Options_ColorVision"));
    EXPECT_TRUE(log.Contains("Options_TextScale"));
    EXPECT_TRUE(log.Contains("Options_LeftHanded"));
}

} // namespace
} // namespace vexlo::testing
