#pragma once
// Locates the game's read-only assets (data/): tables, levels, translations.

#include <string>
#include <string_view>

namespace vx {

/// The data directory, the first of: $VEXLO_DATA_DIR when set; data/ beside the binary; the
/// installed share directory relative to the binary (<prefix>/share/vexlo for <prefix>/bin);
/// the source tree's data/ the build was configured with; ./data.
std::string DataDirectory();

/// `relative` inside the data directory, e.g. DataPath("localization/en.json").
std::string DataPath(std::string_view relative);

} // namespace vx
