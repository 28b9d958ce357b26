#pragma once
// ShopItemsSFXSingleton: the sound of a newly unlocked skin, played on the important path at
// NEW_CHARACTER priority, so two skins unlocked in one moment sound once.

#include "engine/event/event.h"
#include "engine/scene/component.h"

namespace vexlo {

class ShopSingleItem;

/// The first one created is `instance` and is kept across scene loads; a later copy disables
/// itself. Listens to ShopItems::UnlockedNewItem while enabled.
class ShopItemsSFXSingleton : public vx::Behaviour
{
public:
    static inline ShopItemsSFXSingleton* instance = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Plays the collection's newCharacter source as an important sound.
    void OnUnlockedNewItem(ShopSingleItem* item);

private:
    vx::ListenerId unlockListener = 0;
};

} // namespace vexlo
