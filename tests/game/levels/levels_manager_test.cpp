// The level sequence's selection and saved records through the real save-game store.
#include "engine/log/log.h"
#include "engine/storage/save_game.h"
#include "engine/storage/storage.h"
#include "game/levels/levels_statics.h"
#include "game/levels/three_min_levels_manager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace vexlo::testing {
namespace {

// Every test runs against its own temporary save directory and a list of three levels with orders
// 1 to 3; the first two share a group and the third has its own. SetUp loads once, so the manager
// already counts as loaded when a test body begins. Tests change the selection or the saved fields
// in memory and then read them back from the save store or through a second load. The change event
// and the singleton pointer are static and outlive a test, so TearDown resets them.
class LevelsManager : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vexlo-levels-XXXXXX").string();
        // mkdtemp replaces the trailing XXXXXX in place, so it needs a writable buffer, and
        // afterwards the string holds the real path.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        vx::Storage::SetDirectory(dir);
        auto a = std::make_shared<LevelsGroup>();
        auto b = std::make_shared<LevelsGroup>();
        const auto level = [](const char* id, int target, int order, std::shared_ptr<const LevelsGroup> g) {
            LevelData l;
            l.displayName = "Level";
            l.uniqueSaveID = id;
            l.levelsGroup = std::move(g);
            l.levelNormalData = {target, order};
            return l;
        };
        levels.levelsList = {level("one", 100, 1, a), level("two", 200, 2, a), level("three", 300, 3, b)};
        // With an empty store the load falls back to these values, so level one starts out
        // selected, which the first test relies on.
        levels.levelsList[0].defaultData = {true, true, false};
        // False loads unconditionally; true would skip the load once one has been done.
        levels.LoadAllData(false);
    }
    void TearDown() override
    {
        ResetLevelsStatics();
        vx::Storage::SetDirectory("");
        // The error_code overload keeps a failed clean-up from throwing out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    LevelData& L(size_t i) { return levels.levelsList[i]; }

    std::string dir;
    vx::LogCapture log;
    ThreeMinLevelsManager levels;
};

TEST_F(LevelsManager, SelectingMovesTheOnlySelectionSavesItAndTellsListeners)
{
    int changes = 0;
    ThreeMinLevelsManager::SelectedLevelChanged.Add([&] { ++changes; });
    EXPECT_EQ(levels.GetSelectedLevel(), &L(0));
    EXPECT_EQ(levels.GetNextLevel(), &L(1));
    EXPECT_EQ(levels.GetNextLevelInGroup(), &L(1));

    EXPECT_EQ(levels.SelectLevel(&L(1)), &L(0)) << "returns the previous selection";
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(L(0).savedData.isSelected);
    // The record key is the level's uniqueSaveID. SaveAllData is not called here, so the selection
    // itself must have written the record.
    EXPECT_TRUE(vx::SaveGame::Load("two", LevelSavedData{}).isSelected);
    EXPECT_EQ(levels.GetNextLevel(), &L(2));
    EXPECT_EQ(levels.GetNextLevelInGroup(), nullptr) << "the next level is in another group";

    levels.SelectLevel(&L(2));
    EXPECT_EQ(levels.GetNextLevel(), nullptr) << "the last level has no next";
    levels.UnSelectAllLevels();
    // Two selections and one clearing make three notifications.
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(levels.GetSelectedLevel(), nullptr);
    EXPECT_EQ(levels.GetNextLevel(), nullptr);
    EXPECT_EQ(levels.GetLevelIndexInList(nullptr), -1);
    EXPECT_EQ(levels.GetLevelByID("three"), &L(2));
    EXPECT_EQ(levels.GetLevelByID("four"), nullptr);
}

TEST_F(LevelsManager, SavedRecordsComeBackAndBadOnesFallBackToTheDesignerValues)
{
    L(1).savedData = {true, true, true};
    // Level one was selected by default; clearing it leaves level two as the single selection to
    // find after the reload.
    L(0).savedData.isSelected = false;
    // 9 differs from the designer's order 3, so the later check can tell a saved value from a
    // fallback.
    L(2).levelNormalDataProceduralSaved.levelOrder = 9;
    levels.SaveAllData();
    EXPECT_TRUE(vx::SaveGame::Exists("one_Procedural")) << "written for every level";
    // A tampered target of 0 would divide the progress by zero.
    vx::SaveGame::SaveRecord("two_Procedural", {{"targetPoitns", 0}, {"levelOrder", 2}});
    // A string where a bool belongs makes the record bad, so level three must come back locked, as
    // its default data has it.
    vx::SaveGame::SaveRecord("three", {{"isUnlocked", "yes"}});
    ASSERT_TRUE(vx::SaveGame::Flush());
    vx::Storage::Reset();
    // Blank the flags in memory, so that a selection found later must come from the load.
    for (LevelData& l : levels.levelsList)
        l.savedData = {};

    levels.LoadAllData(true);
    EXPECT_FALSE(L(1).savedData.isSelected) << "already loaded: a first-time load does nothing";
    levels.LoadAllData(false);
    EXPECT_EQ(levels.GetSelectedLevel(), &L(1));
    EXPECT_EQ(levels.GetLevelsCompletedCount(), 1);
    EXPECT_EQ(L(2).levelNormalDataProceduralSaved.levelOrder, 9);
    EXPECT_EQ(L(1).levelNormalDataProceduralSaved.targetPoitns, 200)
        << "a bad record gives the designer value";
    EXPECT_FALSE(L(2).savedData.isUnlocked);
}

TEST_F(LevelsManager, ASecondSingletonReplacesTheFirstWithAnError)
{
    ThreeMinLevelsManager other;
    levels.OnEnable();
    EXPECT_EQ(ThreeMinLevelsManager::instance, &levels);
    EXPECT_FALSE(log.ContainsError("more than one levels manager singleton exists"));
    other.OnEnable();
    EXPECT_EQ(ThreeMinLevelsManager::instance, &other);
    EXPECT_TRUE(log.ContainsError("more than one levels manager singleton exists, keep only one checked"));
    // Disabling the current instance clears the pointer; it does not hand it back to the first
    // manager.
    other.OnDisable();
    EXPECT_EQ(ThreeMinLevelsManager::instance, nullptr);
}

} // namespace
} // namespace vexlo::testing
