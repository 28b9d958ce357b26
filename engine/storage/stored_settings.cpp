/*
 * Typed access to the shared settings store. Each setter tags its value with a stored type, and
 * the matching getter asks for that same type and returns the caller's fallback when the store
 * gives back null. Setters and deletions act on the store object; Save is the call that asks it to
 * flush.
 */
#include "engine/storage/stored_settings.h"

#include <cmath>

#include "engine/log/log.h"
#include "engine/storage/store_file.h"

namespace vx {

using nlohmann::json;
using storage_detail::SettingsStore;

void StoredSettings::SetString(const std::string& key, const std::string& value)
{
    SettingsStore().Set(key, StoredType::String, value);
}

std::string StoredSettings::GetString(const std::string& key, const std::string& fallback)
{
    const json* value = SettingsStore().Get(key, StoredType::String);
    return value != nullptr ? value->get<std::string>() : fallback;
}

void StoredSettings::SetInt(const std::string& key, int32_t value)
{
    SettingsStore().Set(key, StoredType::Int, value);
}

int32_t StoredSettings::GetInt(const std::string& key, int32_t fallback)
{
    const json* value = SettingsStore().Get(key, StoredType::Int);
    // The number is read as 64 bits and then narrowed; an Int in the store format is already
    // within its type's range.
    return value != nullptr ? static_cast<int32_t>(value->get<int64_t>()) : fallback;
}

void StoredSettings::SetFloat(const std::string& key, float value)
{
    // JSON has no form for NaN or infinity, and the store format takes finite numbers.
    if (!std::isfinite(value)) {
        Log::WarningFormat("StoredSettings: refused to store {0} under \"{1}\"", value, key);
        return;
    }
    // A finite float widens to double exactly, so the cast in GetFloat gives back the same value.
    SettingsStore().Set(key, StoredType::Float, static_cast<double>(value));
}

float StoredSettings::GetFloat(const std::string& key, float fallback)
{
    const json* value = SettingsStore().Get(key, StoredType::Float);
    return value != nullptr ? static_cast<float>(value->get<double>()) : fallback;
}

bool StoredSettings::HasKey(const std::string& key)
{
    return SettingsStore().Has(key);
}

void StoredSettings::DeleteKey(const std::string& key)
{
    SettingsStore().Remove(key);
}

void StoredSettings::DeleteAll()
{
    SettingsStore().Clear();
}

bool StoredSettings::Save()
{
    return SettingsStore().Flush();
}

} // namespace vx
