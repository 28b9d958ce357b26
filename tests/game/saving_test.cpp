// Saving: the rotating saved list, the save manager's moments (the local player's death, the
// application pause) reaching the disk in full, and the local player's data across a restart.
#include "game_scene_fixture.h"

#include "engine/scene/runtime.h"
#include "engine/storage/save_game.h"
#include "engine/storage/storage.h"
#include "engine/storage/stored_settings.h"
#include "game/core/game_manager_vexlo.h"
#include "game/shop/save_manager_vexlo.h"
#include "game/shop/saved_list_string.h"
#include "game/snake/snake_destroyer_module.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace vexlo::testing {
namespace {

// A private data directory, so saved files can be read back and a restart simulated.
class SavedDirectory
{
public:
    SavedDirectory()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vexlo-saving-XXXXXX").string();
        // mkdtemp replaces the six X's in the string's own buffer, so after the call pattern holds
        // the name of the directory just created.
        if (mkdtemp(pattern.data())) dir = pattern;
        vx::Storage::SetDirectory(dir);
    }
    ~SavedDirectory()
    {
        // Storage is pointed elsewhere before the directory goes, so nothing saved later is aimed
        // at a deleted path.
        vx::Storage::SetDirectory("");
        std::error_code ec;
        // The error_code form reports a failed removal through ec; a throw out of a destructor
        // would end the whole test run.
        std::filesystem::remove_all(dir, ec);
    }
    /// The stored file as the next process would read it.
    nlohmann::json Read(const std::string& name) const
    {
        std::ifstream in(dir + "/" + name);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // With exceptions turned off, a missing or malformed file gives a discarded value, so a
        // test fails on is_object() and does not stop on a parse error.
        return nlohmann::json::parse(text, nullptr, false);
    }
    std::string dir;
};

class SavedListStringTest : public ::testing::Test
{
protected:
    SavedListString& MakeList(std::vector<std::string> items)
    {
        auto& list = rt.world().CreateObject("Tips").AddComponent<SavedListString>();
        // The id is the key the position is stored under, so it has to be set before LoadData.
        // Lists made here share one key, which lets a second list pick up where the first stopped.
        list.uniqueID = "TipsIndex";
        list.list = std::move(items);
        list.LoadData(); // as at wake, now that the id is set
        return list;
    }
    // Declared before rt, so it is destroyed after it: the runtime and its objects are gone before
    // the directory is removed.
    SavedDirectory saves;
    vx::Runtime rt;
};

TEST_F(SavedListStringTest, RotatesInOrderAndResumesAfterARestart)
{
    // Index 3 is the last of four items. The first GetNextItem returns Tip_4 and wraps the
    // position to 0, the second returns Tip_1 and leaves it at 1, which is where the list made
    // after the restart must begin.
    vx::SaveGame::SaveInt("TipsIndex", 3);
    SavedListString& tips = MakeList({"Tip_1", "Tip_2", "Tip_3", "Tip_4"});
    EXPECT_EQ(tips.GetNextItem(), "Tip_4");
    EXPECT_EQ(vx::SaveGame::LoadInt("TipsIndex"), 0) << "wrapped and stored";
    EXPECT_EQ(tips.GetNextItem(), "Tip_1");
    EXPECT_EQ(tips.GetCurrentItem(), "Tip_2") << "reading does not advance";
    ASSERT_TRUE(vx::SaveGame::Flush());

    vx::Storage::Reset();
    EXPECT_EQ(MakeList({"Tip_1", "Tip_2", "Tip_3", "Tip_4"}).GetNextItem(), "Tip_2");
}

TEST_F(SavedListStringTest, AShrunkListIsClampedAndAnEmptyOneGivesNothing)
{
    // Four items end at index 3, so a stored 5 is brought down to 3. The stored value itself stays
    // 5, as the empty list below loads it again.
    vx::SaveGame::SaveInt("TipsIndex", 5);
    SavedListString& tips = MakeList({"a", "b", "c", "d"});
    EXPECT_EQ(tips.GetCurrentItem(), "d");
    EXPECT_EQ(tips.indexSaved, 3);

    vx::LogCapture log;
    // An empty list has no last index to clamp to, so the loaded 5 is kept as it is.
    SavedListString& empty = MakeList({});
    EXPECT_EQ(empty.GetNextItem(), "");
    EXPECT_TRUE(log.ContainsError("List is empty, will return an empty string"));
    EXPECT_EQ(empty.indexSaved, 5) << "the position does not move";
}

class SaveManagerTest : public GameScene
{
protected:
    SaveManagerVexlo& saver() { return *refs().saveManagerVexlo; }
    void PressPlay()
    {
        player().SnakeDestroyerModule->LocalPlayerPlayButtonActions();
        refs().gameManagerVexlo->LaunchStartGamePlay();
    }
    void KillPlayer() { player().SnakeDestroyerModule->DestroySnakeAndRespawnPlayerActions(true, nullptr); }

    // Built with the fixture, before a test body loads a scene, so the scene's saves already go to
    // this directory.
    SavedDirectory saves;
};

TEST_F(SaveManagerTest, ThePlayersDeathSavesEverythingInOrderAndWritesTheFile)
{
    LoadWaiting(1);
    std::vector<std::string> order;
    saver().savePointsData = [&] {
        order.push_back("points");
        // The score is stored only from inside this hook, so finding 1234 in the file shows that
        // the write came after the hook had run.
        vx::SaveGame::SaveLong("OLHighScore", 1234);
    };
    saver().saveShopCatalogue = [&] {
        // The player's data has no hook here; its place is read from whether its key exists when
        // the shop is saved. Whether it comes before or after the points is not checked.
        order.push_back(vx::SaveGame::Exists("LocalPlayerName") ? "shop after player" : "shop before player");
    };
    PressPlay();
    Step(10);
    KillPlayer();
    EXPECT_EQ(order, (std::vector<std::string>{"points", "shop after player"}));

    const nlohmann::json file = saves.Read("savegame.json");
    ASSERT_TRUE(file.is_object()) << "the death reached the disk";
    EXPECT_EQ(file["LocalPlayerName"]["value"], player().ioPlayerData->playerName);
    EXPECT_EQ(file["OLHighScore"]["value"], 1234);
    EXPECT_FALSE(std::filesystem::exists(saves.dir + "/savegame.json.tmp"));
}

TEST_F(SaveManagerTest, ThePlayersDataComesBackAfterARestart)
{
    LoadWaiting(0);
    player().ioPlayerData->playerName = "Ana";
    ASSERT_TRUE(saver().SaveAllData());

    // The runtime goes first, while the static state its objects may use is still there. Then the
    // statics and the storage are reset, so the name has to come back from the file.
    runtime.reset();
    ResetStaticGameState();
    vx::Storage::Reset();
    LoadWaiting(0);
    EXPECT_EQ(player().ioPlayerData->playerName, "Ana");
    EXPECT_TRUE(SaveManagerVexlo::isDataLoaded);
}

TEST_F(SaveManagerTest, TheApplicationPauseWritesTheSaveAndThePreferences)
{
    LoadWaiting(0);
    int shopSaves = 0;
    saver().saveShopCatalogue = [&] { ++shopSaves; };
    // Neither value is flushed here, so the pause alone must bring both files to the disk.
    vx::SaveGame::SaveInt("Unsaved", 7);
    vx::StoredSettings::SetString("IsVibrationOn", "false");
    OnApplicationPaused();
    EXPECT_EQ(shopSaves, 1);
    EXPECT_TRUE(log.Contains("Saving shop on pause"));
    EXPECT_EQ(saves.Read("savegame.json")["Unsaved"]["value"], 7);
    EXPECT_EQ(saves.Read("settings.json")["IsVibrationOn"]["value"], "false");

    saver().OnApplicationPause(false);
    EXPECT_EQ(shopSaves, 1) << "nothing on resume";
}

} // namespace
} // namespace vexlo::testing
