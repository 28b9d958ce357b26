/*
 * Keeps three holders of the vibration choice in step: the stored preference, the in-memory switch
 * and the engine's own haptics flag. Set writes all three, while LoadAndApply reads the first and
 * copies it to the other two.
 */
#include "game/services/vibration_setting.h"

#include "game/services/zarnik_settings.h"

#include "engine/haptics/haptics.h"
#include "engine/storage/stored_settings.h"

namespace vexlo {

bool VibrationSetting::Load(const std::string& storedKey)
{
    return vx::StoredSettings::GetString(storedKey, "true") == "true";
}

void VibrationSetting::Set(bool on, const std::string& storedKey)
{
    ZarnikSettings::isVibrationOn = on;
    vx::Haptics::SetEnabled(on);
    vx::StoredSettings::SetString(storedKey, on ? "true" : "false");
    vx::StoredSettings::Save();
}

bool VibrationSetting::LoadAndApply(const std::string& storedKey)
{
    const bool on = Load(storedKey);
    ZarnikSettings::isVibrationOn = on;
    vx::Haptics::SetEnabled(on);
    return on;
}

} // namespace vexlo
