/*
 * Passes the player's text scale to the multiplier shared by the UI's texts.
 */
#include "game/options/text_size_follower.h"

#include "engine/ui/text.h"
#include "game/options/player_options.h"

namespace vexlo {

void TextSizeFollower::Apply(const PlayerOptions& options)
{
    vx::Text::SetSizeMultiplier(options.textScale);
}

} // namespace vexlo
