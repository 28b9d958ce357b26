/*
 * Runs the simulated adverts and the queue of callbacks that answer for them. Begin stores the
 * single advert in progress, and an on-screen one is stepped at each frame's end until its time is
 * up or a close was requested. Finish then clears it and returns a closure that goes through the
 * pending queue. An instant advert skips the stepping and queues its own finish straight away.
 */
#include "engine/sdk/sdk_system.h"

#include "engine/math/mathf.h"
#include "engine/sdk/ad_screen.h"

#include <cmath>
#include <string>

namespace vx {
namespace {
// Frame times are sums of floating steps: an advert of 3 s ends on the frame that reaches
// 3 s give or take this much.
constexpr double kSdkTimeSlack = 1e-6;
} // namespace

SdkSystem::SdkSystem(Runtime& rt) : runtime(rt) {}
SdkSystem::~SdkSystem() = default;

SdkSystem& SdkSystem::Current()
{
    return Runtime::Current().System<SdkSystem>();
}

double SdkSystem::Now() const
{
    return runtime.time().realtimeSinceStartup;
}

void SdkSystem::Defer(std::function<void()> fn)
{
    pending.push_back(std::move(fn));
}

void SdkSystem::OnEndOfFrame()
{
    StepAdvert();
    // The swap leaves pending empty, so a callback that calls Defer grows a different vector from
    // the one being iterated. StepAdvert comes first so that an advert ending now is answered in
    // this same pass.
    running.swap(pending);
    for (auto& fn : running)
        fn();
    running.clear();
}

void SdkSystem::Begin(AdKind kind, bool instant, bool watched, float seconds, float closeAfter,
                      std::function<void(bool)> onRewarded, std::function<void()> onInterstitial)
{
    advert = Advert{};
    advert.kind = kind;
    advert.instant = instant;
    advert.watched = watched;
    advert.start = Now();
    advert.seconds = seconds;
    advert.closeAfter = closeAfter;
    advert.onRewarded = std::move(onRewarded);
    advert.onInterstitial = std::move(onInterstitial);
    if (instant) {
        // Queued now, so answers come in the order they were asked for.
        Defer([this] { Finish(!advert.watched)(); });
        return;
    }
    placeholder = AdPlaceholderState{};
    placeholder.visible = true;
    placeholder.kind = kind;
    placeholder.heading = "Simulated advert";
    placeholder.title =
        kind == AdKind::Rewarded ? "Rewarded video (simulated)" : "Interstitial advert (simulated)";
    RefreshPlaceholder(0);
    if (!screen) screen = CreateAdScreen(runtime);
    if (screen) screen->Show(placeholder);
}

void SdkSystem::RequestClose()
{
    // Only sets a mark, which StepAdvert acts on at the frame's end.
    if (advert.kind != AdKind::None && !advert.instant) advert.closeRequested = true;
}

void SdkSystem::RefreshPlaceholder(double elapsed)
{
    const double left = double(advert.seconds) - elapsed;
    // Rounds up, so the final second still reads 1. The small subtraction absorbs timing error:
    // 2.00005 s left shows 2, not 3.
    placeholder.secondsLeft = Mathf::Max(0, int(std::ceil(left - 1e-4)));
    placeholder.countdown = (advert.kind == AdKind::Rewarded ? "Reward in " : "Closes in ") +
                            std::to_string(placeholder.secondsLeft);
}

void SdkSystem::StepAdvert()
{
    if (advert.kind == AdKind::None || advert.instant) return;
    const double elapsed = Now() - advert.start;
    if (advert.closeRequested) {
        Defer(Finish(elapsed + kSdkTimeSlack < double(advert.seconds)));
        return;
    }
    if (elapsed + kSdkTimeSlack >= double(advert.closeAfter)) {
        // With seconds 3 and closeAfter 1.5, the advert ends at 1.5 s and counts as closed early.
        Defer(Finish(advert.closeAfter < advert.seconds || !advert.watched));
        return;
    }
    const std::string before = placeholder.countdown;
    RefreshPlaceholder(elapsed);
    if (screen && placeholder.countdown != before) screen->Refresh(placeholder);
}

std::function<void()> SdkSystem::Finish(bool closedEarly)
{
    // The advert is moved out and reset before its callback runs, so the callback sees no advert
    // up and can begin another.
    Advert done = std::move(advert);
    advert = Advert{};
    if (!done.instant) {
        placeholder = AdPlaceholderState{};
        if (screen) screen->Hide();
    }
    if (done.kind == AdKind::Rewarded) {
        const bool watched = done.watched && !closedEarly;
        const char* how = watched               ? "watched"
                          : done.closeRequested ? "closed with the button"
                                                : "closed early";
        return [cb = std::move(done.onRewarded), watched, how] {
            Sdk::Record("RewardedVideoResult", {{"watched", watched}, {"reason", how}});
            if (cb) cb(watched);
        };
    }
    return [cb = std::move(done.onInterstitial), button = done.closeRequested] {
        Sdk::Record("InterstitialResult", {{"shown", true}, {"closedWithButton", button}});
        if (cb) cb();
    };
}

} // namespace vx
