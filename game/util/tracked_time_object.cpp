/*
 * Converts a time record to and from JSON; reading checks all three fields before writing any, so
 * a rejected record leaves `out` unchanged.
 */
#include "game/util/tracked_time_object.h"

#include <cmath>

namespace vexlo {

nlohmann::json TrackedTimeObject::ToJson() const
{
    // The uint64_t date is stored as an unsigned number, the type FromJson insists on.
    return {{"uniqueID", uniqueID},
            {"startTime_dateData", startTime_dateData},
            {"accumulatedTimeSeconds", accumulatedTimeSeconds}};
}

bool TrackedTimeObject::FromJson(const nlohmann::json& json, TrackedTimeObject& out)
{
    if (!json.is_object()) return false;
    // A missing key gives end(), so each iterator is compared with it before being dereferenced.
    auto id = json.find("uniqueID");
    auto start = json.find("startTime_dateData");
    auto accumulated = json.find("accumulatedTimeSeconds");
    if (id == json.end() || !id->is_string()) return false;
    // Raw dates use all 64 bits: only a non-negative integer is a date.
    if (start == json.end() || !start->is_number_unsigned()) return false;
    if (accumulated == json.end() || !accumulated->is_number()) return false;
    const double seconds = accumulated->get<double>();
    if (!std::isfinite(seconds)) return false;
    out.uniqueID = id->get<std::string>();
    out.startTime_dateData = start->get<uint64_t>();
    out.accumulatedTimeSeconds = float(seconds);
    return true;
}

} // namespace vexlo
