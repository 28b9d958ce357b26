/*
 * Replaces the no-ads product id on Android, both in the settings asset and in the SDK directly.
 */
#include "game/services/ombrel_separate_android_no_ads_zarnik.h"

#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/sdk/sdk.h"

namespace vexlo {

void OmbrelSeparateAndroidNoAds_Zarnik::Awake()
{
    // Checked before the platform, so a missing asset is logged everywhere; on Android the SDK
    // then keeps the id it had.
    if (!lumaroSettings) {
        vx::Log::Error("lumaroSettings not assigned in inspector, assing it");
        // An editor would pause here; a device or this build goes on.
        vx::Log::Error("lumaro asset is null, set it in the inspector ");
        return;
    }
    if (vx::Input::platform() != vx::Platform::Android) return;
    lumaroSettings->noAdsProductId = Android_NoAdsBundleId;
    vx::Sdk::SetNoAdsProductId(Android_NoAdsBundleId);
    vx::Log::Info("************** changed ombrel no ads bundle id to be android no ads bundle id");
}

} // namespace vexlo
