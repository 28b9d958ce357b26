/*
 * Puts the service singletons' pointers back to null and the vibration switch back to on. The
 * instance pointers are only dropped here; the objects they named are not destroyed by these
 * assignments.
 */
#include "game/services/services_static_state.h"

#include "game/services/ads_wrapper_zarnik.h"
#include "game/services/character_thumb_tracker_zarnik.h"
#include "game/services/empty_purchase_delegate.h"
#include "game/services/ombrel_manager_vexlo.h"
#include "game/services/thumb_tracker_zarnik.h"
#include "game/services/zarnik_settings.h"

namespace vexlo {

void ResetServicesStaticState()
{
    OmbrelManagerVexlo::instance = nullptr;
    AdsWrapperZarnik::ResetStatics();
    EmptyPurchaseDelegate::instance = nullptr;
    ThumbTracker_Zarnik::instance = nullptr;
    CharacterThumbTracker_Zarnik::instance = nullptr;
    ZarnikSettings::isVibrationOn = true;
}

} // namespace vexlo
