/*
 * Checks the order in which a boolean remote setting is looked up: an override made in code, then
 * the JSON file, then the default given by the caller. A file of the wrong shape or type must lead
 * back to that default. Storage::Reset follows each rewrite of the standard file so that the next
 * read loads it afresh.
 */
#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "storage_fixture.h"

namespace vx::test {
namespace {

using StorageRemoteSettingsTest = StorageTest;

TEST_F(StorageRemoteSettingsTest, OverrideBeatsFileBeatsDefault)
{
    EXPECT_TRUE(RemoteSettings::GetBool("AddRigidbody", true));

    WriteFile("remote_settings.json", R"({"AddRigidbody": false, "Other": true})");
    Storage::Reset();
    EXPECT_FALSE(RemoteSettings::GetBool("AddRigidbody", true));
    EXPECT_TRUE(RemoteSettings::GetBool("Other", false));
    EXPECT_FALSE(RemoteSettings::GetBool("Missing", false));

    RemoteSettings::Override("AddRigidbody", true);
    RemoteSettings::Override("Missing", true);
    EXPECT_TRUE(RemoteSettings::GetBool("AddRigidbody", false));
    EXPECT_TRUE(RemoteSettings::GetBool("Missing", false));
    RemoteSettings::ClearOverrides();
    // The default here is true, so false can only come from the file: clearing removes the
    // override and uncovers the value beneath it.
    EXPECT_FALSE(RemoteSettings::GetBool("AddRigidbody", true));
}

TEST_F(StorageRemoteSettingsTest, BadFileOrValueFallsBackToTheDefault)
{
    WriteFile("remote_settings.json", R"({"AddRigidbody": "no"})");
    Storage::Reset();
    LogCapture log;
    EXPECT_TRUE(RemoteSettings::GetBool("AddRigidbody", true));
    EXPECT_TRUE(RemoteSettings::GetBool("AddRigidbody", true));
    // Two reads of the same wrongly typed value warn once, so polling a setting cannot flood the
    // log.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);

    WriteFile("remote_settings.json", R"({"AddRigidbody": fals)");
    Storage::Reset();
    EXPECT_TRUE(RemoteSettings::GetBool("AddRigidbody", true));
    EXPECT_TRUE(log.ContainsError(PathOf("remote_settings.json") + " is corrupt (parse error at byte"));
    EXPECT_TRUE(FileExists("remote_settings.json")); // not ours to move
}

TEST_F(StorageRemoteSettingsTest, AnAppChosenPathIsRead)
{
    WriteFile("custom.json", R"({"AddRigidbody": false})");
    // No reset is needed here, as changing the path is enough to switch files.
    RemoteSettings::SetPath(PathOf("custom.json"));
    EXPECT_FALSE(RemoteSettings::GetBool("AddRigidbody", true));
    RemoteSettings::SetPath("");
    EXPECT_TRUE(RemoteSettings::GetBool("AddRigidbody", true));
}

} // namespace
} // namespace vx::test
