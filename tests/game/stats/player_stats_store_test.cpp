// The stats' save record: it survives a restart, a save from before stats loads as zero, and a
// record this game cannot read (a newer format, a damaged one) is named in the log and never
// overwritten.
#include "game/stats/player_stats_store.h"

#include "engine/log/log.h"
#include "engine/storage/save_game.h"
#include "engine/storage/storage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace vexlo::testing {
namespace {

// Drives the stats store against a real savegame.json in a temporary folder made for the test, so
// that what reaches the disk can be compared with what memory holds. Storage and PlayerStatsStore
// keep static state, so a restart is played by resetting that state and loading again. A test
// either stores stats and flushes them, or plants a file through WriteSave; after Load it looks at
// State, Current and Problem.
class PlayerStatsStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vexlo-stats-XXXXXX").string();
        // mkdtemp rewrites the X characters in place, so it needs the string's own writable
        // buffer. The name is kept in dir only when the folder was really created.
        if (mkdtemp(pattern.data())) dir = pattern;
        vx::Storage::SetDirectory(dir);
        PlayerStatsStore::Reset();
    }
    void TearDown() override
    {
        PlayerStatsStore::Reset();
        vx::Storage::SetDirectory("");
        std::error_code ec;
        // The overload with an error code keeps a failed delete from throwing out of TearDown.
        std::filesystem::remove_all(dir, ec);
    }
    /// Writes savegame.json as an earlier or later game would have, then starts afresh.
    void WriteSave(const nlohmann::json& file)
    {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before storage is told to forget what it holds.
        std::ofstream(dir + "/savegame.json") << file.dump();
        vx::Storage::Reset();
    }
    // Reads the file itself rather than asking storage, so it shows what a flush wrote. A file
    // that cannot be opened gives an empty string, which json::parse answers with an exception.
    std::string SavedText() const
    {
        std::ifstream in(dir + "/savegame.json");
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    /// A save moment that has something else to write, so the file is written again.
    void SaveSomethingElse()
    {
        vx::SaveGame::SaveInt("OtherKey", 42);
        // A failed ASSERT returns from this helper alone; the calling test carries on with the
        // failure recorded.
        ASSERT_TRUE(vx::SaveGame::Flush());
    }
    static PlayerStats Sample()
    {
        // The totals agree with each other: 9 + 2 + 1 deaths and 8 + 4 skin games both make 12
        // games, and 2000.25 + 1725.25 seconds make 3725.5. These fractions are exact in binary,
        // so the stats can be compared with == after a round trip through JSON.
        PlayerStats s;
        s.gamesPlayed = 12;
        s.secondsPlayed = 3725.5;
        s.bestScore = 1234567;
        s.bestLength = 88;
        s.totalKills = 30;
        s.bestKills = 7;
        s.orbsEaten = 4321;
        s.deaths = {9, 2, 1};
        s.skins = {{"classic", 8, 2000.25}, {"ruby", 4, 1725.25}};
        return s;
    }
    std::string dir;
};

TEST_F(PlayerStatsStoreTest, StatsSurviveARestart)
{
    PlayerStatsStore::Load();
    PlayerStatsStore::Mutable() = Sample();
    PlayerStatsStore::Store();
    ASSERT_TRUE(vx::SaveGame::Flush());

    vx::Storage::Reset(); // a new process reads the file
    PlayerStatsStore::Reset();
    PlayerStatsStore::Load();
    EXPECT_EQ(PlayerStatsStore::State(), StatsRecordState::Loaded);
    EXPECT_EQ(PlayerStatsStore::Current(), Sample());
    EXPECT_EQ(PlayerStatsStore::Current().FavouriteSkin(), "classic");
}

TEST_F(PlayerStatsStoreTest, ASaveFromBeforeStatsLoadsWithZeroStatsAndKeepsItsValues)
{
    WriteSave({{"OLHighScore", {{"type", "long"}, {"value", 900}}},
               {"LocalPlayerName", {{"type", "string"}, {"value", "Ada"}}}});
    vx::LogCapture log;
    PlayerStatsStore::Load();
    EXPECT_EQ(PlayerStatsStore::State(), StatsRecordState::Fresh);
    EXPECT_EQ(PlayerStatsStore::Current(), PlayerStats{});
    EXPECT_TRUE(PlayerStatsStore::Problem().empty());
    EXPECT_EQ(vx::SaveGame::LoadLong("OLHighScore"), 900);

    // An old save must also accept stats beside its own values: one game is counted and saved,
    // then both the count and the old name are read back from the file.
    ++PlayerStatsStore::Mutable().gamesPlayed;
    PlayerStatsStore::Store();
    ASSERT_TRUE(vx::SaveGame::Flush());
    vx::Storage::Reset();
    PlayerStatsStore::Load();
    EXPECT_EQ(PlayerStatsStore::Current().gamesPlayed, 1);
    EXPECT_EQ(vx::SaveGame::LoadString("LocalPlayerName"), "Ada");
}

TEST_F(PlayerStatsStoreTest, UnreadableRecordsAreReportedAndNeverOverwritten)
{
    struct Case
    {
        const char* what;
        nlohmann::json entry; // the stats key's entry in the save file
        StatsRecordState state;
        const char* logged;
    };
    const Case cases[] = {
        {"a newer format",
         {{"type", "record"}, {"value", {{"version", 2}, {"gamesPlayed", 5}, {"streaks", {1, 2}}}}},
         StatsRecordState::Newer, "is format 2, newer than this game reads (1)"},
        {"a count of the wrong type",
         {{"type", "record"}, {"value", {{"version", 1}, {"gamesPlayed", "many"}}}},
         StatsRecordState::Damaged, "is damaged"},
        {"a negative count", {{"type", "record"}, {"value", {{"version", 1}, {"orbsEaten", -3}}}},
         StatsRecordState::Damaged, "is damaged"},
        {"no version", {{"type", "record"}, {"value", {{"gamesPlayed", 5}}}}, StatsRecordState::Damaged,
         "is damaged"},
        {"a skin without its id",
         {{"type", "record"}, {"value", {{"version", 1}, {"skins", {{{"games", 2}}}}}}},
         StatsRecordState::Damaged, "is damaged"},
        {"not a record at all", {{"type", "string"}, {"value", "stats"}}, StatsRecordState::Damaged,
         "is damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteSave({{PlayerStatsStore::kKey, c.entry}});
        // Compared later as parsed JSON, so a rewrite may change the file's layout but not the
        // content of this entry.
        const nlohmann::json before = nlohmann::json::parse(SavedText())[PlayerStatsStore::kKey];
        vx::LogCapture log;
        PlayerStatsStore::Load();
        EXPECT_EQ(PlayerStatsStore::State(), c.state);
        EXPECT_TRUE(log.Contains(c.logged)) << PlayerStatsStore::Problem();
        EXPECT_NE(PlayerStatsStore::Problem().find(PlayerStatsStore::kKey), std::string::npos);
        // This run still counts, from zero, but its stats never replace the record.
        EXPECT_EQ(PlayerStatsStore::Current(), PlayerStats{});
        // The refused store is followed by a save of another key. Without that second write the
        // entry could stay the same simply because the file was not written at all.
        ++PlayerStatsStore::Mutable().gamesPlayed;
        PlayerStatsStore::Store();
        SaveSomethingElse();
        EXPECT_EQ(nlohmann::json::parse(SavedText())[PlayerStatsStore::kKey], before);
    }
}

TEST_F(PlayerStatsStoreTest, FieldsMissingFromAnOlderRecordReadAsZero)
{
    // A version-1 record written before a counter existed.
    PlayerStats out;
    // Absent counters are accepted, unlike the wrongly typed or negative ones above. Comparing the
    // whole struct shows that every field but gamesPlayed kept its default.
    ASSERT_TRUE(PlayerStats::FromJson({{"version", 1}, {"gamesPlayed", 3}}, out));
    PlayerStats expected;
    expected.gamesPlayed = 3;
    EXPECT_EQ(out, expected);
}

} // namespace
} // namespace vexlo::testing
