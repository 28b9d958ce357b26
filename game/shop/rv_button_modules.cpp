/*
 * Keeps a rewarded-video button in step with advert availability by asking for it frame by frame.
 * One module counts frames and sends a single analytics event, and the other swaps a spinner for a
 * usable button. StartSpinner builds a looping tween of the kind the second module plays and
 * pauses.
 */
#include "game/shop/rv_button_modules.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/services/ombrel_manager_vexlo.h"

namespace vexlo {
namespace {

bool RewardedVideoReady()
{
    // A missing manager counts as no video ready.
    return OmbrelManagerVexlo::instance && OmbrelManagerVexlo::instance->IsRewardedAdAvailable();
}

} // namespace

void RVButtonAnalyticsModule::Update()
{
    if (loggedEvent) return;
    ++framesPassed;
    // Frames count whether or not a video is ready. With a threshold of 2 the event can go out on
    // the second update, or on the first later one that finds a video.
    if (framesPassed < framesThreshold || !RewardedVideoReady()) return;
    OmbrelManagerVexlo::TrackCustomEvent(buttonShownEventID);
    loggedEvent = true;
}

void RVButtonAnalyticsModule::OnDisable()
{
    if (resetLoggedEventOnDisable) ResetLoggedEventFlag();
}

void RVButtonAnalyticsModule::ResetLoggedEventFlag()
{
    loggedEvent = false;
    framesPassed = 0;
}

void RVButtonLoadingIconModule::OnEnable()
{
    loadingIconAnimation.Play();
}

void RVButtonLoadingIconModule::OnDisable()
{
    loadingIconAnimation.Pause();
}

void RVButtonLoadingIconModule::Update()
{
    TryEnableRVButton(RewardedVideoReady());
}

void RVButtonLoadingIconModule::TryEnableRVButton(bool isInteractable)
{
    // The spinner's state should be the opposite of isInteractable, so equal values mean it is out
    // of step. Updates that change nothing therefore leave the object and its tween alone.
    if (loadingIconGO && loadingIconGO->activeSelf() == isInteractable) {
        loadingIconGO->SetActive(!isInteractable);
        if (isInteractable)
            loadingIconAnimation.Pause();
        else
            loadingIconAnimation.Play();
    }
    if (rvButton && rvButton->interactable != isInteractable) {
        rvButton->interactable = isInteractable;
        if (rvButtonLabel) rvButtonLabel->color = isInteractable ? rvLabelNormalColor : rvLabelDisabledColor;
    }
}

vx::TweenHandle StartSpinner(vx::GameObject& icon)
{
    // A float angle, not a rotation tween: a full turn ends where it starts, so a rotation
    // between the two would not move at all.
    vx::Transform* spinner = &icon.transform();
    // An angle of -360 looks the same as 0, so starting over shows no jump, and linear easing
    // keeps the speed even: a quarter of a second in, the angle is -90.
    return vx::Tweens::FloatTo(0, -360, 1,
                               [spinner](float angle) {
                                   spinner->SetLocalEulerAngles({0, 0, angle});
                               })
        .SetTarget(spinner)
        .SetEase(vx::Ease::Linear)
        .SetLoops(-1)
        .SetUpdate(true);
}

} // namespace vexlo
