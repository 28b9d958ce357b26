/*
 * Decides whether a snake may be eaten and carries the eating out. CanBeEaten only tests, while
 * GetEatenActions checks isEaten but not the size, so a caller that cares about size must ask
 * CanBeEaten first.
 */
#include "game/pickups/io_eatable_player.h"

#include "engine/scene/game_object.h"
#include "game/snake/io_player_data.h"
#include "game/snake/snake_refs_core.h"
#include "game/snake/snake_size_module.h"

namespace vexlo {

void IOEatablePlayer::Awake()
{
    if (!snakeRefsCore) snakeRefsCore = GetComponentInParent<SnakeRefsCore>();
}

bool IOEatablePlayer::CanBeEaten(int attackerSizeLevel) const
{
    if (isEaten) return false;
    // Without player data the level counts as 0. The comparison is strict: level 2 is prey for an
    // attacker at 3, but not for one at 2.
    const int level =
        snakeRefsCore && snakeRefsCore->ioPlayerData ? snakeRefsCore->ioPlayerData->SizeLevel() : 0;
    return level < attackerSizeLevel;
}

void IOEatablePlayer::GetEatenActions()
{
    if (isEaten) return;
    // Marked before the event, so a listener cannot start a second eating.
    isEaten = true;
    OnGotEaten.Raise();
    if (autoDeactivateOnEat && parentToDeactivate) parentToDeactivate->gameObject().SetActive(false);
    if (snakeRefsCore && snakeRefsCore->snakeSizeModule)
        snakeRefsCore->snakeSizeModule->CutAllPartsFromAndCreateEnergy(snakeRefsCore->IsLocalPlayer() ? 3
                                                                                                      : 0);
}

} // namespace vexlo
