/*
 * Shows and hides the lock wall; showing also resets its position, because the unlock sequence
 * leaves the wall sunk.
 */
#include "game/levels/bridge_lock_module.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace vexlo {

void BridgeLockModule::ShowLock()
{
    if (!lockArtParent) return;
    lockArtParent->gameObject().SetActive(true);
    lockArtParent->SetLocalPosition(localPosNormal);
}

void BridgeLockModule::HideLock()
{
    if (lockArtParent) lockArtParent->gameObject().SetActive(false);
}

} // namespace vexlo
