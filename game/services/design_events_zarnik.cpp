/*
 * Uses one stored integer per id as a flag, so a repeated id returns false without writing
 * anything again.
 */
#include "game/services/design_events_zarnik.h"

#include "engine/storage/stored_settings.h"

namespace vexlo {

bool DesignEventsZarnik::NewDesignEventFirstTimeOnly(const std::string& uniqueID, const std::string&, float)
{
    if (vx::StoredSettings::GetInt(uniqueID, 0) != 0) return false;
    vx::StoredSettings::SetInt(uniqueID, 1);
    vx::StoredSettings::Save();
    return true;
}

} // namespace vexlo
