#pragma once
// The publisher SDK, simulated: adverts (rewarded video, interstitial, banner), premium
// (no-ads) status, the player's cohort, analytics events, game start / finish
// notifications, privacy consent, purchases and the cross-promotion widget. What it does is
// set by SdkConfig; every call and every advert outcome is appended to the analytics log.
//
// Callback guarantees (what the game relies on):
// - Every completion callback runs exactly once, on the main thread, after the call that
//   asked for it has returned (never inside it), from the SDK's frame system at the end of
//   a frame.
// - instantAds: the advert "plays" with no screen and its callback comes at the end of the
//   current frame (or of the next one, for a call made during the end of a frame).
// - Otherwise an advert shows a full-screen placeholder for adSeconds of real time (game
//   time keeps its scale) with a countdown and a close button; its callback comes at the end
//   of the frame in which it closes. Closing a rewarded video before the end gives false.
// - A rewarded video that is unavailable or fails, an interstitial that is not shown, and any
//   request made while another advert is up are answered at the end of the frame (false /
//   not shown), without a screen.
// - If the runtime is destroyed while callbacks are pending, they never run.

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace vx {

enum class RewardedOutcome { Watched, ClosedEarly, Fails };

/// The simulated SDK's own display conditions for interstitials, which the game leaves to the
/// SDK: players dislike an advert after every death, so none is shown during an install's first
/// games nor soon after the previous one. An interstitial asked for with ignoreConditions skips
/// these checks.
struct InterstitialPacing
{
    bool enabled = true;
    int freeGames = 3;              // no interstitial while the install has started this many games or fewer
    double minSecondsBetween = 90;  // real seconds from one shown interstitial to the next
};

/// The simulated SDK's behaviour; the app fills it from its options.
struct SdkConfig
{
    std::string cohort;   // "" when the player is in no cohort
    bool premium = false; // owns the no-ads purchase
    bool rewardedAvailable = true;
    RewardedOutcome rewardedOutcome = RewardedOutcome::Watched; // ClosedEarly: closed at half time
    bool interstitialShown = true;                              // false: interstitials never fill
    InterstitialPacing interstitialPacing; // off when a test forces interstitials either way
    float adSeconds = 3;                                        // length of an advert on screen, real time
    bool instantAds = false; // no screen, callbacks at the end of the frame
};

/// Consent flags the privacy screen edits.
struct PrivacySettings
{
    bool analyticsConsent = true;
    bool personalisedAdsConsent = true;
    bool ageRestricted = false;
};

/// Purchase callbacks; the purchase module initialises once a delegate is registered.
struct PurchaseDelegate
{
    std::function<void()> onInitializeSuccess;
    std::function<void(const std::string& error)> onInitializeFailure;
    std::function<void(const std::string& productId)> onPurchaseComplete;
    std::function<void(const std::string& productId, const std::string& error)> onPurchaseFailure;
};

enum class AdKind { None, Rewarded, Interstitial };

/// What the advert placeholder shows; visible only while a non-instant advert is up.
struct AdPlaceholderState
{
    bool visible = false;
    AdKind kind = AdKind::None;
    std::string heading;   // "Simulated advert"
    std::string title;     // "Rewarded video (simulated)" / "Interstitial advert (simulated)"
    std::string countdown; // "Reward in 3" / "Closes in 3"
    int secondsLeft = 0;
};

/// The SDK's operations, process-wide; callbacks need a running runtime.
class Sdk
{
public:
    /// Replaces the behaviour; premium status becomes config.premium.
    static void Configure(const SdkConfig& config);
    static const SdkConfig& config();
    /// Back to the default configuration with nothing logged, no delegate, banner and
    /// cross-promotion hidden, default privacy and no log file (tests).
    static void Reset();

    // Adverts ----------------------------------------------------------------------------
    /// True when a rewarded video can be shown now (none is up and one is available).
    /// Cheap; logged only when the answer changes, since callers poll it.
    static bool IsRewardedVideoAvailable();
    /// onFinished(true) when the video was watched to the end; false when it was closed
    /// early, failed, was unavailable or another advert was up.
    static void ShowRewardedVideo(std::function<void(bool watched)> onFinished);
    /// onClosed runs once after the interstitial closed or was not shown. Interstitials are
    /// not shown to premium players, when config.interstitialShown is off, while another
    /// advert is up, or when the pacing holds them back (unless ignoreConditions).
    static void ShowInterstitial(std::function<void()> onClosed, bool ignoreConditions = false);
    static void ShowBanner();
    static void HideBanner();
    /// The banner is never shown to premium players.
    static bool IsBannerShowing();
    /// Any advert (instant or on screen) between its request and its callback.
    static bool IsAdvertShowing();
    static AdKind CurrentAdvert();
    /// The placeholder's content (also visible as UI objects while it shows).
    static AdPlaceholderState Placeholder();
    /// What the placeholder's close button does: closes the advert at the end of this frame.
    static void CloseAdvert();

    // Status -----------------------------------------------------------------------------
    static bool IsPremium();
    /// Premium on, as after a no-ads purchase; hides the banner.
    static void EnablePremium();
    /// The cohort name, "" when none; logged when the answer changes.
    static std::string GetPlayerCohort();
    static void ShowCohortDebugMenu();

    // Analytics --------------------------------------------------------------------------
    /// Fire and forget; `parameters` (a JSON object) is optional.
    static void TrackCustomEvent(const std::string& name,
                                 const nlohmann::json& parameters = nlohmann::json());
    /// Also counts the install's games for the interstitial pacing (kept in the stored
    /// settings under kGamesStartedKey and written at once).
    static void GameStarted(const std::string& levelNumber = "1",
                            const nlohmann::json& parameters = nlohmann::json());
    /// Games this install has started, across runs.
    static int InstallGamesStarted();
    static constexpr const char* kGamesStartedKey = "PublisherSdk.GamesStarted";
    static void GameFinished(bool levelComplete, float score, const std::string& levelNumber = "1",
                             const nlohmann::json& parameters = nlohmann::json());

    // Privacy and purchases --------------------------------------------------------------
    static void ShowPrivacySettings();
    static PrivacySettings GetPrivacySettings();
    static void SetPrivacySettings(const PrivacySettings& settings);
    /// Registers the purchase delegate; its onInitializeSuccess follows at the end of the
    /// frame. A later registration replaces the earlier one.
    static void RegisterPurchaseDelegate(PurchaseDelegate delegate);
    static bool HasPurchaseDelegate();
    /// Restores purchases: for a premium player the delegate's onPurchaseComplete runs with
    /// the no-ads product id; then onDone(true). Without a delegate it logs an error and
    /// answers onDone(false). Both at the end of the frame.
    static void RestorePurchases(std::function<void(bool restored)> onDone = {});
    /// The Android no-ads product id the game writes before the SDK starts.
    static void SetNoAdsProductId(const std::string& androidProductId);
    static const std::string& NoAdsProductId();

    // Cross-promotion --------------------------------------------------------------------
    static void ShowCrossPromo();
    static void HideCrossPromo();
    static bool IsCrossPromoShowing();

    // The analytics log ------------------------------------------------------------------
    /// Entries since the last call, oldest first: {"t": real time, "call": name, ...}.
    static std::vector<nlohmann::json> TakeCalls();
    /// The entries not yet taken.
    static const std::vector<nlohmann::json>& Calls();
    /// Also appends every entry as a JSON line to `path` ("" stops). An unwritable file is
    /// logged and the log stays in memory only.
    static void SetLogFile(const std::string& path);
    /// Appends an entry; `fields` (an object) is merged after "t" and "call".
    static void Record(const std::string& call, const nlohmann::json& fields = nlohmann::json());
    /// Called with every entry as it is recorded (replays keep what the SDK decided); empty
    /// stops. Reset clears it.
    static void SetRecordObserver(std::function<void(const nlohmann::json& entry)> observer);
};

} // namespace vx
