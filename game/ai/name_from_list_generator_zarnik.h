#pragma once
// The list of display names that AI snakes draw from, loaded from data/names.json.

#include <string>
#include <string_view>
#include <vector>

namespace vexlo {

/// Hands out names from `list` without repeats until every name was given once, then starts a
/// new pass. A data asset: the registry holds it; enabling it makes it the `instance`.
class NameFromListGeneratorZarnik
{
public:
    static NameFromListGeneratorZarnik* instance;

    bool isSimpleSingleton = true;
    std::string defaultPreName;
    std::vector<std::string> list;          // the designer's names
    std::vector<std::string> temporaryList; // names not handed out in this pass
    std::string preName = "AI-";            // replaced by defaultPreName on enable

    /// Registers as `instance` (when isSimpleSingleton) and takes defaultPreName as the prefix.
    void OnEnable();

    /// preName followed by a name drawn uniformly from the names not yet handed out; refills the
    /// pool first when it is empty. An empty list gives preName alone.
    std::string GetRandomUniqueString();

    /// Empties the pool and refills it with every entry of `list`, in order.
    void ResetTemporaryList();

    /// Reads the asset from JSON text: {"defaultPreName": string (optional), "list": [string, ...]}.
    /// On a bad file returns false and sets `error` to "<fileName>: field <name>: expected ...".
    static bool LoadFromJson(std::string_view text, const std::string& fileName,
                             NameFromListGeneratorZarnik& out, std::string& error);
    /// LoadFromJson on a file's contents; a missing file is an error naming it.
    static bool LoadFromFile(const std::string& path, NameFromListGeneratorZarnik& out, std::string& error);
};

} // namespace vexlo
