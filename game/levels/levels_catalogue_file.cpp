/*
 * Turns the JSON text of the level catalogue into groups and levels and hands them to the manager
 * in one step at the end. Reading from disk only fetches the text; the text version does the
 * checking. Groups are read first because a level looks up its group by id, then the levels, then
 * the rules that need the whole list. The first problem stops the load: a helper writes the shared
 * error string and returns false, and its caller passes that up, so the manager is not touched
 * until the checks have passed.
 */
#include "game/levels/levels_catalogue_file.h"

#include "game/util/json_fields.h"

#include <climits>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace vexlo {
namespace {

using Json = nlohmann::json;

// Reads one field of an object, or says what was wrong with it.
class FieldReader
{
public:
    // The where text ends inside an open quote, such as levels.json: field "levels[2], and Fail
    // adds the field name and closes it, giving levels.json: field "levels[2].icon": expected a
    // string. A caller that builds where must leave the quote open.
    FieldReader(const Json& object, std::string where, std::string& error)
        : object(object), where(std::move(where)), error(error)
    {
    }

    // An absent optional field succeeds and leaves out as it was, so the struct's default
    // survives. A JSON null counts as present and fails the type check. Being required still lets
    // an empty text through; nonEmpty closes that for ids.
    bool String(const char* name, std::string& out, bool required, bool nonEmpty = false)
    {
        auto it = object.find(name);
        if (it == object.end()) return required ? Fail(name, "missing (expected a string)") : true;
        if (!it->is_string()) return Fail(name, "expected a string");
        out = it->get<std::string>();
        if (nonEmpty && out.empty()) return Fail(name, "expected a non-empty string");
        return true;
    }

    bool Bool(const char* name, bool& out)
    {
        auto it = object.find(name);
        if (it == object.end()) return true;
        if (!it->is_boolean()) return Fail(name, "expected true or false");
        out = it->get<bool>();
        return true;
    }

    bool PositiveInt(const char* name, int& out)
    {
        auto it = object.find(name);
        if (it == object.end()) return Fail(name, "missing (expected an integer >= 1)");
        if (!JsonIntInRange(*it, 1, INT_MAX, out)) return Fail(name, "expected an integer >= 1");
        return true;
    }

    bool Color(const char* name, vx::Color& out)
    {
        std::string hex;
        if (!String(name, hex, false)) return false;
        // Absent and empty both end here and keep the colour the group started with, because hex
        // starts empty.
        if (hex.empty()) return true;
        bool ok = false;
        out = vx::Color::FromHex(hex, ok);
        return ok ? true : Fail(name, "expected a colour such as \"#RRGGBB\"");
    }

    // The pointer handed out refers into the parsed document, so it is good only while that
    // document lives; the root in LoadLevelsCatalogueFromText outlives its use in ReadLevel.
    bool Object(const char* name, const Json*& out)
    {
        auto it = object.find(name);
        if (it == object.end() || !it->is_object()) return Fail(name, "expected an object");
        out = &*it;
        return true;
    }

    bool Fail(const char* name, const std::string& what)
    {
        error = where + "." + name + "\": " + what;
        return false;
    }

private:
    const Json& object;
    std::string where;
    std::string& error;
};

bool ReadGroup(const Json& entry, const std::string& where, LevelsGroup& group, std::string& error)
{
    // The library's find returns end() on a value that is not an object, so without this check an
    // entry such as 5 would be reported as a missing id.
    if (!entry.is_object()) {
        error = where + "\": expected an object";
        return false;
    }
    FieldReader read(entry, where, error);
    return read.String("id", group.id, true, true) &&
           read.String("developerDescription", group.developerDescription, false) &&
           read.String("descriptionBeforeValue", group.descriptionBeforeValue, false) &&
           read.String("descriptionAfterValue", group.descriptionAfterValue, false) &&
           read.Color("lockedColor", group.lockedColor) && read.Color("unlockedColor", group.unlockedColor) &&
           read.Color("completedColor", group.completedColor);
}

bool ReadLevel(const Json& entry, const std::string& where,
               const std::map<std::string, std::shared_ptr<const LevelsGroup>>& groups, LevelData& level,
               std::string& error)
{
    if (!entry.is_object()) {
        error = where + "\": expected an object";
        return false;
    }
    FieldReader read(entry, where, error);
    std::string groupId;
    const Json* normal = nullptr;
    const Json* defaults = nullptr;
    if (!read.String("displayName", level.displayName, true) ||
        !read.String("uniqueSaveID", level.uniqueSaveID, true, true) ||
        !read.String("levelsGroup", groupId, true) || !read.String("icon", level.icon, false) ||
        !read.String("sceneName", level.sceneName, false) || !read.Bool("isProcedural", level.isProcedural) ||
        !read.Object("levelNormalData", normal) || !read.Object("defaultData", defaults))
        return false;
    // An empty levelsGroup passes the string check but fails here, since no group has an empty id.
    auto group = groups.find(groupId);
    if (group == groups.end())
        return read.Fail("levelsGroup", "expected the id of a group, not \"" + groupId + "\"");
    // Levels of one group share one object, which lets GetNextLevelInGroup compare levelsGroup
    // directly instead of comparing ids.
    level.levelsGroup = group->second;

    FieldReader readNormal(*normal, where + ".levelNormalData", error);
    if (!readNormal.PositiveInt("targetPoitns", level.levelNormalData.targetPoitns) ||
        !readNormal.PositiveInt("levelOrder", level.levelNormalData.levelOrder))
        return false;
    // This copy, like savedData below, starts from the designer values, so the level is usable
    // before LoadAllData puts saved values in their place.
    level.levelNormalDataProceduralSaved = level.levelNormalData;

    FieldReader readDefaults(*defaults, where + ".defaultData", error);
    if (!readDefaults.Bool("isUnlocked", level.defaultData.isUnlocked) ||
        !readDefaults.Bool("isSelected", level.defaultData.isSelected) ||
        !readDefaults.Bool("isCompleted", level.defaultData.isCompleted))
        return false;
    level.savedData = level.defaultData;
    return true;
}

} // namespace

bool LoadLevelsCatalogue(const std::string& path, ThreeMinLevelsManager& manager, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot read the file (expected the level catalogue)";
        return false;
    }
    std::ostringstream text;
    // An empty file gives an empty text, which the parser then rejects as invalid JSON.
    text << in.rdbuf();
    return LoadLevelsCatalogueFromText(text.str(), path, manager, error);
}

bool LoadLevelsCatalogueFromText(const std::string& text, const std::string& sourceName,
                                 ThreeMinLevelsManager& manager, std::string& error)
{
    // The false argument turns parse exceptions off; broken text comes back as a discarded value
    // instead.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = sourceName + ": not valid JSON (expected an object with \"groups\" and \"levels\")";
        return false;
    }
    // Without the field the manager's present suffix stays. An empty one in the file is refused
    // because a procedural key would then equal the level's own save key.
    std::string suffix = manager.proceduralSuffix;
    auto suffixIt = root.find("proceduralSuffix");
    if (suffixIt != root.end()) {
        if (!suffixIt->is_string() || suffixIt->get<std::string>().empty()) {
            error = sourceName + ": field \"proceduralSuffix\": expected a non-empty string";
            return false;
        }
        suffix = suffixIt->get<std::string>();
    }

    auto groupsIt = root.find("groups");
    if (groupsIt == root.end() || !groupsIt->is_array() || groupsIt->empty()) {
        error = sourceName + ": field \"groups\": expected an array of at least one group";
        return false;
    }
    std::map<std::string, std::shared_ptr<const LevelsGroup>> groups;
    for (size_t i = 0; i < groupsIt->size(); ++i) {
        const std::string where = sourceName + ": field \"groups[" + std::to_string(i) + "]";
        auto group = std::make_shared<LevelsGroup>();
        if (!ReadGroup((*groupsIt)[i], where, *group, error)) return false;
        if (groups.count(group->id)) {
            error = where + ".id\": expected a unique id (\"" + group->id + "\" is used twice)";
            return false;
        }
        groups[group->id] = std::move(group);
    }

    auto levelsIt = root.find("levels");
    if (levelsIt == root.end() || !levelsIt->is_array() || levelsIt->empty()) {
        error = sourceName + ": field \"levels\": expected an array of at least one level";
        return false;
    }
    std::vector<LevelData> levels;
    levels.reserve(levelsIt->size());
    std::set<std::string> ids;
    int selectedCount = 0;
    for (size_t i = 0; i < levelsIt->size(); ++i) {
        const std::string where = sourceName + ": field \"levels[" + std::to_string(i) + "]";
        LevelData level;
        if (!ReadLevel((*levelsIt)[i], where, groups, level, error)) return false;
        if (!ids.insert(level.uniqueSaveID).second) {
            error = where + ".uniqueSaveID\": expected a unique id (\"" + level.uniqueSaveID +
                    "\" is used twice)";
            return false;
        }
        // With three levels only index 2 may be procedural, as 2 + 1 equals the size.
        if (level.isProcedural && i + 1 != levelsIt->size()) {
            error = where +
                    ".isProcedural\": expected only the last level to be procedural (the levels after a "
                    "repeating level could never be reached)";
            return false;
        }
        if (level.defaultData.isSelected) {
            ++selectedCount;
            if (!level.defaultData.isUnlocked) {
                error = where +
                        ".defaultData.isUnlocked\": expected the level selected by default to be unlocked";
                return false;
            }
        }
        levels.push_back(std::move(level));
    }
    // With the suffix _Procedural, levels with the ids A and A_Procedural would write the first
    // one's procedural copy and the second one's state to the same save key. This needs the full
    // id set, because the clashing level may come later in the list.
    for (const LevelData& level : levels)
        if (ids.count(level.uniqueSaveID + suffix)) {
            error = sourceName + ": field \"levels\": the id \"" + level.uniqueSaveID + suffix +
                    "\" is also the key of another level's procedural record (expected distinct keys)";
            return false;
        }
    if (selectedCount != 1) {
        error = sourceName +
                ": field \"levels\": expected exactly one level with defaultData.isSelected, found " +
                std::to_string(selectedCount);
        return false;
    }
    // No check comes after this point. Replacing the list invalidates LevelData pointers taken
    // from the old one, and clearing isDataLoaded makes the next LoadAllData(true) read saved
    // state rather than return early.
    manager.proceduralSuffix = suffix;
    manager.levelsList = std::move(levels);
    manager.isDataLoaded = false;
    return true;
}

} // namespace vexlo
