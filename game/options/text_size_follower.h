#pragma once
// TextSizeFollower: every text of the UI at the player's text size.

#include "game/options/options_follower.h"

namespace vexlo {

/// Sets the UI's text size multiplier from the options (PlayerOptionsStore::Reset puts it back
/// to the designed size; a scene that goes leaves it, so a reloaded scene keeps the player's).
class TextSizeFollower : public PlayerOptionsFollower
{
protected:
    void Apply(const PlayerOptions& options) override;
};

} // namespace vexlo
