#pragma once
// TextSizeFollower: every text of the UI at the player's text size.

#include "game/options/options_follower.h"

namespace vexlo {

/// Sets the UI's text size multiplier from the options; back to the designed size when the
/// scene holding it goes.
class TextSizeFollower : public PlayerOptionsFollower
{
public:
    void OnDestroy() override;

protected:
    void Apply(const PlayerOptions& options) override;
};

} // namespace vexlo
