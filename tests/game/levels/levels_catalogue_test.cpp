// The level catalogue file: the shipped data/levels.json and the messages for bad files.
#include "engine/storage/data_path.h"
#include "game/levels/levels_catalogue_file.h"

#include <gtest/gtest.h>

#include <string>

namespace vexlo::testing {
namespace {

TEST(LevelsCatalogueFile, TheShippedCatalogueStartsOnTheFirstLevelAndEndsOnARepeatingOne)
{
    ThreeMinLevelsManager levels;
    std::string error;
    // The loader's own message is printed on failure, which names the offending field of the
    // shipped file.
    ASSERT_TRUE(LoadLevelsCatalogue(vx::DataPath("levels.json"), levels, error)) << error;
    // With fewer than two levels, front and back would be the same entry and the checks below
    // would contradict each other.
    ASSERT_GE(levels.levelsList.size(), 2u);
    const LevelData& first = levels.levelsList.front();
    EXPECT_EQ(first.uniqueSaveID, "levelID_1");
    // The display name is put together from the catalogue's name and the level's order, here
    // "Level" and 1.
    EXPECT_EQ(first.GetDisplayName(), "Level 1");
    EXPECT_TRUE(first.savedData.isSelected && first.savedData.isUnlocked);
    // Compares addresses: the selected level is an entry of the list itself, not a copy, so
    // changes made through it reach the list.
    EXPECT_EQ(levels.GetSelectedLevel(), &levels.levelsList.front());
    const LevelData& last = levels.levelsList.back();
    EXPECT_EQ(last.uniqueSaveID, "AL_Proc");
    EXPECT_TRUE(last.isProcedural);
    // Orders count up with the list, so the procedural level continues the numbering.
    for (size_t i = 0; i < levels.levelsList.size(); ++i)
        EXPECT_EQ(levels.levelsList[i].levelNormalData.levelOrder, int(i) + 1);
    // The double spaces are part of the expected text around the number.
    EXPECT_EQ(first.GetDescription(),
              "Collect  " + std::to_string(first.GetTargetPoints()) + "  energy to open the bridge");
}

// A valid two-level catalogue with one placeholder replaced.
std::string Catalogue(const std::string& firstLevelExtra = "",
                      const std::string& secondDefaults = R"("isUnlocked": false, "isSelected": false)",
                      const std::string& secondId = "levelID_2", bool firstProcedural = false,
                      const std::string& groupRef = "g")
{
    // firstLevelExtra lands inside levelNormalData after the last field, so it must begin with a
    // comma. secondDefaults is the whole body of the second level's defaultData. The misspelt key
    // targetPoitns is the one the loader reads and must stay as it is.
    return R"({"groups": [{"id": "g", "descriptionBeforeValue": "Collect", "lockedColor": "#202020"}],
               "levels": [
                 {"displayName": "Level", "uniqueSaveID": "levelID_1", "levelsGroup": ")" +
           groupRef + R"(",
                  "isProcedural": )" +
           (firstProcedural ? "true" : "false") + R"(,
                  "levelNormalData": {"targetPoitns": 100, "levelOrder": 1)" +
           firstLevelExtra + R"(},
                  "defaultData": {"isUnlocked": true, "isSelected": true}},
                 {"displayName": "Level", "uniqueSaveID": ")" +
           secondId + R"(", "levelsGroup": "g",
                  "isProcedural": true,
                  "levelNormalData": {"targetPoitns": 200, "levelOrder": 2},
                  "defaultData": {)" +
           secondDefaults + R"(}}]})";
}

TEST(LevelsCatalogueFile, ABadCatalogueNamesTheFieldAndLeavesTheLevelsAsTheyWere)
{
    struct Case
    {
        // what labels the case in the trace, text is the whole file, and message is a fragment
        // that must occur in the error.
        const char* what;
        std::string text;
        const char* message;
    };
    // Groups are checked before levels: the cases with missing groups and with a bad colour also
    // have an empty levels list, yet expect the message about the group. The zero target is added
    // as a second targetPoitns key after the 100; the parser keeps the later one. Rows that leave
    // out isSelected still reach the fault they are meant for, so that field may be absent.
    const Case cases[] = {
        {"not JSON", "{", "levels.json: not valid JSON"},
        {"no levels", R"({"groups": [{"id": "g"}], "levels": []})",
         "field \"levels\": expected an array of at least one level"},
        {"no groups", R"({"levels": []})", "field \"groups\": expected an array of at least one group"},
        {"target of zero", Catalogue(", \"targetPoitns\": 0"),
         "field \"levels[0].levelNormalData.targetPoitns\": expected an integer >= 1"},
        {"unknown group", Catalogue("", R"("isUnlocked": false)", "levelID_2", false, "nope"),
         "field \"levels[0].levelsGroup\": expected the id of a group, not \"nope\""},
        {"duplicate id", Catalogue("", R"("isUnlocked": false)", "levelID_1"),
         "field \"levels[1].uniqueSaveID\": expected a unique id (\"levelID_1\" is used twice)"},
        {"two selected", Catalogue("", R"("isUnlocked": true, "isSelected": true)"),
         "expected exactly one level with defaultData.isSelected, found 2"},
        {"selected but locked", Catalogue("", R"("isUnlocked": false, "isSelected": true)"),
         "field \"levels[1].defaultData.isUnlocked\": expected the level selected by default to be unlocked"},
        {"procedural before the end", Catalogue("", R"("isUnlocked": false)", "levelID_2", true),
         "field \"levels[0].isProcedural\": expected only the last level to be procedural"},
        {"id equal to another's procedural key",
         Catalogue("", R"("isUnlocked": false)", "levelID_1_Procedural"),
         "is also the key of another level's procedural record"},
        {"bad colour", R"({"groups": [{"id": "g", "lockedColor": "grey"}], "levels": []})",
         "field \"groups[0].lockedColor\": expected a colour"},
        {"flag of the wrong type", Catalogue("", R"("isUnlocked": "yes")"),
         "field \"levels[1].defaultData.isUnlocked\": expected true or false"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ThreeMinLevelsManager levels;
        // One recognisable level is in place before the load. A loader that filled the list while
        // still checking would replace it, and the checks at the end of the loop would notice.
        levels.levelsList.resize(1);
        levels.levelsList[0].uniqueSaveID = "kept";
        std::string error;
        EXPECT_FALSE(LoadLevelsCatalogueFromText(c.text, "levels.json", levels, error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        // Searching backwards from position 0 can match only at the start, so this tests that the
        // error begins with the file name.
        EXPECT_EQ(error.rfind("levels.json", 0), 0u) << error;
        ASSERT_EQ(levels.levelsList.size(), 1u);
        EXPECT_EQ(levels.levelsList[0].uniqueSaveID, "kept");
    }
    // The template without replacements must load; otherwise the refusals above might come from
    // the template and not from the field each case changed.
    ThreeMinLevelsManager levels;
    std::string error;
    EXPECT_TRUE(LoadLevelsCatalogueFromText(Catalogue(), "levels.json", levels, error)) << error;
}

} // namespace
} // namespace vexlo::testing
