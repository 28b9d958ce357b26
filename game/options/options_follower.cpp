/*
 * Listens for option changes from enabling to disabling, and hands the current options to the
 * subclass's Apply on enabling and after each change.
 */
#include "game/options/options_follower.h"

#include "game/options/player_options.h"

namespace vexlo {

void PlayerOptionsFollower::OnEnable()
{
    changedId = PlayerOptionsStore::Changed.Add([this] { Apply(PlayerOptionsStore::Current()); }, this);
    ApplyCurrent();
}

void PlayerOptionsFollower::ApplyCurrent()
{
    Apply(PlayerOptionsStore::Current());
}

void PlayerOptionsFollower::OnDisable()
{
    PlayerOptionsStore::Changed.Remove(changedId);
    changedId = 0;
}

} // namespace vexlo
