#pragma once
// SdkSystem: the part of the simulated SDK that lives in the frame: the advert being shown,
// its placeholder screen and the callbacks waiting for the end of the frame.
//
// At the end of each frame, in order: an on-screen advert whose time is up or whose close
// was requested finishes (its callback joins the queue), otherwise its countdown is
// refreshed; then the callbacks queued before this point run, oldest first. An instant
// advert is queued when it is asked for, so answers keep the order of the requests. Callbacks queued while
// they run (a callback asking for another advert) wait for the next frame's end.

#include "engine/scene/runtime.h"
#include "engine/sdk/sdk.h"

#include <functional>
#include <memory>
#include <vector>

namespace vx {

class AdScreen;

/// The SDK's per-runtime advert state and end-of-frame callback queue.
class SdkSystem : public FrameSystem
{
public:
    explicit SdkSystem(Runtime& runtime);
    ~SdkSystem() override;
    int Order() const override { return 400; }

    static SdkSystem& Current();

    void OnEndOfFrame() override;

    /// Runs `fn` once at the end of this frame (see above).
    void Defer(std::function<void()> fn);

    bool AdvertUp() const { return advert.kind != AdKind::None; }
    AdKind CurrentKind() const { return advert.kind; }
    /// Starts an advert; exactly one of the callbacks matches `kind`. `watched` is what a
    /// rewarded video gives if nobody closes it early.
    void Begin(AdKind kind, bool instant, bool watched, float seconds, float closeAfter,
               std::function<void(bool)> onRewarded, std::function<void()> onInterstitial);
    void RequestClose();
    const AdPlaceholderState& Placeholder() const { return placeholder; }

private:
    struct Advert
    {
        AdKind kind = AdKind::None;
        bool instant = false;
        bool watched = false;
        bool closeRequested = false;
        double start = 0;
        float seconds = 0;
        float closeAfter = 0;
        std::function<void(bool)> onRewarded;
        std::function<void()> onInterstitial;
    };
    void StepAdvert();
    /// Ends the advert and hides its screen; gives the callback to run.
    std::function<void()> Finish(bool closedEarly);
    void RefreshPlaceholder(double elapsed);
    double Now() const;

    Runtime& runtime;
    Advert advert;
    AdPlaceholderState placeholder;
    std::unique_ptr<AdScreen> screen;
    std::vector<std::function<void()>> pending;
    std::vector<std::function<void()>> running;
};

} // namespace vx
