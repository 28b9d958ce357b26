/*
 * Answers boolean lookups from three layers: forced values, a JSON file loaded on demand, and the
 * caller's fallback. All of them share one process-wide RemoteState, where the loaded flag decides
 * whether the next lookup reads the file. GetBool checks the overrides first and only then calls
 * EnsureLoaded. SetPath and ResetRemoteSettings do no reading themselves; they clear the flag and
 * leave the work to the next lookup.
 */
#include "engine/storage/remote_settings.h"

#include <map>
#include <set>

#include "engine/log/log.h"
#include "engine/storage/file_io.h"
#include "engine/storage/printable_text.h"
#include "engine/storage/storage.h"
#include "engine/storage/store_file.h"
#include "engine/storage/store_format.h"

namespace vx {
namespace {

struct RemoteState {
    std::string path;
    bool loaded = false;
    nlohmann::json values = nlohmann::json::object();
    std::map<std::string, bool> overrides;
    // Keys already reported as having a non-bool value.
    std::set<std::string> warned;
};

RemoteState& RemoteSettingsGlobals()
{
    static RemoteState state;
    return state;
}

// A bad remote file is only reported: it is not ours, so it is neither moved nor rewritten.
void EnsureLoaded()
{
    RemoteState& state = RemoteSettingsGlobals();
    if (state.loaded) return;
    // Set before reading, so a missing or corrupt file is tried and reported once rather than on
    // every lookup.
    state.loaded = true;
    state.values = nlohmann::json::object();
    std::string path = RemoteSettings::Path();
    std::string text;
    std::string error;
    storage_detail::ReadResult read = storage_detail::ReadWholeFile(path, text, error);
    if (read == storage_detail::ReadResult::Missing) return;
    if (read != storage_detail::ReadResult::Ok) {
        Log::ErrorFormat("{0} cannot be read ({1}); remote settings use their defaults", PrintableText(path),
                         PrintableText(error));
        return;
    }
    nlohmann::json root;
    if (!storage_detail::ParseJson(text, root, error)) {
        Log::ErrorFormat("{0} is corrupt ({1}); remote settings use their defaults", PrintableText(path),
                         PrintableText(error));
        return;
    }
    if (!root.is_object()) {
        Log::ErrorFormat("{0} is corrupt (top level is not an object but {1}); remote settings use their "
                         "defaults",
                         PrintableText(path), root.type_name());
        return;
    }
    // Reached only for an object, so after any failure above the map stays empty and each lookup
    // falls through to its default.
    state.values = std::move(root);
}

} // namespace

bool RemoteSettings::GetBool(const std::string& key, bool fallback)
{
    RemoteState& state = RemoteSettingsGlobals();
    auto forced = state.overrides.find(key);
    // Returning here means a forced key never touches the disk.
    if (forced != state.overrides.end()) return forced->second;
    EnsureLoaded();
    auto it = state.values.find(key);
    if (it == state.values.end()) return fallback;
    if (it->is_boolean()) return it->get<bool>();
    if (state.warned.insert(key).second) {
        Log::WarningFormat("{0}: \"{1}\" is a {2}, not a bool; using the default", Path(), key,
                           it->type_name());
    }
    return fallback;
}

void RemoteSettings::Override(const std::string& key, bool value)
{
    RemoteSettingsGlobals().overrides[key] = value;
}

void RemoteSettings::ClearOverrides()
{
    RemoteSettingsGlobals().overrides.clear();
}

// Overrides survive a change of path. The old values stay in memory until EnsureLoaded replaces
// them on the next lookup that needs the file.
void RemoteSettings::SetPath(const std::string& path)
{
    RemoteSettingsGlobals().path = path;
    RemoteSettingsGlobals().loaded = false;
    RemoteSettingsGlobals().warned.clear();
}

std::string RemoteSettings::Path()
{
    if (!RemoteSettingsGlobals().path.empty()) return RemoteSettingsGlobals().path;
    return storage_detail::JoinPath(Storage::Directory(), "remote_settings.json");
}

// Keeps the path, so a file named through SetPath is still the one read after a reset.
void storage_detail::ResetRemoteSettings()
{
    RemoteState& state = RemoteSettingsGlobals();
    state.loaded = false;
    state.values = nlohmann::json::object();
    state.overrides.clear();
    state.warned.clear();
}

} // namespace vx
