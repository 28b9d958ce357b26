/*
 * Exercises StoredSettings against real files in the fixture's directory: saving and reloading,
 * deleting, reading with the wrong type, and recovering from a broken file. Storage::Reset stands
 * in for a restart, so what a test expects afterwards has to come from disk.
 */
#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "storage_fixture.h"

namespace vx::test {
namespace {

using StorageSettingsTest = StorageTest;

TEST_F(StorageSettingsTest, ValuesSurviveARestartInTheirOwnFile)
{
    StoredSettings::SetString("IsVibrationOn", "false");
    StoredSettings::SetInt("GA_LEVEL_7", 1);
    StoredSettings::SetFloat("musicVolume", 0.25f);
    // The same key goes into the save game with a different value, so a mix-up of the two stores
    // would show as 99 instead of 1.
    SaveGame::SaveInt("GA_LEVEL_7", 99);
    ASSERT_TRUE(StoredSettings::Save());
    EXPECT_TRUE(FileExists("settings.json"));
    EXPECT_FALSE(FileExists("savegame.json")); // the save game was not flushed

    // The save game was never saved, so its 99 is lost here while the settings come back from
    // their file.
    Storage::Reset();
    EXPECT_EQ(StoredSettings::GetString("IsVibrationOn", "true"), "false");
    EXPECT_EQ(StoredSettings::GetInt("GA_LEVEL_7"), 1);
    EXPECT_EQ(StoredSettings::GetFloat("musicVolume"), 0.25f);
    EXPECT_FALSE(SaveGame::Exists("GA_LEVEL_7"));
}

TEST_F(StorageSettingsTest, HasDeleteAndDefaults)
{
    EXPECT_FALSE(StoredSettings::HasKey("GA_LEVEL_3"));
    EXPECT_EQ(StoredSettings::GetInt("GA_LEVEL_3"), 0);
    EXPECT_EQ(StoredSettings::GetString("IsVibrationOn", "true"), "true");

    StoredSettings::SetInt("GA_LEVEL_3", 1);
    StoredSettings::SetInt("GA_LEVEL_4", 1);
    EXPECT_TRUE(StoredSettings::HasKey("GA_LEVEL_3"));
    StoredSettings::DeleteKey("GA_LEVEL_3");
    EXPECT_FALSE(StoredSettings::HasKey("GA_LEVEL_3"));
    ASSERT_TRUE(StoredSettings::Save());
    Storage::Reset();
    EXPECT_FALSE(StoredSettings::HasKey("GA_LEVEL_3"));
    EXPECT_TRUE(StoredSettings::HasKey("GA_LEVEL_4"));

    // Checked without a Save, so the keys must be gone from memory at once.
    StoredSettings::DeleteAll();
    EXPECT_FALSE(StoredSettings::HasKey("GA_LEVEL_4"));
}

TEST_F(StorageSettingsTest, WrongGetterGivesTheDefault)
{
    StoredSettings::SetString("IsVibrationOn", "true");
    LogCapture log;
    // The default is -1 because a failed conversion to 0 would otherwise look like the plain
    // default.
    EXPECT_EQ(StoredSettings::GetInt("IsVibrationOn", -1), -1);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("settings.json"));
}

TEST_F(StorageSettingsTest, ACorruptSettingsFileIsSetAside)
{
    // The JSON stops after the colon, so it cannot be parsed. It must be written before the first
    // getter, which is what loads the file and logs the error.
    WriteFile("settings.json", "{\"IsVibrationOn\": ");
    LogCapture log;
    EXPECT_EQ(StoredSettings::GetString("IsVibrationOn", "true"), "true");
    EXPECT_TRUE(log.ContainsError(PathOf("settings.json") + " is corrupt"));
    EXPECT_EQ(FilesStartingWith("settings.json.corrupt-").size(), 1u);
}

} // namespace
} // namespace vx::test
