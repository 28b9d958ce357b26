#pragma once
// The save-game store: typed values by string key, kept in memory and written to
// savegame.json in the data directory when the game saves.
//
// Every value keeps its type: a key saved with SaveInt is only found by LoadInt; any other
// Load returns its default and logs a warning once for that key. Missing keys give the default
// silently. Nothing reaches the disk until Flush.
//
// Records are small game structs stored as JSON objects. A record type provides
//     nlohmann::json ToJson() const;
//     static bool FromJson(const nlohmann::json& json, T& out);   // false: not a valid record
// FromJson must not throw: check each field's type before reading it (is_number(), find(), ...)
// and never use at() or get<>() on an unchecked value.

#include <cstdint>
#include <concepts>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace vx {

/// A struct the save game can store as a record (see the header comment).
template <class T>
concept SaveRecordType = requires(const T& record, const nlohmann::json& json, T& out) {
    { record.ToJson() } -> std::convertible_to<nlohmann::json>;
    { T::FromJson(json, out) } -> std::same_as<bool>;
};

class SaveGame {
public:
    static void SaveBool(const std::string& key, bool value);
    static void SaveInt(const std::string& key, int32_t value);
    static void SaveLong(const std::string& key, int64_t value);
    /// Non-finite values cannot be stored: they are refused with a warning, the old value stays.
    static void SaveFloat(const std::string& key, float value);
    static void SaveString(const std::string& key, const std::string& value);
    /// `record` must be a JSON object.
    static void SaveRecord(const std::string& key, const nlohmann::json& record);
    /// `records` must be a JSON array.
    static void SaveRecordList(const std::string& key, const nlohmann::json& records);

    static bool LoadBool(const std::string& key, bool fallback = false);
    static int32_t LoadInt(const std::string& key, int32_t fallback = 0);
    static int64_t LoadLong(const std::string& key, int64_t fallback = 0);
    /// As above for a value with a range (a high score is never negative): a stored value
    /// outside [min, max] is a bad value like one of the wrong type, so `fallback` and a
    /// warning once.
    static int32_t LoadInt(const std::string& key, int32_t fallback, int32_t min, int32_t max);
    static int64_t LoadLong(const std::string& key, int64_t fallback, int64_t min, int64_t max);
    static float LoadFloat(const std::string& key, float fallback = 0.0f);
    static std::string LoadString(const std::string& key, const std::string& fallback = "");
    static nlohmann::json LoadRecord(const std::string& key,
                                     const nlohmann::json& fallback = nlohmann::json::object());
    static nlohmann::json LoadRecordList(const std::string& key,
                                         const nlohmann::json& fallback = nlohmann::json::array());

    /// Stores a record struct under `key`.
    template <SaveRecordType T> static void Save(const std::string& key, const T& record)
    {
        SaveRecord(key, nlohmann::json(record.ToJson()));
    }

    /// The record under `key`, or `fallback` when it is missing, not a record, or rejected by
    /// T::FromJson (the last two logged once).
    template <SaveRecordType T> static T Load(const std::string& key, const T& fallback)
    {
        nlohmann::json record = LoadRecord(key, nlohmann::json());
        if (record.is_null()) return fallback;
        T out = fallback;
        if (!T::FromJson(record, out)) {
            ReportBadRecord(key);
            return fallback;
        }
        return out;
    }

    /// Stores a list of record structs under `key`.
    template <SaveRecordType T> static void SaveList(const std::string& key, const std::vector<T>& records)
    {
        nlohmann::json list = nlohmann::json::array();
        for (const T& record : records) list.push_back(nlohmann::json(record.ToJson()));
        SaveRecordList(key, list);
    }

    /// The list under `key`, or `fallback` when it is missing, not a list, or any element is
    /// rejected by T::FromJson (logged once): a list is used whole or not at all.
    template <SaveRecordType T>
    static std::vector<T> LoadList(const std::string& key, const std::vector<T>& fallback = {})
    {
        nlohmann::json list = LoadRecordList(key, nlohmann::json());
        if (!list.is_array()) return fallback;
        std::vector<T> out;
        out.reserve(list.size());
        for (const nlohmann::json& element : list) {
            T record{};
            if (!T::FromJson(element, record)) {
                ReportBadRecord(key);
                return fallback;
            }
            out.push_back(std::move(record));
        }
        return out;
    }

    static bool Exists(const std::string& key);
    /// Removes `key`; nothing happens when it is missing.
    static void Delete(const std::string& key);
    static void DeleteAll();

    /// Writes savegame.json if anything changed since the last write. False when the write
    /// failed; the error is logged and the values stay in memory.
    static bool Flush();

    /// Every stored key in sorted order.
    static std::vector<std::string> Keys();
    /// Every key with its value, for the state dump.
    static nlohmann::json Dump();

private:
    static void ReportBadRecord(const std::string& key);
};

} // namespace vx
