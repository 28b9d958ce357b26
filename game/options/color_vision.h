#pragma once
// The colour-vision palette: what the game's colours become for a player who sees colour in one
// of the weak ways (red-weak, green-weak, blue-weak), so that their own snake, the computer
// snakes, the orb levels, the crowns and the leader arrow stay apart.
//
// Two mappings:
//   - Skins, crowns and the arrow keep their own colours, corrected the way daltonisation does
//     it (Fidaner, Lin and Ozguven 2005): what the viewer cannot see of a colour (the colour
//     minus its simulation) is moved into the channels they do see. Every skin stays itself
//     (same pattern, same head, a colour of its own kind), only more distinct for that viewer.
//   - Orbs are told apart by their level, so each size (small: level 1, medium: 2 and 3,
//     large: 4 and 5) takes a colour of the mode's own three, chosen to lie at least 25 apart
//     in CIEDE2000 for that viewer whatever orb look is worn. The look's mesh and pose stay.
// Off leaves every colour as designed.

#include "engine/math/color.h"
#include "game/options/player_options.h"

namespace vexlo {

/// The palette's colour mappings; stateless.
class ColorVisionPalette
{
public:
    /// The smallest CIEDE2000 difference, as the player sees it, that the game keeps between the
    /// player's snake and any computer snake, and between two orb levels.
    static constexpr double kMinDifference = 15;

    /// A skin, crown or arrow colour for `mode` (alpha kept). Off returns `designed`.
    static vx::Color MapColor(ColorVisionMode mode, const vx::Color& designed);
    /// The colour orbs of `level` (1 .. 5) wear in `mode`; Off returns `designed`.
    static vx::Color OrbLevelColor(ColorVisionMode mode, int level, const vx::Color& designed);
    /// Which of the three orb sizes a level belongs to: 0 small, 1 medium, 2 large.
    static int OrbSizeOf(int level);
};

} // namespace vexlo
