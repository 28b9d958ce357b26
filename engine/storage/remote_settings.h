#pragma once
// Remote settings: switches the publisher can change without an update, read from a local
// file, remote_settings.json in the data directory unless the app names another path. The file
// is one JSON object of key -> bool; it is only read, never written. Command-line overrides win
// over the file; the caller's default applies when neither has the key.

#include <string>

namespace vx {

class RemoteSettings {
public:
    /// Override, else the file's value, else `fallback`. A key whose file value is not a bool
    /// gives `fallback` and a warning once.
    static bool GetBool(const std::string& key, bool fallback);

    /// Forces `key` to `value` for this run, whatever the file says.
    static void Override(const std::string& key, bool value);
    static void ClearOverrides();

    /// Reads the file at `path` instead (loaded on next use); empty returns to the default place.
    static void SetPath(const std::string& path);
    /// The file in use.
    static std::string Path();
};

} // namespace vx
