/*
 * Plays the new-character sound when ShopItems announces an unlock, through one surviving object
 * that subscribes while enabled and does nothing if the sound collection is absent.
 */
#include "game/util/shop_items_sfx_singleton.h"

#include "engine/scene/game_object.h"
#include "engine/scene/runtime.h"
#include "game/shop/shop_items.h"
#include "game/util/sfx_collection_2d.h"
#include "game/util/tessel_priority.h"
#include "game/util/tessel_sfx.h"

namespace vexlo {

void ShopItemsSFXSingleton::Awake()
{
    if (instance && instance != this) {
        SetEnabled(false);
        return;
    }
    instance = this;
    vx::DontDestroyOnLoad(gameObject());
}

void ShopItemsSFXSingleton::OnEnable()
{
    // The callback captures this, so OnDisable has to remove it. A nonzero id means already
    // subscribed, and a second Add would lose the first id.
    if (instance != this || unlockListener) return;
    unlockListener =
        ShopItems::UnlockedNewItem.Add([this](ShopSingleItem* item) { OnUnlockedNewItem(item); });
}

void ShopItemsSFXSingleton::OnDisable()
{
    ShopItems::UnlockedNewItem.Remove(unlockListener);
    unlockListener = 0;
}

void ShopItemsSFXSingleton::OnDestroy()
{
    // A duplicate being destroyed must not clear the pointer to the surviving object.
    if (instance == this) instance = nullptr;
}

void ShopItemsSFXSingleton::OnUnlockedNewItem(ShopSingleItem*)
{
    SFXCollection2D* collection = SFXCollection2D::instance;
    if (collection && collection->newCharacter)
        TesselSFX::TryPlayImportantSFX(*collection->newCharacter, TesselPriority::NEW_CHARACTER);
}

} // namespace vexlo
