// Points entering a snake, the size table and its data file, and the saved player name.
#include "game_scene_fixture.h"

#include "engine/storage/save_game.h"
#include "engine/storage/storage.h"
#include "game/scenes/game_data.h"
#include "game/snake/snake_size_list_so.h"

#include <filesystem>
#include <fstream>

namespace vexlo::testing {
namespace {

// The cases separate the two conditions for scaling: the AI snake gains the plain amount when
// scaling is not asked for, and the local player gains it even when it is. The scaled gains fit a
// factor of 1.75 with the fraction dropped: 5 gives 8.75 and so 8, 25 gives 43.75 and so 43, and
// 10 gives 17.5 and so 17.
TEST_F(GameScene, AddPointsScalesOnlyForAIAndOnlyWhenAsked)
{
    LoadWaiting(1);
    Step();
    IOPlayerData& you = *player().ioPlayerData;
    IOPlayerData& ai = *refs().snakesList[1]->ioPlayerData;
    struct Case {
        IOPlayerData* data;
        int64_t points;
        bool scale;
        int64_t gained;
    } cases[] = {
        {&ai, 5, true, 8}, {&ai, 5, false, 5}, {&ai, 25, true, 43}, {&ai, 10, true, 17},
        {&you, 5, true, 5}, {&you, 5, false, 5},
    };
    for (const Case& c : cases) {
        // Points accumulate over the cases, so each gain is taken as a difference and does not
        // depend on the order of the table.
        const int64_t before = c.data->GetPoints();
        c.data->AddPoints(c.points, c.scale);
        EXPECT_EQ(c.data->GetPoints() - before, c.gained) << c.data->playerName << " " << c.points;
    }
    EXPECT_EQ(refs().localPlayer, &player()) << "an AI snake never becomes the local player";
}

TEST_F(GameScene, SizeLevelRisesAtMostOneLevelPerCall)
{
    LoadWaiting();
    Step();
    IOPlayerData& you = *player().ioPlayerData;
    // Thresholds 100, 250, 500, ...: 600 points pass three of them at once.
    you.AddPoints(600, true);
    EXPECT_EQ(you.SizeLevel(), 1);
    // Adding a single point is just a way to make another call, since the level is re-examined as
    // points are added. The levels still owed from the 600 points arrive one at a time this way.
    you.AddPoints(1, true);
    EXPECT_EQ(you.SizeLevel(), 2);
    you.AddPoints(1, true);
    EXPECT_EQ(you.SizeLevel(), 3);
    you.AddPoints(1, true);
    EXPECT_EQ(you.SizeLevel(), 3) << "601 + 2 points are below the fourth threshold (1000)";
    you.AddPoints(100000, true);
    // The large grant raises the level from 3 to 4 in its own call, and 20 more calls add one
    // each, which gives 24.
    for (int i = 0; i < 20; ++i) you.AddPoints(1, true);
    EXPECT_EQ(you.SizeLevel(), 24) << "past the table's end its last entry stands for every level";
}

TEST(SnakeSizeTable, ShippedFileLoads)
{
    std::string error;
    ASSERT_TRUE(GameData::Load(error)) << error;
    EXPECT_FALSE(GameData::Get().snakeSizes.list.empty());
}

TEST(SnakeSizeTable, BadFilesNameTheFileTheFieldAndWhatWasExpected)
{
    struct Case {
        const char* text;
        const char* field;
        const char* expected;
    } cases[] = {
        {"{\"list\": [", nullptr, "not valid JSON"},
        {"[]", "\"list\"", "expected an array"},
        {"{\"list\": {}}", "\"list\"", "expected an array"},
        {"{\"list\": []}", "\"list\"", "at least one"},
        {"{\"list\": [{\"pointsThreshold\": 100}, {}]}", "\"list[1].pointsThreshold\"", "missing"},
        {"{\"list\": [{\"pointsThreshold\": \"100\"}]}", "\"list[0].pointsThreshold\"", "expected an integer"},
        {"{\"list\": [{\"pointsThreshold\": 1.5}]}", "\"list[0].pointsThreshold\"", "expected an integer"},
        {"{\"list\": [{\"pointsThreshold\": -1}]}", "\"list[0].pointsThreshold\"", ">= 0"},
        {"{\"list\": [{\"pointsThreshold\": 300}, {\"pointsThreshold\": 200}]}", "\"list[1].pointsThreshold\"",
         "ascending"},
    };
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "vexlo_bad_sizes.json";
    for (const Case& c : cases) {
        // The stream is a temporary that ends with this statement, so the text is flushed and the
        // file closed before Load opens it. Each case overwrites the same file.
        std::ofstream(path) << c.text;
        SnakeSizeListSO table;
        // A recognisable entry is put in beforehand; finding it alone afterwards shows that a
        // failed load neither cleared the table nor left part of the file in it.
        table.list = {SnakeSizeSO{42}};
        std::string error;
        EXPECT_FALSE(table.Load(path.string(), error)) << c.text;
        EXPECT_NE(error.find(path.string()), std::string::npos) << error;
        if (c.field) {
            EXPECT_NE(error.find(c.field), std::string::npos) << error;
        }
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        ASSERT_EQ(table.list.size(), 1u) << "a failed load leaves the table as it was";
        EXPECT_EQ(table.list[0].pointsThreshold, 42);
    }
    // With the file gone, the same path serves as the case of a file that cannot be opened.
    std::filesystem::remove(path);
    SnakeSizeListSO table;
    std::string error;
    EXPECT_FALSE(table.Load(path.string(), error));
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
}

TEST_F(GameScene, PlayerNameIsSavedAndLoadedUnderItsKey)
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "vexlo_name_test";
    // A folder left over from an interrupted run could hold a saved name, and the first check
    // below needs there to be none.
    std::filesystem::remove_all(dir);
    vx::Storage::SetDirectory(dir.string());
    LoadWaiting();
    IOPlayerData& you = *player().ioPlayerData;
    you.playerName = "Kept";
    you.LoadData();
    EXPECT_EQ(you.playerName, "Kept") << "no saved name: unchanged";
    you.playerName = "Ada";
    you.SaveData();
    // The name in memory is changed after saving, so getting "Ada" back proves that it came from
    // storage.
    you.playerName = "Other";
    you.LoadData();
    EXPECT_EQ(you.playerName, "Ada");
    EXPECT_EQ(vx::SaveGame::LoadString("LocalPlayerName"), "Ada");
    vx::Storage::SetDirectory("");
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace vexlo::testing
