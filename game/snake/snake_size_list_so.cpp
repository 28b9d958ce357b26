/*
 * Reads the size table from JSON and looks levels up in it. Loading goes from file to text to a
 * checked temporary list, which replaces the current one only after every entry has passed.
 * Lookups clamp the level, so callers need no range check of their own.
 */
#include "game/snake/snake_size_list_so.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <fstream>
#include <sstream>

namespace vexlo {

const SnakeSizeSO& SnakeSizeListSO::GetSnakeSizeSO(int snakeSizeLevel) const
{
    // Negative levels must be caught before the cast below, which would turn -1 into a huge index
    // and select the last entry.
    if (snakeSizeLevel < 0) return list.front();
    if (size_t(snakeSizeLevel) >= list.size()) return list.back();
    return list[size_t(snakeSizeLevel)];
}

bool SnakeSizeListSO::Load(const std::string& path, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot read the file (expected the snake size table)";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return LoadFromText(text.str(), path, error);
}

bool SnakeSizeListSO::LoadFromText(const std::string& text, const std::string& sourceName, std::string& error)
{
    // The false argument turns off parse exceptions; bad text comes back as a discarded value,
    // tested next.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        error = sourceName + ": not valid JSON (expected an object with a \"list\" array)";
        return false;
    }
    if (!root.is_object() || !root.contains("list") || !root["list"].is_array()) {
        error = sourceName + ": field \"list\": expected an array of size levels";
        return false;
    }
    const nlohmann::json& entries = root["list"];
    if (entries.empty()) {
        error = sourceName + ": field \"list\": expected at least one size level";
        return false;
    }
    std::vector<SnakeSizeSO> parsed;
    parsed.reserve(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string field = "\"list[" + std::to_string(i) + "].pointsThreshold\"";
        const nlohmann::json& entry = entries[i];
        if (!entry.is_object() || !entry.contains("pointsThreshold")) {
            error = sourceName + ": field " + field + ": missing (expected an integer >= 0)";
            return false;
        }
        const nlohmann::json& value = entry["pointsThreshold"];
        // A number written as 5.0 counts as a float and is refused. Unsigned values above
        // INT64_MAX are refused before the conversion to int64_t, which cannot hold them.
        if (!value.is_number_integer() || (value.is_number_unsigned() && value.get<uint64_t>() > INT64_MAX)) {
            error = sourceName + ": field " + field + ": expected an integer >= 0";
            return false;
        }
        SnakeSizeSO level;
        level.pointsThreshold = value.get<int64_t>();
        if (level.pointsThreshold < 0) {
            error = sourceName + ": field " + field + ": expected an integer >= 0";
            return false;
        }
        // Equal neighbours pass: 0, 100, 100 loads, while 0, 100, 50 fails at list[2].
        if (!parsed.empty() && level.pointsThreshold < parsed.back().pointsThreshold) {
            error = sourceName + ": field " + field + ": expected thresholds in ascending order (previous is " +
                    std::to_string(parsed.back().pointsThreshold) + ")";
            return false;
        }
        parsed.push_back(level);
    }
    list = std::move(parsed);
    return true;
}

} // namespace vexlo
