// The Stats window from the main menu: the saved stats formatted for people, and a saved
// record this game cannot read shown as kept.
#include "tests/game/hud_fixture.h"

#include "engine/storage/save_game.h"
#include "engine/storage/storage.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "game/stats/player_stats_store.h"
#include "game/stats/stats_screen.h"

#include <sstream>

namespace vexlo::testing {
namespace {

// Opens the Stats window the way a player does and reads its labels back. OpenOn plants a record
// in the save, loads the scene on it and clicks the menu's button; Lines then splits a label into
// rows. The window keeps captions and values in two labels, so a value belongs to the caption on
// the same line.
class StatsScreenTest : public HudScene
{
protected:
    /// Starts the game on a save holding `record` under the stats key, then opens the window.
    void OpenOn(const nlohmann::json& record)
    {
        vx::SaveGame::SaveRecord(PlayerStatsStore::kKey, record);
        ASSERT_TRUE(vx::SaveGame::Flush());
        // Dropping storage's memory makes the scene read the record from the file just flushed.
        vx::Storage::Reset();
        LoadWaiting(0);
        Step(2);
        ASSERT_NE(StatsScreen::instance, nullptr);
        EXPECT_FALSE(StatsScreen::instance->IsShown());
        ASSERT_TRUE(vx::EventSystem::ClickButtonByName("StatsButton"));
        Step();
        EXPECT_TRUE(StatsScreen::instance->IsShown());
    }
    // A missing label gives no lines. Empty lines in the middle are kept, so the row positions of
    // two labels still match.
    static std::vector<std::string> Lines(const vx::Text* text)
    {
        std::vector<std::string> lines;
        std::istringstream in(text ? text->text : std::string());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

TEST_F(StatsScreenTest, TheMenusStatsButtonShowsTheSavedStatsForPeople)
{
    // Ruby has more games, 900 to 600, but sunflower has more time, 3000 seconds to 100, so the
    // favourite must be chosen by time. The 3725.9 seconds are 3600 + 120 + 5 with the fraction
    // dropped, shown as 1:02:05.
    PlayerStats saved;
    saved.gamesPlayed = 1500;
    saved.secondsPlayed = 3725.9;
    saved.bestScore = 1234567;
    saved.bestLength = 88;
    saved.deaths = {1200, 3, 7};
    saved.skins = {{"ruby", 900, 100}, {"sunflower", 600, 3000}};
    OpenOn(saved.ToJson());

    const std::vector<std::string> captions = Lines(StatsScreen::instance->captionsLabel);
    const std::vector<std::string> values = Lines(StatsScreen::instance->valuesLabel);
    ASSERT_EQ(values.size(), 11u);
    ASSERT_EQ(captions.size(), values.size());
    const std::pair<const char*, const char*> rows[] = {
        {"Games played", "1,500"},        {"Time played", "1:02:05"},         {"Best score", "1,234,567"},
        {"Best length", "88"},            {"Crashed into a body", "1,200"},   {"Crashed into a head", "3"},
        {"Games left early", "7"},        {"Favourite skin", "Sunflower"},
    };
    for (const auto& [caption, value] : rows) {
        const auto at = std::find(captions.begin(), captions.end(), caption);
        // Stops here when a caption is missing, since the end iterator would give an index past
        // the last value.
        ASSERT_NE(at, captions.end()) << caption;
        EXPECT_EQ(values[size_t(at - captions.begin())], value) << caption;
    }
    EXPECT_TRUE(TextShown("Stats"));
    EXPECT_EQ(StatsScreen::instance->noticeLabel->text, "");

    ASSERT_TRUE(vx::EventSystem::ClickButtonByName("StatsCloseButton"));
    Step();
    EXPECT_FALSE(StatsScreen::instance->IsShown());
}

TEST_F(StatsScreenTest, ARecordFromANewerGameIsShownAsKeptAndNotUpdated)
{
    // Built from kVersion, so the record stays one format ahead when the game's own format number
    // is raised.
    OpenOn({{"version", PlayerStats::kVersion + 1}, {"gamesPlayed", 9}});
    EXPECT_TRUE(TextShown("Saved stats are from a newer version: kept, not updated"));
    // The first value is zero and not the record's 9: nothing is taken from a record that cannot
    // be read.
    EXPECT_EQ(Lines(StatsScreen::instance->valuesLabel).front(), "0");
}

} // namespace
} // namespace vexlo::testing
