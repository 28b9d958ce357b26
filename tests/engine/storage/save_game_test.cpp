/*
 * Exercises the typed save store from memory to disk and back. Save calls change values in memory,
 * Flush writes them to savegame.json, and Storage::Reset drops the memory so that the next read
 * loads the file, which is how the tests play a restart. Around that path they check damaged
 * files, leftover temporary files and failed writes, where the player must keep either the old
 * data or sensible defaults. The last test covers how the save directory is chosen from the
 * environment.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/log/log.h"
#include "storage_fixture.h"

namespace vx::test {
namespace {

using nlohmann::json;

// Shaped like the time tracker's record: its raw date value uses the top bit, beyond int64.
struct TrackedTime {
    std::string id;
    uint64_t start = 0;
    float seconds = 0;

    json ToJson() const { return json{{"uniqueID", id}, {"startTime", start}, {"seconds", seconds}}; }

    // Fills `out` only after every field has passed, so a rejected record leaves it unchanged. The
    // start must be an unsigned number, which keeps all 64 bits and refuses negative or fractional
    // values; seconds may be any number.
    static bool FromJson(const json& j, TrackedTime& out)
    {
        if (!j.is_object()) return false;
        auto id = j.find("uniqueID");
        auto start = j.find("startTime");
        auto seconds = j.find("seconds");
        if (id == j.end() || !id->is_string() || start == j.end() || !start->is_number_unsigned() ||
            seconds == j.end() || !seconds->is_number()) {
            return false;
        }
        out.id = id->get<std::string>();
        out.start = start->get<uint64_t>();
        out.seconds = seconds->get<float>();
        return true;
    }

    // Compares the float exactly, so a test record must come back from the file bit for bit.
    bool operator==(const TrackedTime&) const = default;
};

using StorageSaveGameTest = StorageTest;

TEST_F(StorageSaveGameTest, EveryTypeSurvivesARestart)
{
    // The start is about 9.86e18, above the int64 maximum of about 9.22e18, so it survives only if
    // it is stored and read as unsigned.
    const TrackedTime record {"StartLonger_PreTime", (1ull << 63) | 638400000000000000ull, 12.5f};
    SaveGame::SaveBool("PlayerPlayedBefore_menu", true);
    SaveGame::SaveInt("shopCoinsCount", std::numeric_limits<int32_t>::min());
    SaveGame::SaveLong("OLHighScore", std::numeric_limits<int64_t>::max());
    SaveGame::SaveLong("OLScore", -9007199254740993LL); // not representable as a double
    SaveGame::SaveFloat("volume", 0.1f);
    SaveGame::SaveString("LocalPlayerName", "Zoë \"the\" snake\n");
    SaveGame::SaveRecord("skin_1", json{{"isUnlocked", true}, {"points", 3}});
    SaveGame::SaveRecordList("levels", json::array({json{{"id", 1}}, json{{"id", 2}}}));
    SaveGame::Save("tracker", record);
    SaveGame::SaveList("trackerList", std::vector<TrackedTime> {record, TrackedTime {"b", 7, 0.0f}});
    ASSERT_TRUE(SaveGame::Flush());

    // Without this the reads below would be answered from memory and would say nothing about the
    // file.
    Storage::Reset();

    EXPECT_TRUE(SaveGame::LoadBool("PlayerPlayedBefore_menu"));
    EXPECT_EQ(SaveGame::LoadInt("shopCoinsCount"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(SaveGame::LoadLong("OLHighScore"), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(SaveGame::LoadLong("OLScore"), -9007199254740993LL);
    // An exact comparison on purpose: 0.1f has no finite binary form, so writing too few digits
    // would bring back a neighbouring float.
    EXPECT_EQ(SaveGame::LoadFloat("volume"), 0.1f);
    EXPECT_EQ(SaveGame::LoadString("LocalPlayerName"), "Zoë \"the\" snake\n");
    EXPECT_EQ(SaveGame::LoadRecord("skin_1"), (json{{"isUnlocked", true}, {"points", 3}}));
    EXPECT_EQ(SaveGame::LoadRecordList("levels").size(), 2u);
    EXPECT_EQ(SaveGame::Load("tracker", TrackedTime {}), record);
    std::vector<TrackedTime> list = SaveGame::LoadList<TrackedTime>("trackerList");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], record);
    EXPECT_EQ(list[1].id, "b");
    // The new contents are first written under this name and then renamed, so after a successful
    // flush it must be gone.
    EXPECT_FALSE(FileExists("savegame.json.tmp"));
}

TEST_F(StorageSaveGameTest, NothingReachesTheDiskBeforeFlush)
{
    SaveGame::SaveInt("shopCoinsCount", 5);
    EXPECT_FALSE(FileExists("savegame.json"));
    Storage::Reset(); // the game was killed before its next save
    EXPECT_FALSE(SaveGame::Exists("shopCoinsCount"));
    EXPECT_EQ(SaveGame::LoadInt("shopCoinsCount", -1), -1);
}

TEST_F(StorageSaveGameTest, MissingKeysGiveDefaultsSilently)
{
    LogCapture log;
    EXPECT_FALSE(SaveGame::Exists("nope"));
    EXPECT_EQ(SaveGame::LoadBool("nope", true), true);
    EXPECT_EQ(SaveGame::LoadLong("nope", 42), 42);
    EXPECT_EQ(SaveGame::LoadString("nope", "Player"), "Player");
    EXPECT_EQ(SaveGame::Load("nope", TrackedTime {"fallback", 1, 2}).id, "fallback");
    EXPECT_TRUE(SaveGame::LoadList<TrackedTime>("nope").empty());
    // A missing key is normal on a first start and must not be logged, unlike a value of the wrong
    // type.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(StorageSaveGameTest, AValueKeepsItsTypeAndAWrongReadWarnsOnce)
{
    SaveGame::SaveInt("coins", 12);
    LogCapture log;
    EXPECT_EQ(SaveGame::LoadString("coins", "d"), "d");
    EXPECT_EQ(SaveGame::LoadString("coins", "d"), "d");
    EXPECT_EQ(SaveGame::LoadLong("coins", 7), 7);
    EXPECT_FALSE(SaveGame::LoadBool("coins"));
    // Four wrong reads give three warnings: the repeated string read counts once, then long and
    // bool add one each. An int is not widened to long; the caller gets its default of 7.
    EXPECT_EQ(log.Count(LogLevel::Warning), 3); // once per key and requested type
    EXPECT_TRUE(log.Contains("\"coins\" is stored as int, read as string"));
    EXPECT_EQ(SaveGame::LoadInt("coins"), 12);

    SaveGame::SaveString("coins", "twelve"); // saving again replaces the type too
    EXPECT_EQ(SaveGame::LoadString("coins"), "twelve");
}

TEST_F(StorageSaveGameTest, RecordsRejectedByTheirTypeGiveTheDefault)
{
    // Saving a raw record does not check its shape; only the typed Load does, through FromJson,
    // and here uniqueID is a number instead of a string.
    SaveGame::SaveRecord("tracker", json{{"uniqueID", 3}});
    SaveGame::SaveRecordList("list", json::array({TrackedTime {"a", 1, 0}.ToJson(), json{{"bad", 1}}}));
    LogCapture log;
    EXPECT_EQ(SaveGame::Load("tracker", TrackedTime {"fallback", 0, 0}).id, "fallback");
    std::vector<TrackedTime> fallback {TrackedTime {"f", 0, 0}};
    // The first element is valid, but the bad second one discards the list, so the caller never
    // gets a shortened one.
    EXPECT_EQ(SaveGame::LoadList("list", fallback), fallback); // a list is used whole or not at all
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

TEST_F(StorageSaveGameTest, DeleteAndDeleteAllAreSaved)
{
    SaveGame::SaveInt("a", 1);
    SaveGame::SaveInt("b", 2);
    SaveGame::SaveInt("c", 3);
    SaveGame::Delete("b");
    // Deleting a key that does not exist is harmless and does not make the flush fail.
    SaveGame::Delete("missing");
    ASSERT_TRUE(SaveGame::Flush());
    Storage::Reset();
    EXPECT_EQ(SaveGame::Keys(), (std::vector<std::string> {"a", "c"}));

    SaveGame::DeleteAll();
    ASSERT_TRUE(SaveGame::Flush());
    Storage::Reset();
    EXPECT_TRUE(SaveGame::Keys().empty());
    // Deleting everything writes an empty save and does not remove the file.
    EXPECT_TRUE(FileExists("savegame.json"));
}

TEST_F(StorageSaveGameTest, ACrashBeforeTheRenameLosesNothing)
{
    SaveGame::SaveLong("OLHighScore", 900);
    ASSERT_TRUE(SaveGame::Flush());
    const std::string previous = ReadFile("savegame.json");

    // The next save died halfway through writing its temporary file.
    SaveGame::SaveLong("OLHighScore", 1200);
    SaveGame::SaveString("LocalPlayerName", "Sam");
    std::string next = previous;
    // Half of a JSON object is never complete, so this content could not be taken for a usable
    // save.
    next.resize(next.size() / 2);
    WriteFile("savegame.json.tmp", next);
    Storage::Reset();

    LogCapture log;
    // The first read triggers the load, which keeps the 900 of the real file and removes the
    // leftover. The event is logged, but not as an error, since nothing that was flushed is lost.
    EXPECT_EQ(SaveGame::LoadLong("OLHighScore"), 900);
    EXPECT_FALSE(SaveGame::Exists("LocalPlayerName"));
    EXPECT_FALSE(FileExists("savegame.json.tmp"));
    EXPECT_EQ(ReadFile("savegame.json"), previous);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_TRUE(log.Contains("savegame.json.tmp"));
}

TEST_F(StorageSaveGameTest, AStaleTemporaryFileWithoutASaveStartsEmpty)
{
    WriteFile("savegame.json.tmp", "{\"a\": {\"type\": \"int\", \"va");
    // With no savegame.json to fall back on, the temporary file is still not promoted to a save;
    // it is deleted and the store starts empty.
    EXPECT_FALSE(SaveGame::Exists("a"));
    EXPECT_FALSE(FileExists("savegame.json.tmp"));
}

// `bytes` is the whole file content and `reason` a piece of text the error message must contain.
struct CorruptCase {
    const char* name;
    const char* bytes;
    const char* reason;
};

TEST_F(StorageSaveGameTest, ACorruptFileIsSetAsideAndDefaultsAreUsed)
{
    // The rows go from the outside in: text that is not JSON, JSON whose top level is wrong, then
    // single entries that are wrong. One bad entry condemns the whole file; 3000000000, for
    // instance, is above the int32 maximum of 2147483647.
    const CorruptCase cases[] = {
        {"truncated", "{\"coins\": {\"type\": \"int\", \"value\": 1", "parse error at byte"},
        {"not json", "\x89PNG\r\n", "parse error at byte 1"},
        {"empty", "", "parse error at byte"},
        {"array", "[1, 2]", "top level is not an object but array"},
        {"entry not typed", "{\"coins\": 5}", "key \"coins\": expected an object"},
        {"unknown type", "{\"coins\": {\"type\": \"short\", \"value\": 5}}", "unknown type \"short\""},
        {"int out of range", "{\"coins\": {\"type\": \"int\", \"value\": 3000000000}}", "not a valid int"},
        {"value mismatch", "{\"coins\": {\"type\": \"bool\", \"value\": \"yes\"}}", "not a valid bool"},
    };
    for (const CorruptCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the directory so that the count of set-aside files below covers this row alone.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        WriteFile("savegame.json", c.bytes);
        Storage::Reset();

        LogCapture log;
        EXPECT_EQ(SaveGame::LoadInt("coins", -1), -1);
        EXPECT_FALSE(SaveGame::Exists("coins"));
        // Both reads above meet the same damaged file but report it once, because the load happens
        // only on the first.
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.ContainsError(PathOf("savegame.json") + " is corrupt (")) << log.Lines()[0].text;
        EXPECT_TRUE(log.ContainsError(c.reason)) << log.Lines()[0].text;
        EXPECT_TRUE(log.ContainsError("moved aside as " + PathOf("savegame.json.corrupt-")));
        EXPECT_TRUE(log.ContainsError("starting with defaults"));

        std::vector<std::string> aside = FilesStartingWith("savegame.json.corrupt-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadFile(aside[0]), c.bytes);
        // The file was renamed and not copied, which leaves the name free for the next flush.
        EXPECT_FALSE(FileExists("savegame.json"));

        // Play goes on and saves again; the set-aside copy is never touched.
        SaveGame::SaveInt("coins", 3);
        ASSERT_TRUE(SaveGame::Flush());
        EXPECT_EQ(ReadFile(aside[0]), c.bytes);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
    }
}

TEST_F(StorageSaveGameTest, SecondCorruptionOfTheSameSecondKeepsBothCopies)
{
    WriteFile("savegame.json", "first");
    // This read is what loads the first file and moves it aside; without it the next write would
    // simply overwrite "first".
    EXPECT_FALSE(SaveGame::Exists("x"));
    WriteFile("savegame.json", "second");
    Storage::Reset();
    LogCapture log;
    EXPECT_FALSE(SaveGame::Exists("x"));
    std::vector<std::string> aside = FilesStartingWith("savegame.json.corrupt-");
    ASSERT_EQ(aside.size(), 2u);
    // Only checks that the contents differ, so the order in which the two files are listed does
    // not matter.
    EXPECT_NE(ReadFile(aside[0]), ReadFile(aside[1]));
}

TEST_F(StorageSaveGameTest, AFailedWriteKeepsTheValuesInMemory)
{
    // A plain file in place of a parent directory makes creating the directory fail even for root,
    // which permission bits would not.
    WriteFile("blocker", "a file where the save directory should be");
    Storage::SetDirectory(PathOf("blocker") + "/saves");
    SaveGame::SaveInt("coins", 9);
    LogCapture log;
    EXPECT_FALSE(SaveGame::Flush());
    EXPECT_TRUE(log.ContainsError("Saving " + PathOf("blocker") + "/saves/savegame.json failed"));
    // The failed flush does not discard the value, so play can go on with it.
    EXPECT_EQ(SaveGame::LoadInt("coins"), 9);
}

TEST_F(StorageSaveGameTest, TheDirectoryIsCreatedOnFirstWrite)
{
    // Neither "deep" nor "er" exists yet, so the flush has to create both levels.
    Storage::SetDirectory(dir + "/deep/er");
    SaveGame::SaveBool("b", true);
    ASSERT_TRUE(SaveGame::Flush());
    EXPECT_TRUE(FileExists("deep/er/savegame.json"));
}

TEST(StorageDirectory, ComesFromTheEnvironmentUnlessSet)
{
    struct Case {
        const char* saveDir;
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // Each row takes away the variable that decided before it: VEXLO_SAVE_DIR is used as it
    // stands, XDG_DATA_HOME gets /vexlo added, HOME gets /.local/share/vexlo, and with none of
    // them the relative "saves" remains.
    const Case cases[] = {
        {"/s", "/x", "/h", "/s"},
        {nullptr, "/x", "/h", "/x/vexlo"},
        {"", "/x", "/h", "/x/vexlo"},
        {nullptr, nullptr, "/h", "/h/.local/share/vexlo"},
        {nullptr, nullptr, nullptr, "saves"},
    };
    // Copies the value because the pointer from getenv may become invalid once the variable is
    // changed. The optional keeps "not set" apart from "set but empty", so both can be put back
    // exactly.
    auto saved = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
    };
    auto put = [](const char* name, const std::optional<std::string>& value) {
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    };
    const char* names[] = {"VEXLO_SAVE_DIR", "XDG_DATA_HOME", "HOME"};
    std::optional<std::string> before[3];
    for (int i = 0; i < 3; ++i) before[i] = saved(names[i]);

    Storage::SetDirectory("");
    for (const Case& c : cases) {
        put(names[0], c.saveDir ? std::optional<std::string>(c.saveDir) : std::nullopt);
        put(names[1], c.xdg ? std::optional<std::string>(c.xdg) : std::nullopt);
        put(names[2], c.home ? std::optional<std::string>(c.home) : std::nullopt);
        // Nothing is reset between rows, so Directory has to look at the environment on every call
        // and must not remember an earlier answer.
        EXPECT_EQ(Storage::Directory(), c.expected);
    }
    Storage::SetDirectory("/from/command/line");
    EXPECT_EQ(Storage::Directory(), "/from/command/line");
    Storage::SetDirectory("");
    // The environment belongs to the whole process, so other tests would otherwise run without
    // HOME. The checks above are all EXPECTs, so a failed one does not skip this step.
    for (int i = 0; i < 3; ++i) put(names[i], before[i]);
}

} // namespace
} // namespace vx::test
