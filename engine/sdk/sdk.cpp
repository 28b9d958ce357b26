/*
 * Simulates an advertising, analytics and purchase SDK. Calls read or change one process-wide
 * state, and most are written to a log kept in memory and, if set, in a file and passed to an
 * observer. Adverts that may show are handed to the runtime's SdkSystem; refusals and purchase
 * results go through its Defer, with the outcome recorded just before the game's callback. Showing
 * adverts and registering or restoring purchases need a running runtime, while state queries also
 * answer without one.
 */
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

// Everything the SDK remembers sits in this one struct, so Reset can restore it all with a single
// assignment.
struct SdkState
{
    SdkConfig config;
    bool premium = false;
    bool banner = false;
    bool crossPromo = false;
    std::string noAdsProductId;
    PrivacySettings privacy;
    // Kept apart from the delegate, because a registered delegate may have empty callbacks.
    bool hasDelegate = false;
    PurchaseDelegate delegate;
    std::vector<json> calls;
    std::unique_ptr<std::ofstream> file;
    // Polled queries: logged when the answer changes. Looked up by the call's literal name
    // (transparent compare), so a poll every frame builds no string.
    std::map<std::string, json, std::less<>> lastAnswers;
    double lastInterstitialShownAt = -1;      // real time of this run; -1 before the first
    std::function<void(const json&)> observer;
};

SdkState& SdkStateGlobals()
{
    static SdkState state;
    return state;
}

// A query callers poll: recorded the first time and whenever its answer changes.
template <class T> T Query(const char* call, T answer)
{
    auto& answers = SdkStateGlobals().lastAnswers;
    auto last = answers.find(std::string_view(call));
    // A new entry starts as JSON null, which equals no bool or string answer, so the first poll is
    // always recorded. Answers false, false, true give two records.
    if (last == answers.end()) last = answers.emplace(call, json()).first;
    if (last->second != json(answer)) {
        // Stored before recording, so an observer that polls the same query from inside Record
        // finds no change and does not recurse.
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
    // GameStarted has already counted the game in progress: with freeGames at 3, games 1 to 3 are
    // held back and the fourth is not.
    if (Sdk::InstallGamesStarted() <= pacing.freeGames) return "pacing: first games of the install";
    const double last = SdkStateGlobals().lastInterstitialShownAt;
    // The negative start value means none has been shown, so the first is not delayed. With a gap
    // of 30 and the last at 100, second 129 is held back and second 130 passes.
    if (last >= 0 && Now() - last < pacing.minSecondsBetween) return "pacing: too soon after the previous one";
    return nullptr;
}

SdkSystem* SdkGlobals()
{
    // Stops a debug build. With asserts off the caller gets null and returns, leaving the call
    // recorded but its callback unused.
    assert(Runtime::HasCurrent() && "the SDK's callbacks need a running runtime");
    return Runtime::HasCurrent() ? &SdkSystem::Current() : nullptr;
}

void RefuseRewarded(SdkSystem& sys, std::function<void(bool)> cb, const char* reason)
{
    // The reason is captured as a bare pointer, so it must outlive the deferred call; the string
    // literals passed here do.
    sys.Defer([cb = std::move(cb), reason] {
        Sdk::Record("RewardedVideoResult", {{"watched", false}, {"reason", reason}});
        if (cb) cb(false);
    });
}

void SkipInterstitial(SdkSystem& sys, std::function<void()> cb, const char* reason)
{
    // The callback carries no result, so the game goes on as it would after a shown advert; only
    // the record tells the difference.
    sys.Defer([cb = std::move(cb), reason] {
        Sdk::Record("InterstitialResult", {{"shown", false}, {"reason", reason}});
        if (cb) cb();
    });
}

} // namespace

void Sdk::Configure(const SdkConfig& config)
{
    assert(config.adSeconds >= 0 && "advert length must not be negative");
    SdkStateGlobals().config = config;
    // With asserts off a negative length becomes 0.
    SdkStateGlobals().config.adSeconds = config.adSeconds < 0 ? 0 : config.adSeconds;
    SdkStateGlobals().premium = config.premium;
    // Premium and a banner never go together; ShowBanner and EnablePremium keep the same rule.
    if (SdkStateGlobals().premium) SdkStateGlobals().banner = false;
    // Forgotten answers make the next poll of each query record again under the new configuration.
    SdkStateGlobals().lastAnswers.clear();
}

const SdkConfig& Sdk::config()
{
    return SdkStateGlobals().config;
}

void Sdk::Reset()
{
    // Also closes the log file and drops the observer, the recorded calls and the purchase
    // delegate.
    SdkStateGlobals() = SdkState{};
}

// Adverts ---------------------------------------------------------------------------------

bool Sdk::IsRewardedVideoAvailable()
{
    // An advert on screen makes the answer false, matching the refusal ShowRewardedVideo would
    // give.
    const bool up = Runtime::HasCurrent() && SdkSystem::Current().AdvertUp();
    return Query("IsRewardedVideoAvailable", SdkStateGlobals().config.rewardedAvailable && !up);
}

void Sdk::ShowRewardedVideo(std::function<void(bool)> onFinished)
{
    const SdkConfig& c = SdkStateGlobals().config;
    // Recorded before any check, so the log shows the request even when it is refused.
    Record("ShowRewardedVideo");
    SdkSystem* sys = SdkGlobals();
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
    const SdkConfig& c = SdkStateGlobals().config;
    Record("ShowInterstitial", {{"ignoreConditions", ignoreConditions}});
    SdkSystem* sys = SdkGlobals();
    if (!sys) return;
    // The first reason that applies is the one recorded. ignoreConditions lifts only the pacing; a
    // showing advert, premium and missing fill still hold the interstitial back.
    if (sys->AdvertUp()) {
        SkipInterstitial(*sys, std::move(onClosed), "another advert is showing");
    } else if (SdkStateGlobals().premium) {
        SkipInterstitial(*sys, std::move(onClosed), "premium");
    } else if (!c.interstitialShown) {
        SkipInterstitial(*sys, std::move(onClosed), "no fill");
    } else if (const char* held = ignoreConditions ? nullptr : PacingHoldsBack(c.interstitialPacing)) {
        SkipInterstitial(*sys, std::move(onClosed), held);
    } else {
        // Stamped as the advert begins, so pacing measures from start to start. One shown with
        // ignoreConditions moves the clock too.
        SdkStateGlobals().lastInterstitialShownAt = Now();
        sys->Begin(AdKind::Interstitial, c.instantAds, true, c.adSeconds, c.adSeconds, nullptr,
                   std::move(onClosed));
    }
}

void Sdk::ShowBanner()
{
    // For premium players the call is recorded with shown false and the banner stays off.
    SdkStateGlobals().banner = !SdkStateGlobals().premium;
    Record("ShowBanner", {{"shown", SdkStateGlobals().banner}});
}

void Sdk::HideBanner()
{
    SdkStateGlobals().banner = false;
    Record("HideBanner");
}

bool Sdk::IsBannerShowing()
{
    return SdkStateGlobals().banner;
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
    // Without a runtime the call is only recorded.
    if (Runtime::HasCurrent()) SdkSystem::Current().RequestClose();
}

// Status ----------------------------------------------------------------------------------

bool Sdk::IsPremium()
{
    return Query("IsPremium", SdkStateGlobals().premium);
}

void Sdk::EnablePremium()
{
    SdkStateGlobals().premium = true;
    SdkStateGlobals().banner = false;
    Record("EnablePremium");
}

std::string Sdk::GetPlayerCohort()
{
    return Query("GetPlayerCohort", SdkStateGlobals().config.cohort);
}

void Sdk::ShowCohortDebugMenu()
{
    Record("ShowCohortDebugMenu", {{"cohort", SdkStateGlobals().config.cohort}});
}

// Analytics -------------------------------------------------------------------------------

void Sdk::TrackCustomEvent(const std::string& name, const json& parameters)
{
    json fields{{"name", name}};
    // Parameters that are not a JSON object are left out of the record.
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
    // Stays at the largest int instead of overflowing, so a long-lived install does not fall back
    // into the free games.
    StoredSettings::SetInt(kGamesStartedKey, games < 2147483647 ? games + 1 : games);
    // Saved at once, because the pacing counts games of the whole install and not of this run.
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
    return SdkStateGlobals().privacy;
}

void Sdk::SetPrivacySettings(const PrivacySettings& settings)
{
    SdkStateGlobals().privacy = settings;
    Record("SetPrivacySettings", {{"analyticsConsent", settings.analyticsConsent},
                                  {"personalisedAdsConsent", settings.personalisedAdsConsent},
                                  {"ageRestricted", settings.ageRestricted}});
}

void Sdk::RegisterPurchaseDelegate(PurchaseDelegate delegate)
{
    Record("RegisterPurchaseDelegate");
    SdkStateGlobals().delegate = std::move(delegate);
    SdkStateGlobals().hasDelegate = true;
    if (SdkSystem* sys = SdkGlobals())
        sys->Defer([] {
            // The delegate is read when the deferred call runs, not captured. If a second one is
            // registered before then, both deferred calls reach the second, and after a Reset none
            // is called.
            Sdk::Record("PurchaseModuleInitialized");
            if (SdkStateGlobals().hasDelegate && SdkStateGlobals().delegate.onInitializeSuccess) SdkStateGlobals().delegate.onInitializeSuccess();
        });
}

bool Sdk::HasPurchaseDelegate()
{
    return SdkStateGlobals().hasDelegate;
}

void Sdk::RestorePurchases(std::function<void(bool)> onDone)
{
    Record("RestorePurchases");
    SdkSystem* sys = SdkGlobals();
    if (!sys) return;
    // Refused with false, as there is nobody to tell about restored purchases.
    if (!SdkStateGlobals().hasDelegate) {
        Log::Error("Sdk: RestorePurchases called before a purchase delegate was registered");
        sys->Defer([cb = std::move(onDone)] {
            Sdk::Record("RestorePurchasesResult", {{"restored", false}, {"reason", "no purchase delegate"}});
            if (cb) cb(false);
        });
        return;
    }
    sys->Defer([cb = std::move(onDone)] {
        // Premium stands for owning the no-ads product and is read when the deferred call runs.
        // The purchase callback comes before onDone, which gets true even when nothing was owned.
        const bool owned = SdkStateGlobals().premium;
        Sdk::Record("RestorePurchasesResult", {{"restored", true}, {"noAds", owned}});
        if (owned && SdkStateGlobals().delegate.onPurchaseComplete) SdkStateGlobals().delegate.onPurchaseComplete(SdkStateGlobals().noAdsProductId);
        if (cb) cb(true);
    });
}

void Sdk::SetNoAdsProductId(const std::string& androidProductId)
{
    SdkStateGlobals().noAdsProductId = androidProductId;
    Record("SetNoAdsProductId", {{"productId", androidProductId}});
}

const std::string& Sdk::NoAdsProductId()
{
    return SdkStateGlobals().noAdsProductId;
}

// Cross-promotion -------------------------------------------------------------------------

void Sdk::ShowCrossPromo()
{
    SdkStateGlobals().crossPromo = true;
    Record("ShowCrossPromo");
}

void Sdk::HideCrossPromo()
{
    SdkStateGlobals().crossPromo = false;
    Record("HideCrossPromo");
}

bool Sdk::IsCrossPromoShowing()
{
    return SdkStateGlobals().crossPromo;
}

// The analytics log -----------------------------------------------------------------------

std::vector<json> Sdk::TakeCalls()
{
    std::vector<json> out;
    // Hands the records over and leaves an empty list, so each record is taken once.
    out.swap(SdkStateGlobals().calls);
    return out;
}

const std::vector<json>& Sdk::Calls()
{
    // A view of the live list: the next Record may move its elements and TakeCalls empties it.
    return SdkStateGlobals().calls;
}

void Sdk::SetLogFile(const std::string& path)
{
    // The old file is closed first, so an empty path or a failed open leaves no file logging.
    SdkStateGlobals().file.reset();
    if (path.empty()) return;
    // Append mode keeps records from earlier runs.
    auto file = std::make_unique<std::ofstream>(path, std::ios::app);
    if (!*file) {
        Log::ErrorFormat("Sdk: cannot open the analytics log {0}; calls are kept in memory only", path);
        return;
    }
    SdkStateGlobals().file = std::move(file);
}

// Builds one entry from the time, the call name and the fields, then sends it to the file, the
// observer and the list in that order. A field named "t" or "call" would replace the entry's own.
void Sdk::Record(const std::string& call, const json& fields)
{
    json entry{{"t", Runtime::HasCurrent() ? Runtime::Current().time().realtimeSinceStartup : 0.0},
               {"call", call}};
    if (fields.is_object())
        for (auto it = fields.begin(); it != fields.end(); ++it)
            entry[it.key()] = it.value();
    if (SdkStateGlobals().file) {
        *SdkStateGlobals().file << entry.dump() << '\n';
        // Flushed after each record, so lines already written are not left in the stream's buffer
        // if the process ends abruptly.
        SdkStateGlobals().file->flush();
    }
    // Runs before the entry joins the list, so Calls() does not hold it yet. A call recorded by
    // the observer comes ahead of it in memory but after it in the file.
    if (SdkStateGlobals().observer) SdkStateGlobals().observer(entry);
    SdkStateGlobals().calls.push_back(std::move(entry));
}

void Sdk::SetRecordObserver(std::function<void(const json&)> observer)
{
    // An empty function turns observing off.
    SdkStateGlobals().observer = std::move(observer);
}

} // namespace vx
