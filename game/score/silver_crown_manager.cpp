#include "game/score/silver_crown_manager.h"

#include "game/score/crown_module_zarnik.h"
#include "game/snake/snake_head_module.h"
#include "game/snake/snake_refs_core.h"

namespace vexlo {

namespace {
CrownModuleZarnik* SilverCrownOf(SnakeRefsCore* snake)
{
    return snake && snake->snakeHeadModule ? snake->snakeHeadModule->crownModuleZarnik : nullptr;
}
} // namespace

void SilverCrownManager::SilverCrownActions(SnakeRefsCore* best, SnakeRefsCore* second)
{
    if (!silverCrownEnabled) return;
    if (best && best->IsLocalPlayer())
        TryShowSilverCrown(second);
    else
        TryHideSilverCrown();
}

void SilverCrownManager::TryShowSilverCrown(SnakeRefsCore* newOwner)
{
    if (newOwner == owner && isShown) return;
    if (isShown)
        if (CrownModuleZarnik* previous = SilverCrownOf(owner)) previous->HideSilverCrown();
    if (CrownModuleZarnik* crown = SilverCrownOf(newOwner)) crown->ShowSilverCrown();
    owner = newOwner;
    isShown = true;
}

void SilverCrownManager::TryHideSilverCrown()
{
    if (isShown && owner)
        if (CrownModuleZarnik* crown = SilverCrownOf(owner)) crown->HideSilverCrown();
    isShown = false;
}

} // namespace vexlo
