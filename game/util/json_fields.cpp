/*
 * Checks a JSON value's type and range before narrowing it, and writes the result only on success.
 */
#include "game/util/json_fields.h"

#include <cstdint>

namespace vexlo {

bool JsonIntInRange(const nlohmann::json& value, int lo, int hi, int& out)
{
    // A number parsed as floating point, such as 3.0, is refused even though it is whole.
    if (!value.is_number_integer()) return false;
    // Unsigned first: a value past INT64_MAX would wrap negative as a signed read.
    if (value.is_number_unsigned()) {
        const uint64_t v = value.get<uint64_t>();
        // The signs of hi and lo are tested before the casts, which would turn a negative bound
        // into a huge one.
        if (hi < 0 || v > uint64_t(hi) || (lo > 0 && v < uint64_t(lo))) return false;
        out = int(v);
        return true;
    }
    const int64_t v = value.get<int64_t>();
    if (v < lo || v > hi) return false;
    out = int(v);
    return true;
}

bool ReadJsonInt(const nlohmann::json& object, const char* field, int& out)
{
    auto it = object.find(field);
    return it != object.end() && JsonIntInRange(*it, INT_MIN, INT_MAX, out);
}

bool ReadJsonBool(const nlohmann::json& object, const char* field, bool& out)
{
    auto it = object.find(field);
    if (it == object.end() || !it->is_boolean()) return false;
    out = it->get<bool>();
    return true;
}

} // namespace vexlo
