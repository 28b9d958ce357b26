#pragma once
// ZarnikSettings: process-wide switches of the in-house library.

namespace vexlo {

/// Haptics play only while `isVibrationOn`; the settings panel keeps it in step with the stored
/// "IsVibrationOn" preference (see VibrationSetting).
struct ZarnikSettings
{
    static inline bool isVibrationOn = true;
};

} // namespace vexlo
