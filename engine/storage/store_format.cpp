/*
 * Converts between the typed value map and its JSON text, where each key holds an object with a
 * type name and a value. ParseStore runs ParseJson, then checks each entry through TypeFromName
 * and IsValidValue, and hands over the result only if all entries pass. SerializeStore writes the
 * same layout back. ToString supplies the type names in both directions, so it is part of the file
 * format as well as of the log messages.
 */
#include "engine/storage/store_format.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

namespace vx {

using nlohmann::json;

// These names are stored on disk. Changing one makes files that use the old name fail with an
// unknown type, which rejects the whole file.
const char* ToString(StoredType type)
{
    switch (type) {
    case StoredType::Bool: return "bool";
    case StoredType::Int: return "int";
    case StoredType::Long: return "long";
    case StoredType::Float: return "float";
    case StoredType::String: return "string";
    case StoredType::Record: return "record";
    case StoredType::RecordList: return "list";
    }
    return "?";
}

namespace storage_detail {
namespace {

// Compares against ToString so that reading and writing share one set of names. A new type must be
// added to this array as well as to that switch, or it could be saved but not loaded. On no match,
// out is left alone.
bool TypeFromName(const std::string& name, StoredType& out)
{
    static constexpr StoredType all[] = {StoredType::Bool,   StoredType::Int,    StoredType::Long,
                                         StoredType::Float,  StoredType::String, StoredType::Record,
                                         StoredType::RecordList};
    for (StoredType type : all) {
        if (name == ToString(type)) {
            out = type;
            return true;
        }
    }
    return false;
}

// Only records the first error: the DOM parse already failed, this pass exists for the message.
struct ErrorFinder {
    std::string message;

    // The events return true so that the pass runs on until it meets the error.
    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(json::number_integer_t) { return true; }
    bool number_unsigned(json::number_unsigned_t) { return true; }
    bool number_float(json::number_float_t, const json::string_t&) { return true; }
    bool string(json::string_t&) { return true; }
    bool binary(json::binary_t&) { return true; }
    bool start_object(std::size_t) { return true; }
    bool key(json::string_t&) { return true; }
    bool end_object() { return true; }
    bool start_array(std::size_t) { return true; }
    bool end_array() { return true; }

    bool parse_error(std::size_t position, const std::string&, const json::exception& ex)
    {
        // what() reads "[json.exception.parse_error.101] parse error at line 1, column 5: <why>".
        std::string why = ex.what();
        std::size_t bracket = why.find("] ");
        if (bracket != std::string::npos) why.erase(0, bracket + 2);
        // Tests for a prefix. Other errors, such as a number overflow, lack this wording and keep
        // their full text.
        if (why.rfind("parse error", 0) == 0) {
            std::size_t colon = why.find(": ");
            if (colon != std::string::npos) why.erase(0, colon + 2);
        }
        message = "parse error at byte " + std::to_string(position) + ": " + why;
        return false;
    }
};

} // namespace

bool ParseJson(std::string_view text, json& out, std::string& error)
{
    // The false argument turns exceptions off: bad input gives a discarded value, which carries no
    // reason. Only then is the text parsed a second time to find one.
    out = json::parse(text.begin(), text.end(), nullptr, false);
    if (!out.is_discarded()) return true;
    // Leaves the caller a plain null instead of the discarded marker.
    out = json();
    ErrorFinder finder;
    json::sax_parse(text.begin(), text.end(), &finder);
    error = finder.message.empty() ? std::string("parse error") : finder.message;
    return false;
}

bool IsValidValue(StoredType type, const json& value)
{
    switch (type) {
    case StoredType::Bool: return value.is_boolean();
    case StoredType::Int:
        // The parser stores non-negative integers as unsigned, and is_number_integer is true for
        // those too, so they are tested first in their own type. For example, 3000000000 is above
        // 2147483647 and is refused.
        if (value.is_number_unsigned()) {
            return value.get<json::number_unsigned_t>() <=
                   static_cast<json::number_unsigned_t>(std::numeric_limits<int32_t>::max());
        }
        if (value.is_number_integer()) {
            json::number_integer_t v = value.get<json::number_integer_t>();
            return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
        }
        return false;
    case StoredType::Long:
        // Read as signed, 18446744073709551615 would turn into -1, so the upper bound is checked
        // while the value is still unsigned.
        if (value.is_number_unsigned()) {
            return value.get<json::number_unsigned_t>() <=
                   static_cast<json::number_unsigned_t>(std::numeric_limits<int64_t>::max());
        }
        return value.is_number_integer();
    case StoredType::Float:
        if (!value.is_number()) return false;
        // A double such as 1e39 is finite but does not fit the float that LoadFloat casts to.
        // Whole numbers such as 5 are accepted as well.
        return std::isfinite(value.get<double>()) && std::fabs(value.get<double>()) <= FLT_MAX;
    case StoredType::String: return value.is_string();
    case StoredType::Record: return value.is_object();
    case StoredType::RecordList: return value.is_array();
    }
    return false;
}

bool ParseStore(std::string_view text, StoredValues& out, std::string& error)
{
    out.clear();
    json root;
    if (!ParseJson(text, root, error)) return false;
    if (!root.is_object()) {
        error = std::string("top level is not an object but ") + root.type_name();
        return false;
    }
    // Entries are collected here first, so one bad entry rejects the file and leaves out empty
    // rather than half filled.
    StoredValues values;
    for (auto it = root.begin(); it != root.end(); ++it) {
        const std::string& key = it.key();
        const json& entry = it.value();
        auto fail = [&](const std::string& why) {
            error = "key \"" + key + "\": " + why;
            return false;
        };
        if (!entry.is_object()) return fail("expected an object with \"type\" and \"value\"");
        auto typeIt = entry.find("type");
        auto valueIt = entry.find("value");
        if (typeIt == entry.end() || !typeIt->is_string()) return fail("missing \"type\" string");
        if (valueIt == entry.end()) return fail("missing \"value\"");
        StoredValue stored;
        if (!TypeFromName(typeIt->get_ref<const std::string&>(), stored.type)) {
            return fail("unknown type \"" + typeIt->get_ref<const std::string&>() + "\"");
        }
        // The getters convert without checking again, so they rely on this test for values that
        // come from disk.
        if (!IsValidValue(stored.type, *valueIt)) {
            return fail(std::string("value is not a valid ") + ToString(stored.type));
        }
        stored.value = *valueIt;
        values.emplace(key, std::move(stored));
    }
    out = std::move(values);
    return true;
}

std::string SerializeStore(const StoredValues& values)
{
    json root = json::object();
    for (const auto& [key, stored] : values) {
        // A key coins holding the int 5 becomes "coins": {"type": "int", "value": 5}.
        root[key] = json{{"type", ToString(stored.type)}, {"value", stored.value}};
    }
    // Indents by one tab. The replace handler writes invalid UTF-8 as U+FFFD, where the default
    // would throw and stop the save; such a string reads back changed.
    return root.dump(1, '\t', false, json::error_handler_t::replace) + "\n";
}

} // namespace storage_detail
} // namespace vx
