#include "engine/sdk/sdk.h"

#include "engine/log/log.h"
#include "engine/sdk/sdk_system.h"
#include "engine/storage/stored_settings.h"

#include <cassert>
#include <fstream>
#include <map>
#include <string_view>
#include <memory>

namespace vx {
namespace {

using json = nlohmann::json;

struct SdkState
{
    SdkConfig config;
    bool premium = false;
    bool banner = false;
    bool crossPromo = false;
    std::string noAdsProductId;
    PrivacySettings privacy;
    bool hasDelegate = false;
    PurchaseDelegate delegate;
    std::vector<json> calls;
    std::unique_ptr<std::ofstream> file;
    // Polled queries: logged when the answer changes. Looked up by the call's literal name
    // (transparent compare), so a poll every frame builds no string.
    std::map<std::string, json, std::less<>> lastAnswers;
    double lastInterstitialShownAt = -1;      // real time of this run; -1 before the first
};

SdkState& S()
{
    static SdkState state;
    return state;
}

// A query callers poll: recorded the first time and whenever its answer changes.
template <class T> T Query(const char* call, T answer)
{
    auto& answers = S().lastAnswers;
    auto last = answers.find(std::string_view(call));
    if (last == answers.end()) last = answers.emplace(call, json()).first;
    if (last->second != json(answer)) {
        last->second = answer;
        Sdk::Record(call, {{"result", answer}});
    }
    return answer;
}

double Now()
{
    return Runtime::HasCurrent() ? Runtime::Current().time().realtimeSinceStartup : 0.0;
}

// Why the pacing keeps an interstitial back now, or null when it may show.
const char* PacingHoldsBack(const InterstitialPacing& pacing)
{
    if (!pacing.enabled) return nullptr;
    if (Sdk::InstallGamesStarted() <= pacing.freeGames) return "pacing: first games of the install";
    const double last = S().lastInterstitialShownAt;
    if (last >= 0 && Now() - last < pacing.minSecondsBetween) return "pacing: too soon after the previous one";
    return nullptr;
}

SdkSystem* System()
{
    assert(Runtime::HasCurrent() && "the SDK's callbacks need a running runtime");
    return Runtime::HasCurrent() ? &SdkSystem::Current() : nullptr;
}

void RefuseRewarded(SdkSystem& sys, std::function<void(bool)> cb, const char* reason)
{
    sys.Defer([cb = std::move(cb), reason] {
        Sdk::Record("RewardedVideoResult", {{"watched", false}, {"reason", reason}});
        if (cb) cb(false);
    });
}

void SkipInterstitial(SdkSystem& sys, std::function<void()> cb, const char* reason)
{
    sys.Defer([cb = std::move(cb), reason] {
        Sdk::Record("InterstitialResult", {{"shown", false}, {"reason", reason}});
        if (cb) cb();
    });
}

} // namespace

void Sdk::Configure(const SdkConfig& config)
{
    assert(config.adSeconds >= 0 && "advert length must not be negative");
    S().config = config;
    S().config.adSeconds = config.adSeconds < 0 ? 0 : config.adSeconds;
    S().premium = config.premium;
    if (S().premium) S().banner = false;
    S().lastAnswers.clear();
}

const SdkConfig& Sdk::config()
{
    return S().config;
}

void Sdk::Reset()
{
    S() = SdkState{};
}

// Adverts ---------------------------------------------------------------------------------

bool Sdk::IsRewardedVideoAvailable()
{
    const bool up = Runtime::HasCurrent() && SdkSystem::Current().AdvertUp();
    return Query("IsRewardedVideoAvailable", S().config.rewardedAvailable && !up);
}

void Sdk::ShowRewardedVideo(std::function<void(bool)> onFinished)
{
    const SdkConfig& c = S().config;
    Record("ShowRewardedVideo");
    SdkSystem* sys = System();
    if (!sys) return;
    if (sys->AdvertUp()) {
        RefuseRewarded(*sys, std::move(onFinished), "another advert is showing");
    } else if (!c.rewardedAvailable) {
        RefuseRewarded(*sys, std::move(onFinished), "not available");
    } else if (c.rewardedOutcome == RewardedOutcome::Fails) {
        RefuseRewarded(*sys, std::move(onFinished), "failed to show");
    } else {
        const bool watched = c.rewardedOutcome == RewardedOutcome::Watched;
        // A simulated viewer who closes early does so at half time.
        sys->Begin(AdKind::Rewarded, c.instantAds, watched, c.adSeconds,
                   watched ? c.adSeconds : c.adSeconds * 0.5f, std::move(onFinished), nullptr);
    }
}

void Sdk::ShowInterstitial(std::function<void()> onClosed, bool ignoreConditions)
{
    const SdkConfig& c = S().config;
    Record("ShowInterstitial", {{"ignoreConditions", ignoreConditions}});
    SdkSystem* sys = System();
    if (!sys) return;
    if (sys->AdvertUp()) {
        SkipInterstitial(*sys, std::move(onClosed), "another advert is showing");
    } else if (S().premium) {
        SkipInterstitial(*sys, std::move(onClosed), "premium");
    } else if (!c.interstitialShown) {
        SkipInterstitial(*sys, std::move(onClosed), "no fill");
    } else if (const char* held = ignoreConditions ? nullptr : PacingHoldsBack(c.interstitialPacing)) {
        SkipInterstitial(*sys, std::move(onClosed), held);
    } else {
        S().lastInterstitialShownAt = Now();
        sys->Begin(AdKind::Interstitial, c.instantAds, true, c.adSeconds, c.adSeconds, nullptr,
                   std::move(onClosed));
    }
}

void Sdk::ShowBanner()
{
    S().banner = !S().premium;
    Record("ShowBanner", {{"shown", S().banner}});
}

void Sdk::HideBanner()
{
    S().banner = false;
    Record("HideBanner");
}

bool Sdk::IsBannerShowing()
{
    return S().banner;
}

bool Sdk::IsAdvertShowing()
{
    return Runtime::HasCurrent() && SdkSystem::Current().AdvertUp();
}

AdKind Sdk::CurrentAdvert()
{
    return Runtime::HasCurrent() ? SdkSystem::Current().CurrentKind() : AdKind::None;
}

AdPlaceholderState Sdk::Placeholder()
{
    return Runtime::HasCurrent() ? SdkSystem::Current().Placeholder() : AdPlaceholderState{};
}

void Sdk::CloseAdvert()
{
    Record("CloseAdvert");
    if (Runtime::HasCurrent()) SdkSystem::Current().RequestClose();
}

// Status ----------------------------------------------------------------------------------

bool Sdk::IsPremium()
{
    return Query("IsPremium", S().premium);
}

void Sdk::EnablePremium()
{
    S().premium = true;
    S().banner = false;
    Record("EnablePremium");
}

std::string Sdk::GetPlayerCohort()
{
    return Query("GetPlayerCohort", S().config.cohort);
}

void Sdk::ShowCohortDebugMenu()
{
    Record("ShowCohortDebugMenu", {{"cohort", S().config.cohort}});
}

// Analytics -------------------------------------------------------------------------------

void Sdk::TrackCustomEvent(const std::string& name, const json& parameters)
{
    json fields{{"name", name}};
    if (parameters.is_object()) fields["parameters"] = parameters;
    Record("TrackCustomEvent", fields);
}

int Sdk::InstallGamesStarted()
{
    return StoredSettings::GetInt(kGamesStartedKey, 0);
}

void Sdk::GameStarted(const std::string& levelNumber, const json& parameters)
{
    const int games = InstallGamesStarted();
    StoredSettings::SetInt(kGamesStartedKey, games < 2147483647 ? games + 1 : games);
    StoredSettings::Save();
    json fields{{"level", levelNumber}};
    if (parameters.is_object()) fields["parameters"] = parameters;
    Record("GameStarted", fields);
}

void Sdk::GameFinished(bool levelComplete, float score, const std::string& levelNumber,
                       const json& parameters)
{
    json fields{{"levelComplete", levelComplete}, {"score", score}, {"level", levelNumber}};
    if (parameters.is_object()) fields["parameters"] = parameters;
    Record("GameFinished", fields);
}

// Privacy and purchases -------------------------------------------------------------------

void Sdk::ShowPrivacySettings()
{
    Record("ShowPrivacySettings");
}

PrivacySettings Sdk::GetPrivacySettings()
{
    return S().privacy;
}

void Sdk::SetPrivacySettings(const PrivacySettings& settings)
{
    S().privacy = settings;
    Record("SetPrivacySettings", {{"analyticsConsent", settings.analyticsConsent},
                                  {"personalisedAdsConsent", settings.personalisedAdsConsent},
                                  {"ageRestricted", settings.ageRestricted}});
}

void Sdk::RegisterPurchaseDelegate(PurchaseDelegate delegate)
{
    Record("RegisterPurchaseDelegate");
    S().delegate = std::move(delegate);
    S().hasDelegate = true;
    if (SdkSystem* sys = System())
        sys->Defer([] {
            Sdk::Record("PurchaseModuleInitialized");
            if (S().hasDelegate && S().delegate.onInitializeSuccess) S().delegate.onInitializeSuccess();
        });
}

bool Sdk::HasPurchaseDelegate()
{
    return S().hasDelegate;
}

void Sdk::RestorePurchases(std::function<void(bool)> onDone)
{
    Record("RestorePurchases");
    SdkSystem* sys = System();
    if (!sys) return;
    if (!S().hasDelegate) {
        Log::Error("Sdk: RestorePurchases called before a purchase delegate was registered");
        sys->Defer([cb = std::move(onDone)] {
            Sdk::Record("RestorePurchasesResult", {{"restored", false}, {"reason", "no purchase delegate"}});
            if (cb) cb(false);
        });
        return;
    }
    sys->Defer([cb = std::move(onDone)] {
        const bool owned = S().premium;
        Sdk::Record("RestorePurchasesResult", {{"restored", true}, {"noAds", owned}});
        if (owned && S().delegate.onPurchaseComplete) S().delegate.onPurchaseComplete(S().noAdsProductId);
        if (cb) cb(true);
    });
}

void Sdk::SetNoAdsProductId(const std::string& androidProductId)
{
    S().noAdsProductId = androidProductId;
    Record("SetNoAdsProductId", {{"productId", androidProductId}});
}

const std::string& Sdk::NoAdsProductId()
{
    return S().noAdsProductId;
}

// Cross-promotion -------------------------------------------------------------------------

void Sdk::ShowCrossPromo()
{
    S().crossPromo = true;
    Record("ShowCrossPromo");
}

void Sdk::HideCrossPromo()
{
    S().crossPromo = false;
    Record("HideCrossPromo");
}

bool Sdk::IsCrossPromoShowing()
{
    return S().crossPromo;
}

// The analytics log -----------------------------------------------------------------------

std::vector<json> Sdk::TakeCalls()
{
    std::vector<json> out;
    out.swap(S().calls);
    return out;
}

const std::vector<json>& Sdk::Calls()
{
    return S().calls;
}

void Sdk::SetLogFile(const std::string& path)
{
    S().file.reset();
    if (path.empty()) return;
    auto file = std::make_unique<std::ofstream>(path, std::ios::app);
    if (!*file) {
        Log::ErrorFormat("Sdk: cannot open the analytics log {0}; calls are kept in memory only", path);
        return;
    }
    S().file = std::move(file);
}

void Sdk::Record(const std::string& call, const json& fields)
{
    json entry{{"t", Runtime::HasCurrent() ? Runtime::Current().time().realtimeSinceStartup : 0.0},
               {"call", call}};
    if (fields.is_object())
        for (auto it = fields.begin(); it != fields.end(); ++it)
            entry[it.key()] = it.value();
    if (S().file) {
        *S().file << entry.dump() << '\n';
        S().file->flush();
    }
    S().calls.push_back(std::move(entry));
}

} // namespace vx
