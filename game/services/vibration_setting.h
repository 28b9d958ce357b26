#pragma once
// VibrationSetting: the stored vibration switch behind the settings panel.

#include <string>

namespace vexlo {

/// The switch as stored: the preference under `storedKey` holds "true" or "false". Nothing
/// stored reads as on; any stored text other than "true" reads as off. Setting it updates
/// ZarnikSettings::isVibrationOn and the preference, and writes the preferences file at once,
/// so the player's choice survives a crash as well as a restart.
class VibrationSetting
{
public:
    static constexpr const char* kDefaultStoredKey = "IsVibrationOn";

    /// The stored switch (absent: on).
    static bool Load(const std::string& storedKey = kDefaultStoredKey);
    /// Stores and applies `on`.
    static void Set(bool on, const std::string& storedKey = kDefaultStoredKey);
    /// Load, then apply it to ZarnikSettings; returns the value.
    static bool LoadAndApply(const std::string& storedKey = kDefaultStoredKey);
};

} // namespace vexlo
