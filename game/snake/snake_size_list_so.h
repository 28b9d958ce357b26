#pragma once
// SnakeSizeListSO: the size table, loaded from data/snake_sizes.json.

#include "game/snake/snake_size_so.h"

#include <string>
#include <vector>

namespace vexlo {

/// The size levels of a snake, lowest first. The file holds
/// {"list": [{"pointsThreshold": <integer >= 0>}, ...]}: at least one entry, thresholds not
/// decreasing.
class SnakeSizeListSO {
public:
    std::vector<SnakeSizeSO> list;

    /// The entry at `snakeSizeLevel`; the last entry for any level past the end (and for a
    /// negative level, the first). The list must not be empty (Load guarantees it).
    const SnakeSizeSO& GetSnakeSizeSO(int snakeSizeLevel) const;

    /// Replaces the list with the file's. On failure the list is unchanged and `error` names
    /// the file, the field and what was expected.
    bool Load(const std::string& path, std::string& error);
    /// The same from text; `sourceName` names the file in messages.
    bool LoadFromText(const std::string& text, const std::string& sourceName, std::string& error);
};

} // namespace vexlo
