#pragma once
// Reading typed fields out of parsed JSON (saved records, data files) without trusting their
// type or size: a value that is missing, of another type or out of range is refused, never
// wrapped or truncated.

#include <nlohmann/json.hpp>

#include <climits>

namespace vexlo {

/// `value` as an int when it is an integer within [lo, hi]; false (out untouched) otherwise.
bool JsonIntInRange(const nlohmann::json& value, int lo, int hi, int& out);
/// The integer field `field` of `object` when it is present and fits an int.
bool ReadJsonInt(const nlohmann::json& object, const char* field, int& out);
/// The boolean field `field` of `object` when it is present and a boolean.
bool ReadJsonBool(const nlohmann::json& object, const char* field, bool& out);

} // namespace vexlo
