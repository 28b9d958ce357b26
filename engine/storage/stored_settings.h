#pragma once
// The engine's stored settings: string, int and float preferences by key, kept in memory and
// written to settings.json in the data directory by Save. Values keep their type like the save
// game's: reading a key with the wrong getter gives the default and a warning once.

#include <cstdint>
#include <string>

namespace vx {

class StoredSettings {
public:
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static void SetInt(const std::string& key, int32_t value);
    static int32_t GetInt(const std::string& key, int32_t fallback = 0);
    /// Non-finite values are refused with a warning; the old value stays.
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float fallback = 0.0f);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    /// Writes settings.json if anything changed. False when the write failed (logged).
    static bool Save();
};

} // namespace vx
