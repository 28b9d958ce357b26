/*
 * Puts the process-wide sound state back to its start; the singletons are only forgotten here,
 * their objects are not destroyed.
 */
#include "game/util/sound_static_state.h"

#include "game/util/game_sounds.h"
#include "game/util/sfx_collection_2d.h"
#include "game/util/shop_items_sfx_singleton.h"
#include "game/util/tessel_sfx.h"

namespace vexlo {

void ResetSoundStaticState()
{
    TesselSFX::ResetStatics();
    SFXCollection2D::instance = nullptr;
    ShopItemsSFXSingleton::instance = nullptr;
    ResetGameSoundCounts();
}

} // namespace vexlo
