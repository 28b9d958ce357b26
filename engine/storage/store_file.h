#pragma once
// One typed key-value file of the data directory, shared by SaveGame and StoredSettings.
//
// Life of a store: loaded on first use from the data directory, kept in memory, written only
// by Flush. Loading never loses data: a stale "<file>.tmp" (a write interrupted before its
// rename) is removed and the intact previous file is read; a file that cannot be parsed is
// reported once, renamed to "<file>.corrupt-<time>" and the store starts empty; a file that
// cannot be read or set aside is never overwritten during this run.

#include <set>
#include <string>
#include <vector>

#include "engine/storage/store_format.h"

namespace vx::storage_detail {

class StoreFile {
public:
    explicit StoreFile(std::string fileName) : fileName(std::move(fileName)) {}

    /// Stores a value; `value` must already be valid for `type`.
    void Set(const std::string& key, StoredType type, nlohmann::json value);

    /// The value under `key` when it has `type`; nullptr when absent. A value of another type
    /// also yields nullptr and a warning, logged once per key and requested type.
    const nlohmann::json* Get(const std::string& key, StoredType type);

    bool Has(const std::string& key);
    bool Remove(const std::string& key);
    void Clear();

    /// Writes the store if it changed since it was loaded or last written. False when the write
    /// failed (logged; the changes stay in memory for the next attempt).
    bool Flush();

    /// Forgets everything in memory, unsaved changes included; the next use loads again.
    void Unload();

    const StoredValues& Values();
    const std::string& FileName() const { return fileName; }

    /// Logs `message` as a warning the first time `tag` is seen since the store was loaded.
    void WarnOnce(const std::string& tag, const std::string& message);

private:
    void EnsureLoaded();

    std::string fileName;
    std::string path;
    StoredValues values;
    std::set<std::string> warned;
    bool loaded = false;
    bool dirty = false;
    bool writeBlocked = false;
};

/// The process-wide stores behind SaveGame and StoredSettings.
StoreFile& SaveGameStore();
StoreFile& SettingsStore();

/// Clears RemoteSettings' memory (file values and overrides); called by Storage::Reset.
void ResetRemoteSettings();

} // namespace vx::storage_detail
