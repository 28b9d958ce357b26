#pragma once
// TrackedTimeObject: one named, persisted wall-clock record of the time tracker.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace vexlo {

/// A record's start time (a UnifiedDateTime raw value) and the seconds the accumulation timer
/// counted for it while the game ran. Stored as a save-game record with these three fields.
struct TrackedTimeObject
{
    std::string uniqueID;
    uint64_t startTime_dateData = 0;
    float accumulatedTimeSeconds = 0;

    nlohmann::json ToJson() const;
    /// False for anything that is not an object with the three fields of the right types.
    static bool FromJson(const nlohmann::json& json, TrackedTimeObject& out);
};

} // namespace vexlo
