#pragma once
// Locates the game's read-only assets (data/): tables, levels, translations.

#include <string>
#include <string_view>

namespace vx {

/// The data directory: $VEXLO_DATA_DIR when set, else the source tree's data/ the build was
/// configured with (when it exists), else ./data.
std::string DataDirectory();

/// `relative` inside the data directory, e.g. DataPath("localization/en.json").
std::string DataPath(std::string_view relative);

} // namespace vx
