// The simulated publisher SDK: every completion callback runs exactly once, after the call
// returned, whatever the configured behaviour; adverts on screen show a labelled placeholder
// with a real-time countdown; every call reaches the analytics log.
#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "engine/sdk/ad_screen.h"
#include "engine/sdk/sdk.h"
#include "engine/storage/storage.h"
#include "engine/storage/stored_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

using vx::RewardedOutcome;
using vx::Sdk;
using vx::SdkConfig;

// The SDK keeps its state in static members, so tests here share one instance. Resetting on both
// sides of a test keeps settings, pending callbacks and logged calls from passing between them.
// SetUp runs once per test and not once per table row, which is why the looping tests call Reset
// again themselves.
class SdkTest : public testing::Test
{
protected:
    void SetUp() override { Sdk::Reset(); }
    void TearDown() override { Sdk::Reset(); }
    // Reads the names through TakeCalls, which empties the log, so a second call returns only what
    // was logged in between. A test that also needs the entries' fields must copy Sdk::Calls()
    // first.
    static std::vector<std::string> CallNames()
    {
        std::vector<std::string> names;
        for (const auto& e : Sdk::TakeCalls())
            names.push_back(e["call"].get<std::string>());
        return names;
    }
    using Names = std::vector<std::string>;
};

// Presses the placeholder's close button as a player would; false when it is not there.
bool PressCloseButton(vx::Runtime& rt)
{
    // The button object can be found only while the placeholder is on screen, so a null result
    // covers adverts that are instant, refused or already over. Press has the last word on whether
    // the click counted.
    vx::GameObject* g = rt.world().Find("SimulatedAdCloseButton");
    vx::Button* b = g ? g->GetComponent<vx::Button>() : nullptr;
    return b && b->Press();
}

// The text of an active placeholder label, "" when it is not on screen.
std::string Shown(vx::Runtime& rt, const char* object)
{
    // Only a missing object is handled; an object that is found must carry a Text component.
    vx::GameObject* g = rt.world().Find(object);
    return g ? g->GetComponent<vx::Text>()->text : std::string();
}

// Runs frames until `done` or a limit; returns the number of frames run.
template <class F> int FramesUntil(vx::Runtime& rt, F done, int limit = 600)
{
    int n = 0;
    while (!done() && n < limit) {
        rt.Frame(1.0 / 60);
        ++n;
    }
    return n;
}

TEST_F(SdkTest, RewardedCallbackRunsExactlyOnceInEveryBehaviour)
{
    struct Case
    {
        const char* what;
        bool available;
        RewardedOutcome outcome;
        bool instant;
        int closeAtFrame; // press the close button then; -1 never
        bool expected;
        // The bounds are inclusive. With adSeconds at 1 and frames of 1/60 second, a full advert
        // needs 60 frames and one that closes early about 30; the spare frame allows for rounding
        // when the steps are added up. Outcomes without a screen must arrive on the very next
        // frame, hence 1 and 1.
        int minFrames, maxFrames; // frames until the callback
    } cases[] = {
        {"unavailable", false, RewardedOutcome::Watched, false, -1, false, 1, 1},
        {"unavailable instant", false, RewardedOutcome::Watched, true, -1, false, 1, 1},
        {"fails", true, RewardedOutcome::Fails, false, -1, false, 1, 1},
        {"fails instant", true, RewardedOutcome::Fails, true, -1, false, 1, 1},
        {"watched instant", true, RewardedOutcome::Watched, true, -1, true, 1, 1},
        {"closed early instant", true, RewardedOutcome::ClosedEarly, true, -1, false, 1, 1},
        {"watched on screen", true, RewardedOutcome::Watched, false, -1, true, 60, 61},
        {"closed early on screen", true, RewardedOutcome::ClosedEarly, false, -1, false, 30, 31},
        {"closed with the button", true, RewardedOutcome::Watched, false, 20, false, 20, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts from a fresh SDK and its own runtime, so an advert or a log entry of the
        // previous row cannot affect the frame counts.
        Sdk::Reset();
        SdkConfig config;
        config.interstitialPacing.enabled = false; // pacing has its own test
        config.rewardedAvailable = c.available;
        config.rewardedOutcome = c.outcome;
        config.instantAds = c.instant;
        config.adSeconds = 1;
        Sdk::Configure(config);
        vx::Runtime rt;
        std::vector<bool> results;
        Sdk::ShowRewardedVideo([&](bool watched) { results.push_back(watched); });
        // Even outcomes known at once, such as an unavailable video, have to wait for a frame.
        // Game code may therefore finish its own set-up after the call without the callback
        // cutting in.
        EXPECT_TRUE(results.empty()) << "never inside the call";
        // A placeholder appears only for an advert that really plays. Instant adverts still report
        // watched or closed early, but without ever opening the screen.
        const bool onScreen = c.available && c.outcome != RewardedOutcome::Fails && !c.instant;
        EXPECT_EQ(Sdk::Placeholder().visible, onScreen);
        int frame = 0;
        const int frames = FramesUntil(rt, [&] {
            // For closeAtFrame 20 the press happens on the predicate's 20th call, after 19 frames.
            // The callback must not run inside the press but in the frame that follows, so the
            // count ends at exactly 20.
            if (++frame == c.closeAtFrame) {
                EXPECT_TRUE(PressCloseButton(rt));
            }
            return !results.empty();
        });
        EXPECT_GE(frames, c.minFrames);
        EXPECT_LE(frames, c.maxFrames);
        // Two more seconds, twice the advert's length, give a second callback time to show up
        // before the count is checked.
        rt.RunFrames(120, 1.0 / 60);
        // An assertion that stops the test, because the next line indexes results[0].
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0], c.expected);
        EXPECT_FALSE(Sdk::IsAdvertShowing());
        EXPECT_FALSE(Sdk::Placeholder().visible);
    }
}

TEST_F(SdkTest, InterstitialCallbackRunsOnceAfterItClosedOrWasNotShown)
{
    struct Case
    {
        const char* what;
        bool shown;
        bool premium;
        bool instant;
        int closeAtFrame;
        bool expectScreen;
        int minFrames, maxFrames;
    } cases[] = {
        {"shown on screen", true, false, false, -1, true, 60, 61},
        {"closed with the button", true, false, false, 10, true, 10, 10},
        {"shown instant", true, false, true, -1, false, 1, 1},
        {"no fill", false, false, false, -1, false, 1, 1},
        {"premium", true, true, false, -1, false, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sdk::Reset();
        SdkConfig config;
        config.interstitialPacing.enabled = false; // pacing has its own test
        config.interstitialShown = c.shown;
        config.premium = c.premium;
        config.instantAds = c.instant;
        config.adSeconds = 1;
        Sdk::Configure(config);
        vx::Runtime rt;
        int calls = 0;
        Sdk::ShowInterstitial([&] { ++calls; });
        EXPECT_EQ(calls, 0);
        EXPECT_EQ(Sdk::Placeholder().visible, c.expectScreen);
        int frame = 0;
        const int frames = FramesUntil(rt, [&] {
            if (++frame == c.closeAtFrame) {
                EXPECT_TRUE(PressCloseButton(rt));
            }
            return calls > 0;
        });
        EXPECT_GE(frames, c.minFrames);
        EXPECT_LE(frames, c.maxFrames);
        rt.RunFrames(120, 1.0 / 60);
        EXPECT_EQ(calls, 1);
        // The interstitial callback takes no argument, so the only place that tells shown from not
        // shown is the InterstitialResult entry in the log. Premium must turn even an available
        // advert into "not shown", although the callback still runs.
        bool shown = false;
        for (const auto& e : Sdk::TakeCalls())
            if (e["call"] == "InterstitialResult") shown = e["shown"].get<bool>();
        EXPECT_EQ(shown, c.shown && !c.premium);
    }
}

// The SDK's own interstitial conditions: none in the install's first three games, none within
// 90 real seconds of the last one shown; the count survives a restart.
TEST_F(SdkTest, InterstitialsArePacedByTheInstallsGamesAndTheTimeSinceTheLastOne)
{
    // The number of games started lives in the stored settings, which Sdk::Reset leaves alone. A
    // count left by another test would use up the three advert-free games before the loop below
    // begins.
    vx::StoredSettings::DeleteKey(Sdk::kGamesStartedKey);
    SdkConfig config;
    config.instantAds = true;
    Sdk::Configure(config);
    vx::Runtime rt;
    // The reason an interstitial asked for now gets ("" when shown); its callback runs once.
    const auto ask = [&](bool ignoreConditions = false) {
        int calls = 0;
        // Throws away earlier entries so that the loop below finds the result of this request and
        // not one from a previous ask.
        Sdk::TakeCalls();
        Sdk::ShowInterstitial([&] { ++calls; }, ignoreConditions);
        // The first frame delivers the callback and the second would expose a repeated one. These
        // two frames also count towards the waiting time measured further down.
        rt.RunFrames(2, 1.0 / 60);
        EXPECT_EQ(calls, 1);
        for (const auto& e : Sdk::TakeCalls())
            if (e["call"] == "InterstitialResult")
                return e["shown"].get<bool>() ? std::string() : e["reason"].get<std::string>();
        return std::string("no result");
    };
    // The count goes up before the question is asked, so games 1, 2 and 3 are refused and the
    // fourth, started after the restart, is the first that may show an advert.
    for (int game = 1; game <= 3; ++game) {
        Sdk::GameStarted();
        EXPECT_EQ(ask(), "pacing: first games of the install") << "game " << game;
    }
    // No explicit save comes before this reset, so the count of 3 read back below shows that
    // GameStarted stores it by itself.
    vx::Storage::Reset(); // a restart keeps the count
    Sdk::Reset();
    Sdk::Configure(config);
    EXPECT_EQ(Sdk::InstallGamesStarted(), 3);
    Sdk::GameStarted();
    EXPECT_EQ(ask(), "");
    EXPECT_EQ(ask(), "pacing: too soon after the previous one");
    // The shown advert was asked for 4 frames earlier, so after these 5340 frames the next request
    // comes at 5344 frames, about 89.07 seconds, and is still refused. Two frames of that ask and
    // the 60 below bring it to 5406 frames, or 90.1 seconds, which is enough. It also proves that
    // a refused request does not restart the wait.
    rt.RunFrames(60 * 89, 1.0 / 60);
    EXPECT_EQ(ask(), "pacing: too soon after the previous one");
    rt.RunFrames(60, 1.0 / 60);
    EXPECT_EQ(ask(), "");
    // The previous advert was shown two frames ago, so without the flag this request would be
    // refused as too soon.
    EXPECT_EQ(ask(true), "") << "asked to ignore the conditions";

    config.interstitialPacing.enabled = false; // --ads interstitial=shown
    // Configured again without a reset: the time of the last advert still stands, and only the
    // disabled pacing lets this one through.
    Sdk::Configure(config);
    EXPECT_EQ(ask(), "");
    // Saving after the delete puts the removal on disk too, so the count of this test cannot reach
    // a later one through the settings file.
    vx::StoredSettings::DeleteKey(Sdk::kGamesStartedKey);
    vx::StoredSettings::Save();
}

TEST_F(SdkTest, PlaceholderCountsDownInRealTimeWhileTheGameTimeScaleStays)
{
    SdkConfig config;
    config.interstitialPacing.enabled = false; // pacing has its own test
    config.adSeconds = 3;
    Sdk::Configure(config);
    vx::Runtime rt;
    // At half speed a countdown that followed scaled time would have used only about half a second
    // after 61 frames and would still say 3.
    vx::Time::SetTimeScale(0.5f);
    std::optional<bool> result;
    Sdk::ShowRewardedVideo([&](bool w) { result = w; });
    auto p = Sdk::Placeholder();
    EXPECT_TRUE(p.visible);
    EXPECT_EQ(p.kind, vx::AdKind::Rewarded);
    EXPECT_EQ(p.heading, "Simulated advert");
    EXPECT_EQ(p.title, "Rewarded video (simulated)");
    EXPECT_EQ(p.countdown, "Reward in 3");
    // The same on screen, on a canvas above every other.
    EXPECT_EQ(Shown(rt, "SimulatedAdHeading"), "Simulated advert");
    EXPECT_EQ(Shown(rt, "SimulatedAdTitle"), "Rewarded video (simulated)");
    EXPECT_EQ(Shown(rt, "SimulatedAdCountdown"), "Reward in 3");
    EXPECT_GE(rt.world().Find("SimulatedAdCanvas")->GetComponent<vx::Canvas>()->sortingOrder, 10000);
    // One frame more than a second, so rounding cannot leave the clock just short of the boundary.
    // The label rounds up: 61 frames leave about 1.98 seconds, shown as 2, then 121 leave 0.98,
    // shown as 1, and at 181 the advert is over.
    rt.RunFrames(61, 1.0 / 60);
    EXPECT_EQ(Sdk::Placeholder().countdown, "Reward in 2");
    EXPECT_EQ(Shown(rt, "SimulatedAdCountdown"), "Reward in 2");
    // The advert must not pause the game by changing the time scale, since a game that had set its
    // own value would lose it.
    EXPECT_FLOAT_EQ(vx::Time::timeScale(), 0.5f);
    EXPECT_FALSE(Sdk::IsRewardedVideoAvailable()) << "one advert at a time";
    rt.RunFrames(60, 1.0 / 60);
    EXPECT_EQ(Sdk::Placeholder().countdown, "Reward in 1");
    EXPECT_FALSE(result.has_value());
    rt.RunFrames(60, 1.0 / 60);
    // Comparing the optional directly covers both failures: an empty one, where no callback ran,
    // is not equal to true either.
    EXPECT_EQ(result, true);
    EXPECT_FALSE(Sdk::Placeholder().visible);
    EXPECT_EQ(rt.world().Find("SimulatedAdCanvas"), nullptr) << "hidden once the advert ended";
    EXPECT_TRUE(Sdk::IsRewardedVideoAvailable());

    // The texts are checked without running a frame, so the placeholder has to be filled in during
    // the call itself. The advert stays open at the end and is dropped by TearDown.
    Sdk::ShowInterstitial([] {});
    EXPECT_EQ(Sdk::Placeholder().title, "Interstitial advert (simulated)");
    EXPECT_EQ(Sdk::Placeholder().countdown, "Closes in 3");
    EXPECT_EQ(Shown(rt, "SimulatedAdTitle"), "Interstitial advert (simulated)");
    EXPECT_EQ(Shown(rt, "SimulatedAdCountdown"), "Closes in 3");
}

// Stands in for the UI placeholder and writes down what the SDK asks of it.
class RecordingScreen : public vx::AdScreen
{
public:
    explicit RecordingScreen(std::vector<std::string>& out) : journal(out) {}
    void Show(const vx::AdPlaceholderState& s) override
    {
        journal.push_back("show " + s.title + " / " + s.countdown);
    }
    void Refresh(const vx::AdPlaceholderState& s) override { journal.push_back(s.countdown); }
    void Hide() override { journal.push_back("hide"); }

private:
    std::vector<std::string>& journal;
};

TEST_F(SdkTest, ThePlaceholderScreenIsBuiltOnceAndFollowsTheCountdown)
{
    std::vector<std::string> journal;
    int built = 0;
    // The factory is global and captures journal and built by reference, so it has to be taken out
    // again before these locals end.
    vx::SetAdScreenFactory([&](vx::Runtime&) {
        ++built;
        return std::make_unique<RecordingScreen>(journal);
    });
    SdkConfig config;
    config.interstitialPacing.enabled = false; // pacing has its own test
    config.adSeconds = 2;
    Sdk::Configure(config);
    {
        vx::Runtime rt;
        Sdk::ShowRewardedVideo([](bool) {});
        // 130 frames run past the two-second advert. The journal then holds a single "Reward in
        // 1", which shows that Refresh is called when the text changes and not on every frame.
        rt.RunFrames(130, 1.0 / 60);
        Sdk::ShowInterstitial([] {});
        rt.RunFrames(5, 1.0 / 60);
        // Closed after 5 frames, long before the label would change, so no refresh may stand
        // between this advert's "show" and its "hide".
        Sdk::CloseAdvert();
        rt.Frame(1.0 / 60);
    }
    EXPECT_EQ(built, 1);
    EXPECT_EQ(journal, (Names{"show Rewarded video (simulated) / Reward in 2", "Reward in 1", "hide",
                              "show Interstitial advert (simulated) / Closes in 2", "hide"}));
    config.instantAds = true;
    Sdk::Configure(config);
    {
        // A new runtime would need a screen of its own, so the unchanged count proves that an
        // instant advert never asks the factory for one.
        vx::Runtime rt;
        Sdk::ShowRewardedVideo([](bool) {});
        rt.RunFrames(2, 1.0 / 60);
    }
    EXPECT_EQ(built, 1) << "instant adverts have no screen";
    vx::SetAdScreenFactory(nullptr);
}

TEST_F(SdkTest, RequestsWhileAnAdvertIsUpAreRefusedOnce)
{
    for (bool instant : {false, true}) {
        SCOPED_TRACE(instant ? "instant" : "on screen");
        Sdk::Reset();
        SdkConfig config;
        config.interstitialPacing.enabled = false; // pacing has its own test
        config.instantAds = instant;
        config.adSeconds = 1;
        Sdk::Configure(config);
        vx::Runtime rt;
        std::vector<std::string> log;
        Sdk::ShowRewardedVideo([&](bool w) { log.push_back(w ? "first:true" : "first:false"); });
        // Refused requests still get their callback, a false one for rewarded video, in the next
        // frame and in the order they were made. An instant advert also blocks them, because it is
        // not over until that frame.
        Sdk::ShowRewardedVideo([&](bool w) { log.push_back(w ? "second:true" : "second:false"); });
        Sdk::ShowInterstitial([&] { log.push_back("interstitial"); });
        EXPECT_TRUE(log.empty());
        rt.Frame(1.0 / 60);
        if (instant) {
            EXPECT_EQ(log, (Names{"first:true", "second:false", "interstitial"}));
        } else {
            EXPECT_EQ(log, (Names{"second:false", "interstitial"}));
            EXPECT_TRUE(Sdk::Placeholder().visible) << "the first advert goes on";
        }
        rt.RunFrames(120, 1.0 / 60);
        EXPECT_EQ(log.size(), 3u);
        EXPECT_EQ(std::count(log.begin(), log.end(), "first:true"), 1);
    }
}

TEST_F(SdkTest, ACallbackAskingForAnotherAdvertGetsItsAnswerLater)
{
    SdkConfig config;
    config.interstitialPacing.enabled = false; // pacing has its own test
    config.instantAds = true;
    Sdk::Configure(config);
    vx::Runtime rt;
    std::vector<int> frames;
    Sdk::ShowRewardedVideo([&](bool) {
        frames.push_back(vx::Time::frameCount());
        Sdk::ShowRewardedVideo([&](bool w) {
            EXPECT_TRUE(w);
            frames.push_back(vx::Time::frameCount());
        });
        EXPECT_EQ(frames.size(), 1u);
    });
    rt.RunFrames(3, 1.0 / 60);
    // The first answer comes in frame 1. By then that advert is over, so the nested request is
    // accepted and not refused as a second one, but its answer has to wait for frame 2.
    EXPECT_EQ(frames, (std::vector<int>{1, 2}));
}

TEST_F(SdkTest, StatusPurchasesAndWidgets)
{
    SdkConfig config;
    config.interstitialPacing.enabled = false; // pacing has its own test
    config.cohort = "LevelsV2";
    Sdk::Configure(config);
    vx::Runtime rt;
    EXPECT_EQ(Sdk::GetPlayerCohort(), "LevelsV2");
    EXPECT_FALSE(Sdk::IsPremium());
    Sdk::ShowBanner();
    EXPECT_TRUE(Sdk::IsBannerShowing());
    // Turning premium on takes down a banner that is already up and makes later ShowBanner calls
    // do nothing. The cross promotion is not covered by this and still appears below.
    Sdk::EnablePremium();
    EXPECT_TRUE(Sdk::IsPremium());
    EXPECT_FALSE(Sdk::IsBannerShowing()) << "no adverts for premium players";
    Sdk::ShowBanner();
    EXPECT_FALSE(Sdk::IsBannerShowing());
    Sdk::ShowCrossPromo();
    EXPECT_TRUE(Sdk::IsCrossPromoShowing());
    Sdk::HideCrossPromo();
    EXPECT_FALSE(Sdk::IsCrossPromoShowing());
    // Has to be set before the restore further down, which reports the purchase under this same
    // id.
    Sdk::SetNoAdsProductId("com.quillfen.vexlo.removeads");
    EXPECT_EQ(Sdk::NoAdsProductId(), "com.quillfen.vexlo.removeads");
    vx::PrivacySettings privacy;
    privacy.personalisedAdsConsent = false;
    Sdk::SetPrivacySettings(privacy);
    EXPECT_FALSE(Sdk::GetPrivacySettings().personalisedAdsConsent);

    // Restoring needs a delegate; with one, the owned no-ads purchase comes back through it.
    std::vector<std::string> events;
    {
        vx::LogCapture capture;
        Sdk::RestorePurchases([&](bool ok) { events.push_back(ok ? "restored" : "not restored"); });
        rt.Frame(1.0 / 60);
        EXPECT_TRUE(capture.ContainsError("purchase delegate"));
    }
    vx::PurchaseDelegate delegate;
    delegate.onInitializeSuccess = [&] { events.push_back("init"); };
    delegate.onPurchaseComplete = [&](const std::string& id) { events.push_back("purchase " + id); };
    Sdk::RegisterPurchaseDelegate(delegate);
    Sdk::RestorePurchases([&](bool ok) { events.push_back(ok ? "restored" : "not restored"); });
    // Registering the delegate and asking again has added nothing yet; the single entry is the
    // failure of the first request. The next frame delivers the rest in a fixed order:
    // initialised, then the purchase, then the restore result.
    EXPECT_EQ(events, (Names{"not restored"}));
    rt.Frame(1.0 / 60);
    EXPECT_EQ(events, (Names{"not restored", "init", "purchase com.quillfen.vexlo.removeads", "restored"}));
}

TEST_F(SdkTest, EveryCallGoesToTheAnalyticsLogAndItsFile)
{
    const std::string path = (std::filesystem::temp_directory_path() / "vexlo-sdk-log-test.jsonl").string();
    std::remove(path.c_str());
    Sdk::SetLogFile(path);
    SdkConfig config;
    config.interstitialPacing.enabled = false; // pacing has its own test
    config.instantAds = true;
    Sdk::Configure(config);
    vx::Runtime rt;
    rt.Frame(0.5);
    Sdk::GameStarted();
    Sdk::TrackCustomEvent("ShopRVStarted");
    Sdk::TrackCustomEvent("Level", {{"n", 3}});
    // Five polls with the same answer make one entry. The video being up changes the answer to
    // false and its end changes it back, which gives the three IsRewardedVideoAvailable entries in
    // the expected list.
    for (int i = 0; i < 5; ++i)
        Sdk::IsRewardedVideoAvailable(); // polled: logged on change only
    Sdk::ShowRewardedVideo([](bool) {});
    Sdk::IsRewardedVideoAvailable();
    rt.Frame(1.0 / 60);
    Sdk::IsRewardedVideoAvailable();
    Sdk::ShowInterstitial([] {});
    rt.Frame(1.0 / 60);
    Sdk::GameFinished(false, 4200);
    Sdk::ShowPrivacySettings();
    Sdk::ShowCohortDebugMenu();
    Sdk::HideBanner();

    // A copy taken before CallNames empties the log; the field checks and the comparison with the
    // file depend on it.
    const std::vector<nlohmann::json> calls = Sdk::Calls();
    const Names expected{"GameStarted",         "TrackCustomEvent",
                         "TrackCustomEvent",    "IsRewardedVideoAvailable",
                         "ShowRewardedVideo",   "IsRewardedVideoAvailable",
                         "RewardedVideoResult", "IsRewardedVideoAvailable",
                         "ShowInterstitial",    "InterstitialResult",
                         "GameFinished",        "ShowPrivacySettings",
                         "ShowCohortDebugMenu", "HideBanner"};
    EXPECT_EQ(CallNames(), expected);
    EXPECT_TRUE(Sdk::TakeCalls().empty()) << "taking drains the log";
    EXPECT_DOUBLE_EQ(calls[0]["t"].get<double>(), 0.5);
    EXPECT_EQ(calls[0]["level"], "1");
    EXPECT_EQ(calls[1]["name"], "ShopRVStarted");
    EXPECT_FALSE(calls[1].contains("parameters"));
    EXPECT_EQ(calls[2]["parameters"]["n"], 3);
    // Index 6 is the RewardedVideoResult, two places after the ShowRewardedVideo entry at 4, with
    // the changed availability between them.
    EXPECT_EQ(calls[4 + 2]["watched"], true);
    EXPECT_EQ(calls[10]["score"], 4200);
    EXPECT_EQ(calls[10]["levelComplete"], false);

    Sdk::SetLogFile("");
    std::ifstream in(path);
    std::vector<nlohmann::json> lines;
    // Parsing with exceptions off turns a broken line into a discarded value, so it shows up as a
    // mismatch in the comparison below instead of ending the test with a throw.
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line, nullptr, false));
    EXPECT_EQ(lines, calls);
    std::remove(path.c_str());

    // The capture begins before the path is set because the error is expected right then, not at
    // the first logged call.
    vx::LogCapture capture;
    Sdk::SetLogFile("/nonexistent-dir/sdk.jsonl");
    EXPECT_TRUE(capture.ContainsError("/nonexistent-dir/sdk.jsonl"));
}

} // namespace
