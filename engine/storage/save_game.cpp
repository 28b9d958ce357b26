/*
 * Gives the save game its typed interface: each Save call tags a JSON value with a StoredType and
 * hands it to the shared SaveGameStore, and each Load call asks for the same tag back. The store
 * does the loading, type check and disk writing, so these methods hold no state. A null pointer
 * from Get means missing or of another type, and both become the fallback. Changes stay in memory
 * until Flush.
 */
#include "engine/storage/save_game.h"

#include <cassert>
#include <cmath>

#include "engine/log/log.h"
#include "engine/storage/store_file.h"

namespace vx {

using nlohmann::json;
using storage_detail::SaveGameStore;

void SaveGame::SaveBool(const std::string& key, bool value)
{
    SaveGameStore().Set(key, StoredType::Bool, value);
}

void SaveGame::SaveInt(const std::string& key, int32_t value)
{
    SaveGameStore().Set(key, StoredType::Int, value);
}

// The tag replaces whatever the key held before: after SaveLong on a key written by SaveInt,
// LoadInt gives its fallback.
void SaveGame::SaveLong(const std::string& key, int64_t value)
{
    SaveGameStore().Set(key, StoredType::Long, value);
}

void SaveGame::SaveFloat(const std::string& key, float value)
{
    // JSON has no NaN or infinity and the library would write null. On the next load that null
    // fails the Float check, and the whole file would be set aside as corrupt.
    if (!std::isfinite(value)) {
        Log::WarningFormat("SaveGame: refused to store {0} under \"{1}\"", value, key);
        return;
    }
    // Widening to double is exact, so LoadFloat narrows back to the same float.
    SaveGameStore().Set(key, StoredType::Float, static_cast<double>(value));
}

void SaveGame::SaveString(const std::string& key, const std::string& value)
{
    SaveGameStore().Set(key, StoredType::String, value);
}

void SaveGame::SaveRecord(const std::string& key, const json& record)
{
    assert(record.is_object() && "SaveGame::SaveRecord needs a JSON object");
    // Where asserts are compiled out, the call is ignored and the old value stays. A non-object
    // stored as Record would make the file fail its check on the next load.
    if (!record.is_object()) return;
    SaveGameStore().Set(key, StoredType::Record, record);
}

void SaveGame::SaveRecordList(const std::string& key, const json& records)
{
    assert(records.is_array() && "SaveGame::SaveRecordList needs a JSON array");
    if (!records.is_array()) return;
    SaveGameStore().Set(key, StoredType::RecordList, records);
}

bool SaveGame::LoadBool(const std::string& key, bool fallback)
{
    const json* value = SaveGameStore().Get(key, StoredType::Bool);
    return value != nullptr ? value->get<bool>() : fallback;
}

int32_t SaveGame::LoadInt(const std::string& key, int32_t fallback)
{
    const json* value = SaveGameStore().Get(key, StoredType::Int);
    // The cast loses nothing: SaveInt takes an int32_t, and ParseStore rejects a file whose Int
    // lies outside that range.
    return value != nullptr ? static_cast<int32_t>(value->get<int64_t>()) : fallback;
}

int64_t SaveGame::LoadLong(const std::string& key, int64_t fallback)
{
    const json* value = SaveGameStore().Get(key, StoredType::Long);
    return value != nullptr ? value->get<int64_t>() : fallback;
}

namespace {

// Both bounds are inclusive, and the fallback itself is not checked against them. With a range of
// 0 to 100 and a fallback of 0, a stored -5 gives 0. The tag holds only the key, so a second range
// on the same key does not warn again.
template <class T> T InRangeOr(const std::string& key, T value, T fallback, T min, T max)
{
    if (value >= min && value <= max) return value;
    SaveGameStore().WarnOnce(
        key + "\nrange", Format("savegame.json: key \"{0}\" holds {1}, outside {2} to {3}; using the default",
                                key, value, min, max));
    return fallback;
}

} // namespace

int32_t SaveGame::LoadInt(const std::string& key, int32_t fallback, int32_t min, int32_t max)
{
    const json* value = SaveGameStore().Get(key, StoredType::Int);
    if (value == nullptr) return fallback;
    return InRangeOr<int32_t>(key, static_cast<int32_t>(value->get<int64_t>()), fallback, min, max);
}

int64_t SaveGame::LoadLong(const std::string& key, int64_t fallback, int64_t min, int64_t max)
{
    const json* value = SaveGameStore().Get(key, StoredType::Long);
    if (value == nullptr) return fallback;
    return InRangeOr<int64_t>(key, value->get<int64_t>(), fallback, min, max);
}

float SaveGame::LoadFloat(const std::string& key, float fallback)
{
    const json* value = SaveGameStore().Get(key, StoredType::Float);
    return value != nullptr ? static_cast<float>(value->get<double>()) : fallback;
}

std::string SaveGame::LoadString(const std::string& key, const std::string& fallback)
{
    const json* value = SaveGameStore().Get(key, StoredType::String);
    return value != nullptr ? value->get<std::string>() : fallback;
}

json SaveGame::LoadRecord(const std::string& key, const json& fallback)
{
    const json* value = SaveGameStore().Get(key, StoredType::Record);
    // Returns a copy, so editing the result changes nothing in the store until it is saved again.
    return value != nullptr ? *value : fallback;
}

json SaveGame::LoadRecordList(const std::string& key, const json& fallback)
{
    const json* value = SaveGameStore().Get(key, StoredType::RecordList);
    return value != nullptr ? *value : fallback;
}

// True for a value of any type, so a Load of another type can still return its fallback.
bool SaveGame::Exists(const std::string& key)
{
    return SaveGameStore().Has(key);
}

void SaveGame::Delete(const std::string& key)
{
    SaveGameStore().Remove(key);
}

void SaveGame::DeleteAll()
{
    SaveGameStore().Clear();
}

bool SaveGame::Flush()
{
    return SaveGameStore().Flush();
}

std::vector<std::string> SaveGame::Keys()
{
    std::vector<std::string> keys;
    for (const auto& entry : SaveGameStore().Values()) keys.push_back(entry.first);
    return keys;
}

// Drops the type tags: an int 5 and a long 5 look alike here. The result therefore differs from
// the layout of savegame.json, and ParseStore would not accept it.
json SaveGame::Dump()
{
    json out = json::object();
    for (const auto& [key, stored] : SaveGameStore().Values()) out[key] = stored.value;
    return out;
}

// The suffix keeps this tag apart from the range and type warnings of the same key, so each kind
// is reported once.
void SaveGame::ReportBadRecord(const std::string& key)
{
    SaveGameStore().WarnOnce(key + "\nbad record",
                             Format("savegame.json: key \"{0}\" does not hold a valid record; using the default",
                                    key));
}

} // namespace vx
