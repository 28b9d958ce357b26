/*
 * Draws prefixed names at random from a pool that shrinks with each draw and is refilled from the
 * full list when empty. Loading fills the list and default prefix and empties the pool; OnEnable
 * then copies the prefix into use, so enable the asset after loading it.
 */
#include "game/ai/name_from_list_generator_zarnik.h"

#include "engine/math/random.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace vexlo {

NameFromListGeneratorZarnik* NameFromListGeneratorZarnik::instance = nullptr;

void NameFromListGeneratorZarnik::OnEnable()
{
    if (isSimpleSingleton) instance = this;
    preName = defaultPreName;
}

std::string NameFromListGeneratorZarnik::GetRandomUniqueString()
{
    if (temporaryList.empty()) ResetTemporaryList();
    // Still empty after the refill means the list itself is empty, and a range of zero names
    // cannot be drawn from.
    if (temporaryList.empty()) return preName;
    const int index = vx::Random::Range(0, temporaryList.size());
    // The name is copied before the erase, which shifts the later entries down. With prefix "AI-"
    // and pool {A, B, C}, index 1 gives "AI-B" and leaves {A, C}.
    std::string name = preName + temporaryList[size_t(index)];
    temporaryList.erase(temporaryList.begin() + index);
    return name;
}

void NameFromListGeneratorZarnik::ResetTemporaryList()
{
    temporaryList.clear();
    temporaryList.insert(temporaryList.end(), list.begin(), list.end());
}

bool NameFromListGeneratorZarnik::LoadFromJson(std::string_view text, const std::string& fileName,
                                               NameFromListGeneratorZarnik& out, std::string& error)
{
    // The last argument turns parse exceptions off; bad text comes back as a discarded value,
    // tested below.
    const nlohmann::json doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = fileName + ": expected a JSON object with a \"list\" of names";
        return false;
    }
    const auto pre = doc.find("defaultPreName");
    if (pre != doc.end() && !pre->is_string()) {
        error = fileName + ": field \"defaultPreName\": expected a string";
        return false;
    }
    const auto names = doc.find("list");
    if (names == doc.end() || !names->is_array() || names->empty()) {
        error = fileName + ": field \"list\": expected a non-empty array of strings";
        return false;
    }
    // Names collect in a local list and out is written only after every entry has passed, so a
    // failed load leaves the asset as it was.
    std::vector<std::string> loaded;
    loaded.reserve(names->size());
    for (size_t i = 0; i < names->size(); ++i) {
        const nlohmann::json& entry = (*names)[i];
        if (!entry.is_string() || entry.get_ref<const std::string&>().empty()) {
            error = fileName + ": field \"list[" + std::to_string(i) + "]\": expected a non-empty string";
            return false;
        }
        loaded.push_back(entry.get<std::string>());
    }
    out.defaultPreName = pre != doc.end() ? pre->get<std::string>() : std::string();
    out.list = std::move(loaded);
    // Drops names left from the old list; the next draw refills from the new one.
    out.temporaryList.clear();
    return true;
}

bool NameFromListGeneratorZarnik::LoadFromFile(const std::string& path, NameFromListGeneratorZarnik& out,
                                               std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read: expected the name list file";
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return LoadFromJson(buffer.str(), path, out, error);
}

} // namespace vexlo
