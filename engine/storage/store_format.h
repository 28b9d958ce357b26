#pragma once
// On-disk format of the typed key-value stores (save game and stored settings).
//
// A store file is one JSON object: key -> {"type": T, "value": V}, where T names the value's
// type so that a value keeps it across a restart (an int stays an int, a record stays an
// object). Keys are arbitrary strings; they are never used as file names.

#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace vx {

/// The kinds of values a store keeps. A value read back as another kind yields the default.
enum class StoredType { Bool, Int, Long, Float, String, Record, RecordList };

/// Name of the type as written in the file ("bool", "int", "long", "float", "string",
/// "record", "list").
const char* ToString(StoredType type);

/// One typed value. The json holds a boolean, an integer in the range of the type, a finite
/// number, a string, an object or an array, matching `type`.
struct StoredValue {
    StoredType type = StoredType::Bool;
    nlohmann::json value;
};

using StoredValues = std::map<std::string, StoredValue>;

namespace storage_detail {

/// Parses and validates a whole store file. Returns false with a one-line reason in `error`
/// ("parse error at byte 17: ...", "top level is not an object", "key \"x\": ...") when the
/// text is not a well-formed store; `out` is then empty. Never throws.
bool ParseStore(std::string_view text, StoredValues& out, std::string& error);

/// Writes a store in the format ParseStore reads. Strings that are not valid UTF-8 have the
/// bad bytes replaced by U+FFFD rather than failing the save.
std::string SerializeStore(const StoredValues& values);

/// Parses any JSON text without exceptions; on failure returns false and describes the first
/// error with its byte offset. Shared by every loader of JSON files.
bool ParseJson(std::string_view text, nlohmann::json& out, std::string& error);

/// Whether `value` is acceptable as a value of `type` (see StoredValue).
bool IsValidValue(StoredType type, const nlohmann::json& value);

} // namespace storage_detail
} // namespace vx
