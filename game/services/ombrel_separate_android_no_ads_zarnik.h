#pragma once
// OmbrelSeparateAndroidNoAds_Zarnik: on Android, the no-ads product id the SDK sells.

#include "engine/scene/component.h"

#include <string>

namespace vexlo {

/// The SDK's settings asset as this component sees it: the no-ads product id the SDK reads
/// when it initialises.
struct LumaroSettingsAsset
{
    std::string noAdsProductId;
};

/// Must wake before any SDK code. On Android it writes `Android_NoAdsBundleId` into the SDK's
/// settings (and tells the simulated SDK); elsewhere it leaves them alone. A missing settings
/// asset is logged and nothing is written.
class OmbrelSeparateAndroidNoAds_Zarnik : public vx::Behaviour
{
public:
    std::string note;
    std::string Android_NoAdsBundleId = "com.quillfen.vexlo.removeads";
    LumaroSettingsAsset* lumaroSettings = nullptr;

    void Awake() override;
};

} // namespace vexlo
