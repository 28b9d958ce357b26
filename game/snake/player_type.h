#pragma once
// Who steers a snake.

namespace vexlo {

/// The player's own snake or a computer snake; the two are otherwise the same assembly.
enum class PlayerType { LocalPlayer = 0, AI = 1 };

/// "LocalPlayer" or "AI".
inline const char* ToString(PlayerType type) { return type == PlayerType::LocalPlayer ? "LocalPlayer" : "AI"; }

} // namespace vexlo
