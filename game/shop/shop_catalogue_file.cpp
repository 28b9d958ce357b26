/*
 * Turns the JSON text of the shop catalogue into the item and achievement lists of a ShopItems.
 * LoadShopCatalogue reads the file and hands its text to LoadShopCatalogueFromText, which checks
 * the achievements first and then the items against them. ShopFieldReader does the per-field
 * checks and words the message for the first failure. Both lists are built in local vectors and
 * moved into the target only once everything has passed, so a bad catalogue leaves the target as
 * it was.
 */
#include "game/shop/shop_catalogue_file.h"

#include "game/shop/shop_items.h"
#include "game/util/json_fields.h"

#include <nlohmann/json.hpp>

#include <climits>
#include <fstream>
#include <set>
#include <sstream>

namespace vexlo {
namespace {

using nlohmann::json;

/// One field check; on failure `error` is set and the reader reports false from then on.
class ShopFieldReader
{
public:
    ShopFieldReader(const std::string& sourceName, std::string& error) : sourceName(sourceName), error(error) {}

    // Keeps the first message: a later failure finds ok already false and leaves error alone. The
    // result is false in either case, so a caller can write "return read.Fail(...)". A bad price
    // in the third item is reported as field "items[2].price".
    bool Fail(const std::string& field, const std::string& expected)
    {
        if (ok) error = sourceName + ": field \"" + field + "\": " + expected;
        ok = false;
        return false;
    }

    bool String(const json& object, const std::string& path, const char* name, std::string& out,
                bool required)
    {
        auto it = object.find(name);
        // An absent optional field leaves out untouched, so the value it already had stands. A
        // JSON null counts as present and fails the type check below.
        if (it == object.end()) return required ? Fail(path + name, "missing (expected a string)") : true;
        if (!it->is_string()) return Fail(path + name, "expected a string");
        out = it->get<std::string>();
        return true;
    }

    bool Bool(const json& object, const std::string& path, const char* name, bool& out)
    {
        auto it = object.find(name);
        if (it == object.end()) return true;
        if (!it->is_boolean()) return Fail(path + name, "expected true or false");
        out = it->get<bool>();
        return true;
    }

    bool NonNegativeInt(const json& object, const std::string& path, const char* name, int& out,
                        bool required)
    {
        auto it = object.find(name);
        if (it == object.end())
            return required ? Fail(path + name, "missing (expected an integer >= 0)") : true;
        // The upper bound is INT_MAX because the value has to fit the int it is stored in.
        if (!JsonIntInRange(*it, 0, INT_MAX, out)) return Fail(path + name, "expected an integer >= 0");
        return true;
    }

    bool ok = true;

private:
    const std::string& sourceName;
    std::string& error;
};

// Compares plain character ranges, so the result does not depend on the locale: "red_2" passes,
// while "Red", "red-2" and an empty id fail.
bool IsSkinID(const std::string& id)
{
    if (id.empty()) return false;
    for (char c : id)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

} // namespace

// Skin "red" gives "ShopSkin_red". The loader fills uniqueSaveID through this function, so a new
// prefix would change the save key of every item.
std::string ShopItemSaveIDForSkin(const std::string& skinID)
{
    return "ShopSkin_" + skinID;
}

bool LoadShopCatalogueFromText(const std::string& text, const std::string& sourceName, ShopItems& out,
                               std::string& error)
{
    // The false argument turns exceptions off: broken text comes back as a discarded value, which
    // is tested next.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        error =
            sourceName + ": not valid JSON (expected an object with \"achievements\" and \"items\" arrays)";
        return false;
    }
    ShopFieldReader read(sourceName, error);
    if (!root.is_object())
        return read.Fail("", "expected an object with \"achievements\" and \"items\" arrays");
    if (!root.contains("achievements") || !root["achievements"].is_array())
        return read.Fail("achievements", "expected an array of achievements");
    if (!root.contains("items") || !root["items"].is_array() || root["items"].empty())
        return read.Fail("items", "expected an array of at least one item");

    std::vector<AchievementType> achievements;
    std::set<std::string> achievementIDs;
    const json& achievementEntries = root["achievements"];
    for (size_t i = 0; i < achievementEntries.size(); ++i) {
        const std::string path = "achievements[" + std::to_string(i) + "].";
        const json& entry = achievementEntries[i];
        // Cuts the trailing dot, so the message names "achievements[1]" rather than
        // "achievements[1].".
        if (!entry.is_object()) return read.Fail(path.substr(0, path.size() - 1), "expected an object");
        AchievementType achievement;
        // The && chain stops at the first bad field. Its own result is dropped because read.ok
        // carries it.
        read.String(entry, path, "id", achievement.uniqueSaveID, true) &&
            read.String(entry, path, "descriptionBeforeValue", achievement.descriptionBeforeValue, true) &&
            read.String(entry, path, "descriptionAfterValue", achievement.descriptionAfterValue, true) &&
            read.String(entry, path, "developerDescription", achievement.developerDescription, false) &&
            read.Bool(entry, path, "showSumOfTotalText", achievement.showSumOfTotalText);
        if (!read.ok) return false;
        if (achievement.uniqueSaveID.empty()) return read.Fail(path + "id", "expected a non-empty string");
        // The set serves two checks: repeated ids here, and later the lookup of the ids that items
        // name.
        if (!achievementIDs.insert(achievement.uniqueSaveID).second)
            return read.Fail(path + "id",
                             "expected an id used once (\"" + achievement.uniqueSaveID + "\" repeats)");
        achievements.push_back(std::move(achievement));
    }

    std::vector<ShopSingleItem> items;
    std::set<std::string> skins;
    int startSelectedCount = 0;
    const json& itemEntries = root["items"];
    for (size_t i = 0; i < itemEntries.size(); ++i) {
        const std::string path = "items[" + std::to_string(i) + "].";
        const json& entry = itemEntries[i];
        if (!entry.is_object()) return read.Fail(path.substr(0, path.size() - 1), "expected an object");
        ShopSingleItem item;
        std::string achievement;
        // The order matters here: achievement is read before threshold, whose required flag
        // depends on it. With achievement absent or empty, threshold may be left out.
        read.String(entry, path, "skin", item.skinID, true) &&
            read.String(entry, path, "displayName", item.displayName, true) &&
            read.NonNegativeInt(entry, path, "price", item.price, true) &&
            read.String(entry, path, "achievement", achievement, false) &&
            read.NonNegativeInt(entry, path, "threshold", item.achievementPointsToUnlock,
                                !achievement.empty()) &&
            read.Bool(entry, path, "startUnlocked", item.startUnlocked) &&
            read.Bool(entry, path, "startSelected", item.startSelected) &&
            read.Bool(entry, path, "enabled", item.enabledMine);
        if (!read.ok) return false;
        if (!IsSkinID(item.skinID))
            return read.Fail(path + "skin", "expected a skin id of lower-case letters, digits and '_'");
        if (!skins.insert(item.skinID).second)
            return read.Fail(path + "skin", "expected a skin listed once (\"" + item.skinID + "\" repeats)");
        if (item.displayName.empty()) return read.Fail(path + "displayName", "expected a non-empty string");
        if (!achievement.empty() && !achievementIDs.count(achievement))
            return read.Fail(path + "achievement", "expected one of the listed achievement ids (\"" +
                                                       achievement + "\" is not listed)");
        if (item.startSelected) {
            ++startSelectedCount;
            if (!item.startUnlocked)
                return read.Fail(path + "startSelected",
                                 "expected the start-selected item to be startUnlocked");
        }
        item.isAchievementType = !achievement.empty();
        item.achievemntTypeUniqueSaveID = achievement;
        item.uniqueSaveID = ShopItemSaveIDForSkin(item.skinID);
        item.shopIcon = "skin/" + item.skinID;
        // Item ids and achievement ids must not overlap. Skin "red" becomes "ShopSkin_red", so an
        // achievement with that id makes the load fail; the set is already complete because the
        // achievements were read first.
        if (achievementIDs.count(item.uniqueSaveID))
            return read.Fail(path + "skin",
                             "expected an item id that no achievement uses (\"" + item.uniqueSaveID + "\")");
        items.push_back(std::move(item));
    }
    // Tested after the loop because a count of zero is known only at the end; 0 and 2 both fail.
    if (startSelectedCount != 1)
        return read.Fail("items", "expected exactly one item with \"startSelected\": true (found " +
                                      std::to_string(startSelectedCount) + ")");
    // No check can fail from here on. Replacing the lists invalidates pointers into the old items,
    // so the item pointers and the lookup dictionaries are reset with them.
    out.shopItemsList = std::move(items);
    out.achievementTypesList = std::move(achievements);
    out.idToAchievementTypeDictionary.clear();
    out.achievementToLockedShopItemsDictionary.clear();
    out.temporarySelectedItem = nullptr;
    out.newUnlockedShopItem = nullptr;
    out.isDataLoaded = false;
    return true;
}

bool LoadShopCatalogue(const std::string& path, ShopItems& out, std::string& error)
{
    // Binary mode keeps the bytes as stored, without newline translation. An empty file gets past
    // the test below and fails later as invalid JSON.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot read the file (expected the shop catalogue)";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return LoadShopCatalogueFromText(text.str(), path, out, error);
}

} // namespace vexlo
